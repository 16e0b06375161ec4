/*
 * Builds the debugger's window, fills it when a script stops and hands the user's choice of how to
 * go on to the goOn callback. The code view and the stack view lie in the same place, and showTab
 * decides which of them is seen. No field records the chosen tab: onDrawItem asks the views
 * themselves. The frame does not touch the interpreter; it passes on a mode, and its creator acts
 * on it.
 */
#include "filler/connect/scripting/debugger/debugger_frame.h"

#include "fcore/text/window/view_tabs.h"
#include "filler/document/host/messages.h"
#include "script/vsi_types.h"

namespace vireo {
namespace {

using namespace platform;

namespace id {
constexpr int objectName = 48;
constexpr int eventName = 49;
constexpr int codeTab = 50;
constexpr int stackTab = 51;
constexpr int resume = 831;
constexpr int stepOver = 835;
constexpr int stepInto = 838;
constexpr int repeat = 839;
}  // namespace id

constexpr Rect firstBounds = Rect::at({100, 100}, {400, 400});
constexpr Size tabSize{67, 22};
constexpr int tabGap = 2;
constexpr int gap = 10;
constexpr int labelTop = 26;
constexpr int labelHeight = 20;
constexpr int controlHeight = 26;

}  // namespace

DebuggerFrame::DebuggerFrame(Window& owner, GoOn goOn, std::function<void()> close)
    : FrameWindow("Debugger", &owner),
      owner(owner),
      goOn(std::move(goOn)),
      close(std::move(close)),
      tabStrip(this, {.background = ViewTabs::rowColor, .takesFocus = false}),
      codeTab(tabStrip, ControlKind::ownerDrawnButton, id::codeTab, LOADRCSTRING(Msg::codeTab)),
      stackTab(tabStrip, ControlKind::ownerDrawnButton, id::stackTab, LOADRCSTRING(Msg::stackTab)),
      objectLabel(*this, ControlKind::label, 0, LOADRCSTRING(Msg::objectLabel)),
      eventLabel(*this, ControlKind::label, 0, LOADRCSTRING(Msg::eventLabel)),
      objectName(*this, ControlKind::edit, id::objectName),
      eventName(*this, ControlKind::edit, id::eventName),
      codeView(*this),
      stackView(*this),
      stepOver(*this, ControlKind::pushButton, id::stepOver, LOADRCSTRING(Msg::stepOver)),
      stepInto(*this, ControlKind::pushButton, id::stepInto, LOADRCSTRING(Msg::stepInto)),
      resume(*this, ControlKind::pushButton, id::resume, LOADRCSTRING(Msg::resume)) {
    // The tabs get their places once, relative to the strip. onSize moves the strip but not the
    // tabs in it.
    codeTab.setBounds(Rect::at({0, 0}, tabSize));
    stackTab.setBounds(Rect::at({tabSize.width + tabGap, 0}, tabSize));
    // The two names are edit controls for their looks and are disabled, so the user cannot type
    // into them.
    objectName.enable(false);
    eventName.enable(false);
    for (Window* child : children()) child->show();
    for (Window* tab : tabStrip.children()) tab->show();
    // Must follow the loops above, which show both views; this hides the stack view again.
    showTab(id::codeTab);
    setBounds(firstBounds);
}

void DebuggerFrame::showBreak(Break stop) {
    objectName.setText(stop.object);
    eventName.setText(stop.event);
    codeView.showLines(std::move(stop.code), stop.line);
    // Read before the list is moved away in the next statement. Three procedures give 2, the last
    // line; an empty list gives -1.
    const int innermost = static_cast<int>(stop.procedures.size()) - 1;
    stackView.showLines(std::move(stop.procedures), innermost);
}

void DebuggerFrame::showRunning() {
    codeView.unmark();
    stackView.unmark();
}

void DebuggerFrame::onSize(Size inside) {
    // Divides the width evenly among a row's windows, with a gap before, between and after them.
    // For a width of 400 and three buttons, step is 390 / 3 = 130, so they start at 10, 140 and
    // 270, are 120 wide, and the last ends at 390.
    const auto spread = [&](std::initializer_list<Window*> row, int top, int height) {
        const int step = (inside.width - gap) / static_cast<int>(row.size());
        int left = gap;
        for (Window* each : row)
            each->setBounds(Rect::at({std::exchange(left, left + step), top}, {step - gap, height}));
    };
    // 26 + 20 + 26 + 10 = 82, just below the name fields.
    constexpr int viewTop = labelTop + labelHeight + controlHeight + gap;
    const int buttonTop = inside.height - gap - controlHeight;
    tabStrip.setBounds(Rect::at({0, 0}, {inside.width, tabSize.height}));
    spread({&objectLabel, &eventLabel}, labelTop, labelHeight);
    spread({&objectName, &eventName}, labelTop + labelHeight, controlHeight);
    // Both views get the same bounds, also the hidden one, so a change of tab needs no new layout.
    // An inside height below 128 leaves no room between names and buttons, and the height is then
    // held at 0.
    for (CodeView* view : {&codeView, &stackView}) spread({view}, viewTop, std::max(buttonTop - gap - viewTop, 0));
    spread({&stepOver, &stepInto, &resume}, buttonTop, controlHeight);
}

void DebuggerFrame::onCommand(const CommandEvent& event) {
    switch (event.id) {
    case id::resume: return goOn(VSS_DEBUG_RUN);
    case id::stepInto: return goOn(VSS_DEBUG_STEP_INTO);
    case id::stepOver: return goOn(VSS_DEBUG_STEP_OVER);
    // Without a mode the interpreter's debug mode stays as the last choice left it.
    case id::repeat: return goOn(std::nullopt);
    case id::codeTab:
    case id::stackTab: return showTab(event.id);
    default:
        // A command that no control sent goes on to the owner; an unknown one from a control is
        // dropped.
        if (!event.control) owner.onCommand(event);
    }
}

void DebuggerFrame::onDrawItem(const DrawItemEvent& item) {
    const bool isCode = item.id == id::codeTab;
    ViewTabs::drawFace(item, (isCode ? codeTab : stackTab).text(), (isCode ? codeView : stackView).isShown());
}

// The parameter does not hide the namespace of the same name, because a name before :: is looked
// up among namespaces and types.
void DebuggerFrame::showTab(int id) {
    codeView.show(id == id::codeTab);
    stackView.show(id == id::stackTab);
    // Both faces depend on which view is shown, so both must be drawn anew.
    codeTab.invalidate();
    stackTab.invalidate();
}

}  // namespace vireo
