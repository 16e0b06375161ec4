// Keys, the mouse and the selection.

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "fcore/text/editor/editor.h"
#include "platform/gui/application.h"
#include "platform/gui/window.h"

namespace vireo {
namespace {

using platform::Key;

// The newline is added here because `delimiterCharP` does not count it.
bool betweenWordsP(char character) {
    return character == '\n' || delimiterCharP(character);
}

}  // namespace

bool shiftKeyDownP() {
    return platform::isShiftDown();
}

bool controlKeyDownP() {
    return platform::isControlDown();
}

bool delimiterCharP(char character) {
    constexpr std::string_view delimiters = "\t \"()-._";
    // The null character needs its own test, as a view made from a literal ends before the
    // terminator.
    return character == '\0' || delimiters.find(character) != std::string_view::npos;
}

void Editor::handleKeyDown(const platform::KeyEvent& event) {
    // Pressing a modifier alone must neither count as a key for `handleAfterEdit` nor redraw the
    // caret.
    if (event.key == Key::shift || event.key == Key::control) return;
    handleKey([&] { return performKey(event); }, static_cast<unsigned>(event.key), true);
}

void Editor::handleKeyChar(char character) {
    // Without the cast to unsigned char, a character above 127 could be negative and reach the
    // callback as a huge number instead of, say, 233.
    handleKey([&] { return performCharacter(character); }, static_cast<unsigned char>(character), false);
}

Editor::KeyResult Editor::performKey(const platform::KeyEvent& event) {
    const bool extend = event.shift;
    switch (event.key) {
    case Key::tab:
        // Only Ctrl+Shift+Tab types a tab; other tabs leave the edit or do nothing.
        if (!event.control || !event.shift) return leaveIf(options.tabEscLeave, KeyResult::accept);
        typeCharacter('\t');
        break;
    case Key::enter:
        if (event.control) {
            typeCharacter('\n');
        } else {
            // Plain Enter does its work in `performCharacter`, as '\r'; here it only ends the
            // typing run.
            typingRun = false;
        }
        break;
    case Key::escape: typingRun = false; return leaveIf(options.tabEscLeave, KeyResult::cancel);
    case Key::end: moveCaret(event.control ? text->endString() : text->endLine(cursor), extend); break;
    case Key::home: moveCaret(Cursorpos{0, event.control ? 0 : cursor.line}, extend); break;
    case Key::left: moveCaret(event.control ? backwardWord() : backwardChar(), extend); break;
    case Key::right: moveCaret(event.control ? findWordEnd() : forwardChar(), extend); break;
    case Key::up: return moveToLine(cursor.line - 1, extend);
    case Key::down: return moveToLine(cursor.line + 1, extend);
    case Key::del: deleteCharacter(); break;
    default: break;
    }
    return KeyResult::goOn;
}

Editor::KeyResult Editor::performCharacter(char character) {
    constexpr char escape = 27;
    switch (character) {
    case '\b': ruboutCharacter(); break;
    // Tabs are dealt with in `performKey`, so the character is swallowed rather than typed a
    // second time.
    case '\t': break;
    case '\r':
        if (options.singleLine) return KeyResult::accept;
        typeCharacter('\n');
        break;
    case escape: return leaveIf(options.tabEscLeave, KeyResult::cancel);
    default: typeCharacter(character);
    }
    return KeyResult::goOn;
}

Editor::KeyResult Editor::leaveIf(bool allowed, KeyResult way) {
    if (!allowed) return KeyResult::goOn;
    typingRun = false;
    return way;
}

/// The editor may be gone after `perform`, which can show a message, as well as after `finish`.
void Editor::handleKey(const std::function<KeyResult()>& perform, unsigned key, bool updateMenus) {
    // Copied to locals because the callback on the last line is also called when the editor, and
    // with it these members, no longer exists.
    const auto handleAfterEdit = callbacks.handleAfterEdit;
    Object* const object = editedObject;
    const std::weak_ptr<const bool> alive = lifetime;

    eraseCursor();
    const KeyResult result = perform();
    bool postResult = false;
    // `finish` can refuse, and then `ended` is false and the edit goes on like after any other
    // key.
    const bool ended = result != KeyResult::goOn && finish(result == KeyResult::cancel, &postResult);
    if (!alive.expired()) {
        settleView();
        if (updateMenus) updateFontMenu(true);
    }
    if (handleAfterEdit) handleAfterEdit(ended && result == KeyResult::accept, postResult, key, object);
}

// Without `extend` the selection is cleared even if there is no target: Right at the end of the
// text drops the selection, beeps and leaves the caret in place.
void Editor::moveCaret(std::optional<Cursorpos> target, bool extend) {
    handleBeforeCursorMove(extend);
    if (!target) return DLLbeep();
    const Cursorpos previousCursor = std::exchange(cursor, *target);
    if (extend) handleAfterCursorMove(previousCursor);
}

void Editor::handleBeforeCursorMove(bool extend) {
    typingRun = false;
    if (!extend) clearSelection();
}

/// Has the selection follow the caret.
void Editor::handleAfterCursorMove(Cursorpos previousCursor) {
    // With the caret at 5, Shift+Right selects 5 to 6. After a drag from 3 to 9 the caret is still
    // at 3, so the ends are swapped and the same key leaves 4 to 9 selected.
    if (!selectionP()) {
        selectionAnchor = selectionEnd = previousCursor;
    } else if (selectionAnchor == previousCursor) {
        // After a drag the caret stands at the end where the drag began, and that is the one to move.
        std::swap(selectionAnchor, selectionEnd);
    }
    extendSelection(cursor);
}

Editor::KeyResult Editor::moveToLine(int line, bool extend) {
    typingRun = false;
    if (!text->getLine(line)) return leaveIf(options.arrowsLeave, KeyResult::accept);
    // The column is cut to the length of the new line and not remembered: from index 12 through a
    // line of 4 characters, the caret stays at 4 on the next one too.
    moveCaret(Cursorpos{std::min(cursor.index, text->lineLength(line)), line}, extend);
    return KeyResult::goOn;
}

std::optional<Cursorpos> Editor::forwardChar() const {
    if (text->endStringP(cursor)) return std::nullopt;
    Cursorpos next = cursor;
    text->incrementCursorpos(next);
    return next;
}

std::optional<Cursorpos> Editor::backwardChar() const {
    if (cursor == Cursorpos{}) return std::nullopt;
    Cursorpos previous = cursor;
    text->decrementCursorpos(previous);
    return previous;
}

// Skips the delimiters at the caret, then the word after them. In "one (two) three" the caret goes
// from 3 to 8, just behind "two".
std::optional<Cursorpos> Editor::findWordEnd() const {
    if (text->endStringP(cursor)) return std::nullopt;
    const std::string characters = text->plainText();
    const auto word = std::find_if_not(characters.begin() + cursorOffset(), characters.end(), betweenWordsP);
    return positionAt(static_cast<int>(std::find_if(word, characters.end(), betweenWordsP) - characters.begin()));
}

// Mirrors `findWordEnd` with reverse iterators: `rend() - n` stands on the character before offset
// n. In "one (two) three" the caret goes from 9 to 5, the start of "two"; with no word before it,
// to 0.
Cursorpos Editor::backwardWord() const {
    const std::string characters = text->plainText();
    const auto word = std::find_if_not(characters.rend() - cursorOffset(), characters.rend(), betweenWordsP);
    return positionAt(static_cast<int>(characters.rend() - std::find_if(word, characters.rend(), betweenWordsP)));
}

void Editor::setCursorpos(int index, int line) {
    if (!text->getLine(line)) return;
    eraseCursor();
    typingRun = false;
    cursor = {std::clamp(index, 0, text->lineLength(line)), line};
    drawCursor();
}

TextHit Editor::hitTest(Coord x, Coord y) {
    const TextBox shown = textBox();
    return text->findPositionFromXY(shown, x - shown.x, y - shown.y);
}

void Editor::moveCursorTo(Coord x, Coord y) {
    eraseCursor();
    const TextHit hit = hitTest(x, y);
    moveCaret(hit.position, false);
    if (hit.below > 0) insertReturnsToCursor(hit.below);
    // Has to follow `insertReturnsToCursor`, which moves the caret to the new end, and whose
    // `changeText` clears the selection and `mouseSelecting`.
    selectionAnchor = cursor;
    mouseSelecting = true;
    drawCursor();
    updateFontMenu(true);
}

void Editor::handleMouseMove(bool leftButtonDown, Coord x, Coord y) {
    if (!mouseSelecting || !leftButtonDown) return;
    // Moves only `selectionEnd`; the caret stays where the button was pressed.
    extendSelection(hitTest(x, y).position);
    if (surface.window) surface.window->update();
}

void Editor::handleMouseUp(Coord x, Coord y) {
    // A release that does not belong to a press in the text selects nothing.
    if (std::exchange(mouseSelecting, false)) {
        extendSelection(hitTest(x, y).position);
        drawCursor();
        if (selectionP()) updateFontMenu(true);
    }
    if (callbacks.setupInfoBox) callbacks.setupInfoBox(false);
}

bool Editor::insideP(Coord x, Coord y) {
    constexpr int marginPixels = 5;
    if (getRegion().widened(pixels(marginPixels)).contains(x, y)) return true;
    return callbacks.insidePForEdit && callbacks.insidePForEdit(editedObject, surface, x, y);
}

// A plain click leaves both ends set but equal, which does not count as a selection.
bool Editor::selectionP() const {
    return selectionAnchor.setP() && selectionEnd.setP() && selectionAnchor != selectionEnd;
}

// With no selection this and `selectionStop` both give the caret, so callers get an empty range
// without a special case.
Cursorpos Editor::selectionStart() const {
    return selectionP() ? Cursorpos::minPos(selectionAnchor, selectionEnd) : cursor;
}

Cursorpos Editor::selectionStop() const {
    return selectionP() ? Cursorpos::maxPos(selectionAnchor, selectionEnd) : cursor;
}

TextPlace Editor::place() const {
    const int caret = cursorOffset();
    if (!selectionP()) return {caret, caret};
    const int start = text->findPositionFromBegin(selectionStart());
    // The anchor is whichever end the caret is not at: with 3 to 9 selected, a caret at 9 gives
    // {3, 9} and one at 3 gives {9, 3}.
    return {start == caret ? text->findPositionFromBegin(selectionStop()) : start, caret};
}

void Editor::clearSelection() {
    if (selectionP()) text->drawInvalidate(textBox(), selectionStart(), selectionStop());
    selectionAnchor = selectionEnd = Cursorpos::none();
}

void Editor::extendSelection(Cursorpos end) {
    if (!selectionAnchor.setP()) selectionAnchor = end;
    if (!selectionEnd.setP()) selectionEnd = selectionAnchor;
    // Only the stretch between the old and the new end is redrawn: moving it from 9 to 12 touches
    // 9 to 12 alone.
    drawDeltaSelectedChars(std::exchange(selectionEnd, end));
}

void Editor::drawDeltaSelectedChars(Cursorpos previousEnd) {
    const auto [from, to] = std::minmax(previousEnd, selectionEnd);
    text->drawInvalidate(textBox(), from, to);
}

}  // namespace vireo
