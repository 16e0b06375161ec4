/*
 * Passes what happens in the window that shows a page to the open editor, the selected field, the
 * armed tool or the scrolling view, and paints the page with the marks of an edit or a selection
 * on top. Keyboard and mouse handlers first ask takesInputP, and FormState::Busy holds off a
 * requested close while editors and tools run. A key arrives as onKeyDown and then as onChar;
 * charOfToolKey carries the outcome of the first to the second. During a drag, edgeStep links the
 * mouse moves to the timer that repeats a scroll step.
 */
#include "filler/shell/window/display_window.h"

#include <tuple>

#include "fcore/object/core/scoped.h"
#include "fcore/text/editor/editor.h"
#include "filler/document/fields/form_field.h"
#include "filler/document/fields/input_field.h"
#include "filler/document/fields/selection_item.h"
#include "filler/document/form/page.h"
#include "filler/document/graphics/child_controls.h"
#include "filler/document/graphics/tools/creation_tool.h"
#include "filler/document/graphics/tools/polygon_tool.h"
#include "filler/document/host/commands.h"
#include "filler/document/host/drawing_state.h"
#include "filler/document/tables/table.h"
#include "filler/document/tables/table_field.h"
#include "filler/shell/editing/moving.h"
#include "filler/shell/editing/text_tool.h"
#include "filler/shell/editing/tools.h"
#include "filler/shell/frame/frame.h"
#include "filler/shell/window/form_state.h"

