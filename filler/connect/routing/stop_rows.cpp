/*
 * Shows a window of four consecutive stops onto the route that a RouteEditor holds, and passes
 * typing, scrolling and dragging on to that editor. The field for a stop is found as its index
 * less `top`, so whatever changes `top` must refill the fields, and typed text must reach the
 * editor first or it is overwritten. Most changes end in showCurrentStop, which brings the current
 * stop into view, and focusCurrentStop. When the form goes to all addresses at once, one large
 * field replaces the rows, and scrolling and dragging are off.
 */
#include "filler/connect/routing/stop_rows.h"

#include <algorithm>

#include "filler/connect/mail/virtual_list.h"
#include "filler/connect/routing/route_editor.h"
#include "platform/gui/application.h"
#include "platform/gui/canvas.h"
#include "platform/gui/cursor.h"

namespace vireo {
namespace {

using namespace platform;

namespace id {
// The row fields take consecutive ids from here, 103 to 106 for four rows, so no other control may
// use those.
constexpr int firstField = 103;
constexpr int scrollBar = 109;
constexpr int allAddresses = 131;
}  // namespace id

constexpr int IDT_ROUTELISTSCROLL = 0;
constexpr int dragScrollMilliseconds = 50;

constexpr int widthInCharacters = 56;
constexpr int numberWidth = 30;
constexpr int fieldPadding = 10;
constexpr int fieldMargin = 4;

int rowHeight() {
    return textMetrics(interfaceFont()).height + fieldPadding + 2 * fieldMargin;
}

Rect rowBounds(int row) {
    // The right edge leaves room for the scroll bar, which lies over the same window.
    return {0, row * rowHeight(), StopRows::preferredSize().width - scrollBarThickness() - fieldMargin,
            (row + 1) * rowHeight()};
}

Rect fieldBounds(int row) {
    const Rect bounds = rowBounds(row);
    return {numberWidth, bounds.top + fieldMargin, bounds.right - fieldMargin, bounds.bottom - fieldMargin};
}

}  // namespace

Size StopRows::preferredSize() {
    return {widthInCharacters * textWidth(interfaceFont(), "0"), rowCount * rowHeight()};
}

StopRows::StopRows(Window& frame, RouteEditor& editor)
    : Window(&frame, {.background = color::dialog, .takesFocus = false}),
      editor(editor),
      allAddresses(*this, ControlKind::multiLineEdit, id::allAddresses),
      scrollBar(*this, ControlKind::verticalScrollBar, id::scrollBar),
      top(editor.currentStop()) {
    const Rect whole = Rect::at({}, preferredSize());
    setBounds(whole);
    allAddresses.setBounds(whole);
    scrollBar.setBounds({whole.right - scrollBarThickness(), 0, whole.right, whole.bottom});
    for (int row = 0; row < rowCount; ++row) {
        fields[row] = std::make_unique<Control>(*this, ControlKind::edit, id::firstField + row);
        fields[row]->setBounds(fieldBounds(row));
        fields[row]->keyFilter = [this](const KeyEvent& event) { return SUBEDITPROC(event); };
        fields[row]->focusHandler = [this, row] {
            // Focus reaches a row by mouse or keyboard, but also through focusCurrentStop at the
            // end of moveOn. The comparison ends that circle, since the row is then the current
            // stop's already.
            if (top + row != this->editor.currentStop()) moveOn(top + row);
        };
    }
    showCurrentStop();
    show();
}

bool StopRows::allAtOnceP() const {
    return editor.mailType() == MAILTYPE::allAtOnce;
}

int StopRows::highestTop() const {
    // Index 0 is the originator, so with 10 entries the last stop is 9 and the highest top is 6,
    // which shows 6 to 9. A short route gives 1, and its spare rows stay without a number.
    return std::max(1, editor.route().stopCount() - rowCount);
}

Control* StopRows::currentField() {
    // Callers rely on this being null in one case alone, a current stop outside the four rows; the
    // large field is there whatever `top` is.
    if (allAtOnceP()) return &allAddresses;
    const int row = editor.currentStop() - top;
    return row >= 0 && row < rowCount ? fields[row].get() : nullptr;
}

void StopRows::showCurrentStop() {
    // Moves the rows no further than needed. With top 2 and current stop 7 the range is 4 to 7, so
    // top becomes 4 and the stop appears in the last row. fillFields then applies the limits of
    // the route.
    top = std::clamp(top, editor.currentStop() - rowCount + 1, editor.currentStop());
    fillFields();
}

void StopRows::fillFields() {
    // The text saved before a key belongs to the former contents of a field and must not be
    // restored into new ones.
    textBeforeKey.reset();
    top = std::clamp(top, 1, highestTop());
    for (int row = 0; row < rowCount; ++row) {
        fields[row]->setText(editor.addressText(top + row));
        fields[row]->enable(editor.editableP(top + row));
        fields[row]->show(!allAtOnceP());
    }
    allAddresses.setText(editor.addressText(editor.currentStop()));
    allAddresses.show(allAtOnceP());
    scrollBar.setRange(1, highestTop(), rowCount);
    scrollBar.setPosition(top);
    scrollBar.show(!allAtOnceP());
    invalidate();
}

void StopRows::focusCurrentStop() {
    // A locked or hidden current stop cannot take the focus, so the dialog itself gets it.
    Control* field = currentField();
    (field && field->isEnabled() ? *field : topLevel()).setFocus();
}

bool StopRows::acceptText() {
    const Control* field = currentField();
    return !field || editor.ACCEPTEDITTEXT(field->text());
}

void StopRows::moveOn(std::optional<int> next, bool insertStop) {
    const Control* field = currentField();
    // For a stop out of view the editor gets back its own stored text, so that moving on does not
    // empty it.
    editor.HANDLECARRIAGERETURN(field ? field->text() : editor.addressText(editor.currentStop()), next, insertStop);
    showCurrentStop();
    focusCurrentStop();
}

bool StopRows::SUBEDITPROC(const KeyEvent& event) {
    // Saved before the key takes effect, for refuseNewCommas to put back. Keys that are not
    // handled here return false and go on to the field.
    if (const Control* field = currentField()) textBeforeKey = field->text();
    switch (event.key) {
    case Key::enter: moveOn(std::nullopt, event.shift); return true;
    case Key::up: moveOn(editor.currentStop() - 1); return true;
    case Key::down: moveOn(editor.currentStop() + 1); return true;
    default: return false;
    }
}

void StopRows::onCommand(const CommandEvent& event) {
    if (event.notification == Notification::textChanged && editor.mailType() == MAILTYPE::oneAfterAnother) {
        refuseNewCommas(*event.control);
    }
}

/// A stop then has one address, unless the template gave it more.
void StopRows::refuseNewCommas(Control& field) {
    const std::string stored = editor.addressText(editor.currentStop());
    const std::optional<std::string> before = std::exchange(textBeforeKey, std::nullopt);
    std::string text = field.text();
    const int caret = field.caretPosition();
    // Looks just at the character before the caret, where a typed comma ends up.
    if (caret == 0 || text[caret - 1] != ',') return;
    // The stored entry sets the limit: if it is "a,b", one comma may be deleted and typed again,
    // but a second one is refused.
    if (std::count(text.begin(), text.end(), ',') <= std::count(stored.begin(), stored.end(), ',')) return;
    systemBeep("This stop takes no more addresses");
    // The comma may have taken the place of selected text.
    field.setText(before.value_or(text.erase(caret - 1, 1)));
    field.selectText(caret - 1, 0);
}

void StopRows::SMARTREPLACEEDITADDRESS(std::string_view name) {
    if (!editor.editableP(editor.currentStop())) return;
    if (!currentField()) showCurrentStop();
    Control& field = *currentField();
    constexpr std::string_view separators = ",\n";
    std::string text = field.text();
    const size_t caret = std::min<size_t>(field.caretPosition(), text.size());
    // With "ann,bob,cy" and the caret at 5, the start is 4 and the end 7, so "bob" is replaced.
    // Without a separator before the caret, find_last_of gives npos, and adding 1 wraps it to 0.
    const size_t start = text.substr(0, caret).find_last_of(separators) + 1;
    const size_t end = std::min(text.find_first_of(separators, caret), text.size());
    field.setText(text.replace(start, end - start, name));
    field.setFocus();
    field.selectText(static_cast<int>(start), static_cast<int>(name.size()));
}

void StopRows::scrollTo(int index) {
    if (std::clamp(index, 1, highestTop()) == top) return;
    // Must come before `top` changes, because currentField finds the typed text through it.
    acceptText();
    top = index;
    fillFields();
    focusCurrentStop();
}

void StopRows::onScroll(const ScrollEvent& event) {
    if (!allAtOnceP()) scrollTo(scrolledPosition(event, top, rowCount, highestTop()));
}

void StopRows::onPaint(Canvas& canvas, Rect) {
    if (allAtOnceP()) return;
    canvas.setFont(interfaceFont());
    canvas.setBrush(Brush::none());
    // Entry 0 counts towards stopCount, so the last number drawn is stopCount - 1.
    for (int row = 0; row < rowCount && top + row < editor.route().stopCount(); ++row) {
        const int index = top + row;
        const Rect bounds = rowBounds(row);
        const std::string number = std::to_string(index);
        const Size extent = canvas.textExtent(number);
        canvas.setTextColor(index > editor.passedStop() ? color::black : color::darkGray);
        canvas.drawText({(numberWidth - extent.width) / 2, bounds.centre().y - extent.height / 2}, number);

        const bool isTarget = drag && drag->target == index;
        if (!isTarget && index != editor.currentStop()) continue;
        canvas.setPen(isTarget ? Pen{PenStyle::solid, 2, color::accent} : Pen{PenStyle::dot});
        canvas.drawRectangle({bounds.left + 1, bounds.top + 1, bounds.right - 1, bounds.bottom - 1});
    }
}

int StopRows::stopAt(platform::Point point) const {
    // A point above or below the rows counts as the first or last row, which lets a drag go on
    // outside the window.
    return top + std::clamp(point.y / rowHeight(), 0, rowCount - 1);
}

bool StopRows::draggableAt(platform::Point point) const {
    return !allAtOnceP() && editor.permission() == EditPermission::free && editor.editableP(stopAt(point));
}

void StopRows::onMouseDown(const MouseEvent& event) {
    if (event.button != MouseButton::left || !draggableAt(event.position)) return;
    if (stopAt(event.position) != editor.currentStop()) moveOn(stopAt(event.position));
    // The entry must be in the editor before the drag, since the drop moves what the editor holds.
    acceptText();
    drag = Drag{editor.currentStop(), 0, event.position};
    setCursor({.shape = CursorShape::sizeNs});
    invalidate();
}

void StopRows::onMouseMove(const MouseEvent& event) {
    if (!drag) return setCursor({.shape = draggableAt(event.position) ? CursorShape::hand : CursorShape::arrow});
    aimDrag(event.position);
    scrollWhileDragging(event.position.y < 0 ? -1 : event.position.y >= insideSize().height ? 1 : 0);
}

void StopRows::aimDrag(platform::Point point) {
    drag->mouse = point;
    // A stop can be dropped neither among those already passed nor beyond the last: with stop 2
    // passed and 6 entries, the target lies between 3 and 5.
    drag->target = std::clamp(stopAt(point), editor.passedStop() + 1, editor.route().stopCount() - 1);
    invalidate();
}

void StopRows::scrollWhileDragging(int direction) {
    // Mouse moves come far more often than the direction changes, and restarting the timer for
    // each would keep putting off its next tick.
    if (std::exchange(drag->scrolling, direction) == direction) return;
    if (direction == 0) return stopTimer(IDT_ROUTELISTSCROLL);
    startTimer(IDT_ROUTELISTSCROLL, dragScrollMilliseconds);
}

void StopRows::onTimer(int) {
    if (!drag) return;
    const int before = top;
    scrollTo(top + drag->scrolling);
    // The mouse may be still while the rows move beneath it, so the target is worked out again
    // from its last position.
    aimDrag(drag->mouse);
    // The rows did not move, so the end is reached and the timer can stop.
    if (top == before) scrollWhileDragging(0);
}

void StopRows::onMouseUp(const MouseEvent& event) {
    if (!drag) return;
    aimDrag(event.position);
    // Has to precede the reset of `drag`, whose scrolling direction it reads and changes.
    scrollWhileDragging(0);
    editor.moveCurrentStop(drag->target);
    drag.reset();
    setCursor({});
    showCurrentStop();
    focusCurrentStop();
}

}  // namespace vireo
