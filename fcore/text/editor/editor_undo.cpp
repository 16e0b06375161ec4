/*
 * Takes back edits through the editor's own methods. Items hold character offsets rather than
 * positions, and these fit only the text as the edit left it. Cuts put the removed text back and
 * then restore the caret; pastes and typed runs remove the range they inserted. A true result
 * tells the editor to drop the item.
 */
#include "fcore/text/editor/editor_undo.h"

#include <utility>

#include "fcore/text/editor/editor.h"

namespace vireo {

UndoEditorCut::UndoEditorCut(Editor& editor, int before, int after, Ref<MultiParagraph> removed)
    : editor(editor), before(before), after(after), removed(std::move(removed)) {}

bool UndoEditorCut::doUndo() {
    editor.restoreText(after, *removed);
    editor.cursor = editor.positionAt(before);
    return true;
}

// A removed return is one character, so the caret was one past `position`.
UndoEditorDeleteReturn::UndoEditorDeleteReturn(Editor& editor, int position, Ref<MultiParagraph> removed)
    : UndoEditorCut(editor, position + 1, position, std::move(removed)) {}

bool UndoEditorPaste::doUndo() {
    editor.removeInsertion(before, after);
    return true;
}

bool UndoEditorInsertChar::doUndo() {
    editor.removeInsertion(position - count, position);
    return true;
}

// Accepts only a caret that directly follows the run; on false the editor starts a new item.
bool UndoEditorInsertChar::insertChar(int caret) {
    if (caret != position + 1) return false;
    position = caret;
    ++count;
    return true;
}

bool UndoEditorInsertChar::undoLastChar() {
    editor.removeInsertion(position - 1, position);
    --position;
    return --count == 0;
}

}  // namespace vireo