namespace vireo {
namespace {

using platform::Key;
using platform::Orientation;
using platform::ScrollCode;
using platform::ScrollEvent;

constexpr int IDT_AUTOSCROLL = 3;
constexpr int autoScrollMilliseconds = 500;
constexpr int edgePixels = 10;

// The first test that holds wins, so a corner scrolls one way only: at (5, 5) the answer is a
// horizontal lineUp. In a window 400 wide, x from 0 to 9 steps left and x from 391 on steps right,
// while 390 does neither. A position outside the window passes through the same tests.
std::optional<ScrollEvent> stepAtEdge(platform::Point pixel, platform::Size inside) {
    if (pixel.x < edgePixels) return ScrollEvent{Orientation::horizontal, ScrollCode::lineUp};
    if (pixel.y < edgePixels) return ScrollEvent{Orientation::vertical, ScrollCode::lineUp};
    if (pixel.x > inside.width - edgePixels) return ScrollEvent{Orientation::horizontal, ScrollCode::lineDown};
    if (pixel.y > inside.height - edgePixels) return ScrollEvent{Orientation::vertical, ScrollCode::lineDown};
    return std::nullopt;
}

/// The first selected field; a selected check box or radio button stands for its field.
FORMFIELD* selectedField(const FormState& state) {
    for (GRAPHIC* graphic : state.selectedGraphics()) {
        if (FIELDP(graphic) || selectionItemP(graphic)) return graphic->GETFIELD();
    }
    return nullptr;
}

/// A character that a field takes as text, and not as a command such as Backspace or Enter.
bool typedTextP(char character) {
    // Where char is signed, a letter above 127 is negative and would compare as less than a space.
    // The cast turns -23 into 233, so such letters count as text.
    return static_cast<unsigned char>(character) >= ' ';
}

/// Stands for the user's input to a tool that is chosen, and lets the view know once the tool has handled it.
class ToolInput {
public:
    explicit ToolInput(FormState& state) : state(state), alive(state.form), chosen(_MOUSEMODE != MouseMode::select) {}
    ~ToolInput() {
        if (chosen && alive) state.afterToolInput();
    }
    /// Whether the input has made the tool give way to the pointer.
    bool leftTool() const { return chosen && _MOUSEMODE == MouseMode::select; }
    ToolInput(const ToolInput&) = delete;
    ToolInput& operator=(const ToolInput&) = delete;

private:
    FormState& state;
    FormWatch alive;
    bool chosen;
};

}  // namespace

DisplayWindow::DisplayWindow(FormState& state, platform::Window& formWindow)
    : Window(&formWindow, {.scrollBars = true, .background = platform::color::workspace}), state(state) {
    setText("Display Area");
}

bool DisplayWindow::takesInputP() const {
    return _STATE == &state && state.currentPage;
}

platform::Point DisplayWindow::pagePointAt(platform::Point pixel) const {
    state.surface.convertDeviceToLogical(pixel.x, pixel.y);
    state.surface.convertCoordsFromScreen(pixel.x, pixel.y);
    const Point offset = state.GETFORMOFFSET();
    return {pixel.x - offset.x, pixel.y - offset.y};
}

MouseInput DisplayWindow::SETUPMOUSECOORDINATES(const platform::MouseEvent& event) const {
    Point point = pagePointAt(event.position);
    SECTION* section = state.currentPage->CONVERTTOSECTION(point.y);
    return {.section = section,
            .x = point.x,
            .y = point.y,
            .leftButton = event.button == platform::MouseButton::left,
            .rightButton = event.button == platform::MouseButton::right,
            .buttonHeld = event.leftDown,
            .shift = event.shift,
            .control = event.control};
}

void DisplayWindow::onPaint(platform::Canvas&, platform::Rect area) {
    // _CLIPPAINT is set for the whole of a paint, and a paint that comes in meanwhile returns
    // here, before it can change the shared clip edges.
    if (_CLIPPAINT) return;
    // This has to be read before _STATE is replaced below, or every window would take itself for
    // the active one.
    const bool active = _STATE == &state;
    const Scoped<FormView*> current(_STATE, &state);
    const Scoped<Form*> displayed(_FORMUNDERDISPLAY, &state.form);
    // A window may have to be painted between two pages of a print job.
    const Scoped onScreen(_PRINTINGFORM, false);
    const Scoped clipping(_CLIPPAINT, true);

    const Point topLeft = pagePointAt({area.left - 1, area.top - 1});
    const Point bottomRight = pagePointAt({area.right + 1, area.bottom + 1});
    std::tie(_CLIPLEFT, _CLIPTOP, _CLIPRIGHT, _CLIPBOTTOM) =
        std::tie(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);

    // The page goes first because the rest is drawn over it; the selection handles are inverted
    // and would be lost under a page drawn later.
    state.display();
    if (!active) return;
    DRAWTEMPRECTANGLE(state.surface);
    DRAWTEMPPOLYGON(state.surface);
    DRAWTEMPCURVE(state.surface);
    state.HIGHLIGHTSELECT();
    if (state.activeEditor) {
        state.activeEditor->display(state.surface);
    } else {
        state.drawNextEntryFrame();
    }
}

void DisplayWindow::onDrawItem(const platform::DrawItemEvent& item) {
    HANDLEOWNERDRAW(state, item);
}

bool DisplayWindow::letPostedEditStart() {
    if (state.activeEditor || !theFrame()) return true;
    const platform::WindowWatch watch(*this);
    theFrame()->letPostedEditStart();
    return static_cast<bool>(watch);
}

void DisplayWindow::onKeyDown(const platform::KeyEvent& event) {
    // Cleared before any return, so that a mark left by an earlier key cannot swallow the
    // character of this one.
    charOfToolKey = false;
    // The second takesInputP is needed because the edit that was let start may have changed the
    // active view or the page. It is reached only while the window still exists, since
    // letPostedEditStart answers false otherwise.
    if (!takesInputP() || !letPostedEditStart() || !takesInputP()) return;
    const FormState::Busy busy(state);
    if (state.activeEditor) {
        state.activeEditor->handleKeyDown(event);
    } else if (event.key == Key::f2) {
        HANDLEEDITSELECT(state, std::nullopt);
    } else {
        HANDLEKEYDOWN(event);
    }
}

bool DisplayWindow::scrollByKey(Key key) {
    switch (key) {
    case Key::pageUp: onScroll({Orientation::vertical, ScrollCode::pageUp}); return true;
    case Key::pageDown: onScroll({Orientation::vertical, ScrollCode::pageDown}); return true;
    case Key::home: onScroll({Orientation::horizontal, ScrollCode::pageUp}); return true;
    case Key::end: onScroll({Orientation::horizontal, ScrollCode::pageDown}); return true;
    default: return false;
    }
}

void DisplayWindow::HANDLEKEYDOWN(const platform::KeyEvent& event) {
    if (event.key == Key::del) return state.handleWMCommand({command::clear});
    // The text tool gets these four keys itself. In the other modes they scroll and go no further,
    // so neither a selected field nor a tool sees Home or End.
    if (_MOUSEMODE != MouseMode::editText && scrollByKey(event.key)) return;

    if (_MOUSEMODE == MouseMode::select) {
        if (FORMFIELD* field = selectedField(state); field && arrowKeyP(event.key)) {
            return field->HANDLEITEMSELECTION(event.key);
        }
        if (event.key == Key::tab) {
            GRAPHIC* selected = state.firstSelected();
            if (!selected) return state.EDITFIRSTFIELD();
            selected->EDITNEXTITEM(event.key, event.shift);
            return;
        }
    }
    const ToolInput input(state);
    if (const auto handler = currentTool().keyDown) handler(event);
    // Esc, which leaves the tool, must not go on to give up the entry that comes back.
    charOfToolKey = input.leftTool();
}

void DisplayWindow::onKeyUp(const platform::KeyEvent& event) {
    if (takesInputP()) HANDLEMOVESELECTKEYUP(event);
}

void DisplayWindow::onChar(char character) {
    // The mark is taken and cleared first, so it costs one character at most, even when the window
    // then takes no input.
    if (std::exchange(charOfToolKey, false) || !takesInputP() || !letPostedEditStart() || !takesInputP()) return;
    const FormState::Busy busy(state);
    if (state.activeEditor) {
        state.activeEditor->handleKeyChar(character);
    } else {
        HANDLEKEYCHAR(character);
    }
}

void DisplayWindow::HANDLEKEYCHAR(char character) {
    // A printable character is tried as text first, and only what no entry takes can act as a
    // space or X on the selected field. An x thus starts an entry where nextEntryArea finds a text
    // area, and reaches HANDLESPACE where it finds none and no kept entry resumes.
    if (typedTextP(character)) {
        if (INPUTFIELD* area = state.nextEntryArea()) return startEntry(*area, character);
        if (typeIntoKeptEntry(character)) return;
    }
    if (character != ' ' && character != 'X' && character != 'x') return;
    if (FORMFIELD* field = selectedField(state)) field->HANDLESPACE();
}

/// After Esc has given up an entry the field stays selected, and what is typed next goes into a new entry, as when
/// the field is entered with Tab. The field's events may close the window, or start an edit elsewhere.
void DisplayWindow::startEntry(INPUTFIELD& area, char character) {
    const platform::WindowWatch watch(*this);
    area.GETFIELD()->EDITVALUE(&area);
    // The character is dropped unless the open edit is on this very area. Only the address is
    // compared, so area is not read after the field's events have run.
    if (watch && state.activeEditor && state.activeEditor->getEditedObject() == &area) {
        state.activeEditor->handleKeyChar(character);
    }
}

/// A tool that is chosen with nothing under way takes no text: what is typed goes on in the entry that choosing the
/// tool took in, rather than being lost.
bool DisplayWindow::typeIntoKeptEntry(char character) {
    if (_MOUSEMODE == MouseMode::select || draggingP() || !state.keptEntryOnPage()) return false;
    const platform::WindowWatch watch(*this);
    selectPointerTool();
    state.resumeKeptEntry();
    if (!watch || !state.activeEditor) return false;
    state.activeEditor->handleKeyChar(character);
    return true;
}

void DisplayWindow::passToTool(Tool::MouseHandler handler, const platform::MouseEvent& event) {
    // Locals end in reverse order, so ToolInput calls afterToolInput while the view is still busy,
    // and a close that waits cannot run in between.
    const FormState::Busy busy(state);
    const ToolInput input(state);
    if (handler) handler(SETUPMOUSECOORDINATES(event));
}

void DisplayWindow::onMouseDown(const platform::MouseEvent& event) {
    if (!takesInputP()) return;
    const FormState::Busy busy(state);
    lastMousePosition = event.position;
    setFocus();
    passToTool(currentTool().mouseDown, event);
}

void DisplayWindow::onMouseMove(const platform::MouseEvent& event) {
    // An event at the position already stored is no movement and is dropped. Before a position has
    // been stored the optional is empty, which equals no point, so the first move passes.
    if (!takesInputP() || std::exchange(lastMousePosition, event.position) == event.position) return;
    HANDLEPOSSIBLESCROLL(event.position);
    passToTool(currentTool().mouseMove, event);
}

void DisplayWindow::onMouseUp(const platform::MouseEvent& event) {
    stopAutoScroll();
    if (!takesInputP()) return;
    passToTool(currentTool().mouseUp, event);
}

void DisplayWindow::onDoubleClick(const platform::MouseEvent& event) {
    stopAutoScroll();
    if (!takesInputP()) return;
    passToTool(currentTool().doubleClick, event);
}

void DisplayWindow::HANDLEPOSSIBLESCROLL(platform::Point pixel) {
    const std::optional<ScrollEvent> step = draggingP() ? stepAtEdge(pixel, insideSize()) : std::nullopt;
    if (!step) return stopAutoScroll();
    // Judged against the old edgeStep, so before the next line overwrites it. A drag from x = 12
    // to 8 posts one horizontal step at once; going on to 6 is the same edge and posts nothing,
    // which leaves further steps to the timer instead of one for each mouse move.
    const bool sameEdge = edgeStep && edgeStep->orientation == step->orientation && edgeStep->code == step->code;
    edgeStep = step;
    startTimer(IDT_AUTOSCROLL, autoScrollMilliseconds);
    if (!sameEdge) post([this, step] { state.HANDLESCROLL(*step); });
}

void DisplayWindow::stopAutoScroll() {
    stopTimer(IDT_AUTOSCROLL);
    // With edgeStep empty, the next arrival at an edge counts as new and scrolls at once.
    edgeStep.reset();
}

void DisplayWindow::onTimer(int id) {
    if (id == Editor::timerId && state.activeEditor) state.activeEditor->handleTimer();
    if (id == IDT_AUTOSCROLL) HANDLESCROLLTIMER();
}

void DisplayWindow::HANDLESCROLLTIMER() {
    if (edgeStep && draggingP()) {
        state.HANDLESCROLL(*edgeStep);
    } else {
        stopAutoScroll();
    }
}

void DisplayWindow::onScroll(const ScrollEvent& event) {
    const FormState::Busy busy(state);
    // Id 0 stands for the window's own scroll bars; other ids belong to controls on the page.
    if (event.controlId != 0) return scrollControl(event);
    state.HANDLESCROLL(event);
}

void DisplayWindow::scrollControl(const ScrollEvent& event) {
    if (!takesInputP()) return;
    Editor* editor = state.activeEditor;
    if (event.controlId == Editor::horizontalScrollBarId) {
        if (editor) editor->handleHorzScroll(event.code, event.position);
    } else if (event.controlId == Editor::verticalScrollBarId) {
        if (editor) editor->handleVertScroll(event.code, event.position);
    } else if (auto* table = as<TABLE>(FINDGRAPHICFORCONTROL(*state.currentPage, event.controlId))) {
        scrollTable(*table, event);
    }
}

void DisplayWindow::scrollTable(TABLE& table, const ScrollEvent& event) {
    // An entry in one of the cells belongs to the line that its row shows. It is taken in first, and the cell is
    // entered again on the line that comes into it. A refused entry stays open, and so do the lines.
    const std::optional<KeptEntry> entry = state.openEntry();
    const auto* cell = entry ? as<TABLEFIELD>(entry->field.get()) : nullptr;
    if (cell && cell->GETTABLE() != &table) cell = nullptr;
    if (cell && !state.finishedit(false)) return;
    table.HANDLESCROLL(event);
    // Taking the entry in may have run code that removed the field or opened another edit, so
    // entry->field is asked again, while cell, a plain pointer, is only tested and not followed.
    if (cell && entry->field && !state.activeEditor) entry->field.get()->EDITVALUE();
}

}  // namespace vireo
