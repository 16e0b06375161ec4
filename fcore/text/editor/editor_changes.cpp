// Changes of the text, the clipboard, undo and the size limit.

#include <algorithm>
#include <string>
#include <utility>

#include "fcore/object/settings/messages.h"
#include "fcore/text/editor/cut_buffer.h"
#include "fcore/text/editor/edit_commands.h"
#include "fcore/text/editor/editor.h"
#include "fcore/text/editor/editor_undo.h"
#include "platform/gui/clipboard.h"
#include "platform/gui/menu.h"

namespace vireo {
namespace {

// Why the editor takes back what would make the text outgrow a box that does not scroll.
constexpr std::string_view typedTooLarge = "No more fits into this field";
// Shown by `pasteOverSelection` once the insertion is in the text and found too large; a text
// beyond `longestString` is refused earlier, by `roomForP`.
constexpr std::string_view pastedTooLarge = "The pasted text does not fit the field";

}  // namespace

// Offsets outside the text are clamped, so an offset of 50 in a text that ends at 40 gives the
// place at 40.
Cursorpos Editor::positionAt(int offset) const {
    Cursorpos position = text->findCursorposPositionFromBegin(std::clamp(offset, 0, text->endOffset()));
    text->verifyCursorposNotAtEnd(position);
    return position;
}

// Runs an edit between the steps it needs. The selection goes first, since its positions belong to
// the old text and are still needed to redraw it; callers must therefore read its ends before
// calling. A drag in progress stops too, so that the next mouse move does not select from an
// anchor in the old text. Afterwards the view scrolls back if its first line no longer exists.
void Editor::changeText(const std::function<void(const TextBox&)>& change) {
    eraseCursor();
    clearSelection();
    noteChange();
    mouseSelecting = false;
    change(textBox());
    text->verifyCursorposNotAtEnd(cursor);
    if (firstLine >= text->totalLines()) scrollTo(cursor.line, xScroll);
    text->verifyInvalidate(textBox());
}

// Selected characters count as free, because the insertion replaces them: 8 characters over a
// selection of 10 fit even in a full text. The limit is compared by subtraction, so that a huge
// `length` is not added to the text's length and cannot overflow.
bool Editor::roomForP(int length) const {
    const int selected = text->findPositionFromBegin(selectionStop()) - text->findPositionFromBegin(selectionStart());
    if (length <= selected || text->endOffset() - selected <= MultiParagraph::longestString - length) return true;
    DLLErrorMessage(libraryText::stringTooLarge);
    return false;
}

void Editor::typeCharacter(char character) {
    if (!roomForP(1)) return;
    // Taken before a selection is replaced, so `checkTooLarge` sees the net growth: one character
    // typed over five shortens the text and is not judged.
    const int lengthBefore = text->endOffset();
    insertCharacter(character);
    checkTooLarge(lengthBefore, typedTooLarge);
}

void Editor::insertCharacter(char character) {
    if (selectionP()) removeSelection();
    changeText([&](const TextBox& shown) { text->insertChar(shown, cursor, character, mode()); });
    if (character == '\n' && options.singleLine) return;

    // A run continues only if the caret is exactly one past the place the item last recorded. With
    // the run at 5, a character that brings the caret to 6 joins it, and one undo takes back both;
    // otherwise a new item starts.
    auto* run = typingRun ? as<UndoEditorInsertChar>(undoItem.get()) : nullptr;
    if (!run || !run->insertChar(cursorOffset())) addUndoItem(makeOwned<UndoEditorInsertChar>(*this, cursorOffset()));
    typingRun = true;
}

void Editor::ruboutCharacter() {
    noteChange();
    typingRun = false;
    if (selectionP()) return cut(true);
    const std::optional<Cursorpos> previous = backwardChar();
    if (!previous) return DLLbeep();

    // Both values must be read before `removeRange` moves the caret. From offset 8, for example,
    // the item keeps 8 as `before` and 7 as `after`, so undo puts the character back at 7 and the
    // caret at 8.
    const bool atLineStart = cursor.index == 0;
    const int before = cursorOffset();
    Ref<MultiParagraph> removed = removeRange(*previous, cursor);
    if (atLineStart) {
        addUndoItem(makeOwned<UndoEditorDeleteReturn>(*this, cursorOffset(), std::move(removed)));
    } else {
        addUndoItem(makeOwned<UndoEditorCut>(*this, before, cursorOffset(), std::move(removed)));
    }
}

void Editor::deleteCharacter() {
    typingRun = false;
    if (selectionP()) return cut(false);
    Ref<MultiParagraph> removed;
    changeText([&](const TextBox& shown) { removed = text->deleteChar(shown, cursor, options.rewrap); });
    // The caret stays where it is, so both offsets are the same and undo leaves it in front of the
    // restored character. If nothing was deleted, the earlier undo item stays.
    if (removed) addUndoItem(makeOwned<UndoEditorCut>(*this, cursorOffset(), cursorOffset(), std::move(removed)));
}

void Editor::insertReturnsToCursor(Coord below) {
    if (options.singleLine) return;
    const int count =
        std::min(text->numberReturnsForPosition(surface, below), MultiParagraph::longestString - text->endOffset());
    if (count <= 0) return;
    // Read before `changeText` notes a change. If padding from an earlier click is still recorded,
    // its `changedBefore` is kept, so it tells the state before the first of the clicks.
    const Padding before = padding.value_or(Padding{0, 0, changed});
    changeText([&](const TextBox& shown) {
        cursor = text->endString();
        const Paragraph* empty = text->insertReturn(shown, cursor, options.rewrap);
        // Inserted one by one, each of what may be thousands would have its place looked up anew.
        for (int added = 1; empty && added < count; ++added) text->paragraphs.push_back(empty->copyParagraph());
        cursor = text->endString();
    });
    // The returns add up over several clicks: 3 from before and 2 now give 5. `changes` is stored
    // after the insertion, so that `dropUnusedPadding` can tell whether anything followed.
    padding = Padding{before.returns + count, changes, before.changedBefore};
}

// Removes the lines that a click below the text added and nobody filled. It counts empty
// paragraphs from the end, at most as many as were added, and leaves at least one paragraph. If 4
// were added and the second was typed into, the last 2 go.
void Editor::dropUnusedPadding() {
    if (!padding) return;
    const Padding made = *std::exchange(padding, std::nullopt);
    const std::vector<Owned<Paragraph>>& paragraphs = text->paragraphs;
    int unused = 0;
    while (unused < made.returns && unused + 1 < std::ssize(paragraphs) &&
           paragraphs[paragraphs.size() - 1 - static_cast<size_t>(unused)]->emptyP()) {
        ++unused;
    }
    if (unused > 0) {
        eraseCursor();
        // Each empty paragraph at the end takes up one offset, that of the return before it, so
        // going back by `unused` finds the start of the range. The removal bypasses `changeText`,
        // which would note a change and defeat the comparison of `changes` below.
        Cursorpos from = positionAt(text->endOffset() - unused);
        text->deleteSelection(textBox(), from, text->endString(), options.rewrap);
        // The caret may have stood on one of the removed lines.
        cursor = Cursorpos::minPos(cursor, text->endString());
        invalidateText();
    }
    // Nothing else has changed since the click: the text is as it was.
    if (changes == made.changesAfter) changed = made.changedBefore;
}

// The positions are passed by value because callers hand in `cursor` or the ends of the selection,
// and these are overwritten or cleared before the text is deleted.
Ref<MultiParagraph> Editor::removeRange(Cursorpos from, Cursorpos to) {
    Ref<MultiParagraph> removed;
    changeText([&](const TextBox& shown) {
        cursor = from;
        removed = text->deleteSelection(shown, cursor, to, options.rewrap);
    });
    return removed;
}

void Editor::removeInsertion(int from, int to) {
    // Both places are looked up before anything is removed, since `to` counts in the text that
    // still holds the insertion.
    const Cursorpos start = positionAt(from);
    const Cursorpos end = positionAt(to);
    // What follows pasted paragraphs took on their formatting, and gets its own back.
    text->getParagraphForCursor(end.line)->info = text->getParagraphForCursor(start.line)->info;
    removeRange(start, end);
}

Ref<MultiParagraph> Editor::removeSelection() {
    typingRun = false;
    // The caret may be at either end of the selection, and undo returns it there. With 3 to 8
    // selected and the caret at 8, the item holds 8 and 3: the text goes back in at 3, then the
    // caret moves to 8.
    const int before = cursorOffset();
    Ref<MultiParagraph> removed = removeRange(selectionStart(), selectionStop());
    addUndoItem(makeOwned<UndoEditorCut>(*this, before, cursorOffset(), removed));
    return removed;
}

// Records no undo item of its own. `UndoEditorCut::doUndo` sets the caret afterwards.
void Editor::restoreText(int offset, const MultiParagraph& removed) {
    changeText([&](const TextBox& shown) {
        cursor = positionAt(offset);
        // The paragraph at the gap may have taken on the formatting of the last one that was joined to it.
        if (removed.paragraphs.size() > 1) text->getParagraphForCursor(cursor.line)->info = removed.paragraphs[0]->info;
        text->insertString(shown, cursor, removed, mode());
    });
}

void Editor::cut(bool deleteOnly) {
    noteChange();
    typingRun = false;
    if (!selectionP()) return;
    const Ref<MultiParagraph> removed = removeSelection();
    // The undo item also holds `removed`, so the cut buffer gets a copy.
    if (!deleteOnly) setEditorCut(removed->copySelection({}, removed->endString()));
    settleView();
    updateFontMenu(true);
}

void Editor::copy() {
    typingRun = false;
    if (selectionP()) setEditorCut(text->copySelection(selectionStart(), selectionStop()));
}

void Editor::paste() {
    noteChange();
    typingRun = false;
    Ref<MultiParagraph> pasted = fetchEditorCut();
    if (!pasted) return;
    // Several lines go into a single one joined, as other programs paste them; the fonts of such a copy go too.
    if (options.singleLine && pasted->paragraphs.size() > 1)
        pasted = makeRef<MultiParagraph>(platform::asOneLine(pasted->plainText()));
    // The length is taken after the lines were joined, so the limit applies to what really goes
    // in.
    pasteOverSelection(pasted->endOffset(),
                       [&](const TextBox& shown) { text->insertString(shown, cursor, *pasted, mode()); });
}

void Editor::pasteSpecial() {
    typingRun = false;
    const std::optional<std::string> clipboard = platform::clipboardText();
    if (!clipboard) return;
    const std::string plain = options.singleLine ? platform::asOneLine(*clipboard) : *clipboard;
    pasteOverSelection(static_cast<int>(plain.size()),
                       [&](const TextBox& shown) { text->insertString(shown, cursor, plain, mode()); });
}

void Editor::pasteOverSelection(int length, const std::function<void(const TextBox&)>& insert) {
    if (length == 0 || !roomForP(length)) return;
    const int lengthBefore = text->endOffset();
    Owned<UndoItemBase> replaced;
    if (selectionP()) {
        removeSelection();
        // `addUndoItem` below would overwrite the item of the removed selection, which is still
        // needed if the paste has to be taken back.
        replaced = std::move(undoItem);
    }
    const int start = cursorOffset();
    changeText(insert);
    addUndoItem(makeOwned<UndoEditorPaste>(*this, start, cursorOffset()));
    // The paste must go first, because the offsets of `replaced` count in the text without it. If
    // 30 characters pasted over 10 at offset 20 do not fit, 20 to 50 is removed and then the 10
    // return at 20.
    if (checkTooLarge(lengthBefore, pastedTooLarge) && replaced) replaced->doUndo();
    settleView();
    updateFontMenu(true);
}

void Editor::insertNewString(MultiParagraph& newText) {
    newText.setBaseFont(text->getBaseFont());
    typingRun = false;
    // The offsets in the item belong to the text about to be replaced.
    undoItem.reset();
    changeText([&](const TextBox& shown) {
        invalidateText();
        // `adoptText` replaces the text object, so its flag is saved and carried over to the new
        // one.
        const bool fieldText = text->fieldText;
        adoptText(newText.copyMP());
        text->fieldText = fieldText;
        if (options.rewrap) text->rewrapAll(surface, shown.width);
        cursor = {};
    });
    scrollTo(0, 0);
    createEditorScrollBars();
    drawCursor();
}

// Only one item is kept: each new one discards the last, so undo goes back a single step.
void Editor::addUndoItem(Owned<UndoItemBase> item) {
    undoItem = std::move(item);
}

void Editor::handleUndoItem() {
    if (!undoItem) return DLLbeep();
    typingRun = false;
    const std::weak_ptr<const bool> alive = lifetime;
    // The item is held locally while it runs, and `alive` is tested before any member is touched
    // again, in case the undo ends the editor. An item that is not used up is put back for another
    // undo.
    Owned<UndoItemBase> item = std::move(undoItem);
    const bool usedUp = item->doUndo();
    if (alive.expired()) return;
    undoItem = usedUp ? nullptr : std::move(item);
    settleView();
    updateFontMenu(true);
}

// A single line may be higher than the box, or a low box would take no text at all: in a height of
// 20, one line of 24 passes but two do not.
bool Editor::tooLargeP() {
    if (!options.sizeCheck) return false;
    const TextSize size = text->drawSize(surface, firstLine, box.width);
    return (!options.horizontalScroll && size.width > box.width) ||
           (!options.verticalScroll && size.height > box.height && text->totalLines() > 1);
}

/// Takes back the last insertion if it has lengthened the text beyond the box, and says why; true when it did.
bool Editor::checkTooLarge(int lengthBefore, std::string_view why) {
    // A text that is already too large can still be shortened, or changed at equal length.
    if (text->endOffset() <= lengthBefore || !tooLargeP()) return false;
    DLLbeep(why);
    auto* run = as<UndoEditorInsertChar>(undoItem.get());
    // Of a typed run only the last character goes: if the "d" of "abcd" does not fit, the item
    // stays and covers "abc". It is dropped when no character is left. A paste is taken back
    // whole.
    if (run ? run->undoLastChar() : undoItem->doUndo()) undoItem.reset();
    return true;
}

// The result tells whether the id was handled here, not whether the item is enabled.
bool Editor::setStateOfMenuItem(platform::Menu& menu, int id, bool isPopup) const {
    if (isPopup) return false;
    switch (id) {
    case editCommand::paste: menu.enable(id, pastePossibleP()); return true;
    case editCommand::undo: menu.enable(id, undoItem != nullptr); return true;
    case editCommand::cut:
    case editCommand::copy:
    case editCommand::clear: menu.enable(id, selectionP()); return true;
    default: return false;
    }
}

}  // namespace vireo
