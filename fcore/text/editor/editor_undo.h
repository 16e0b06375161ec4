#pragma once

// The editor's own undo records. They hold character offsets, which wrapping does not change.

#include "fcore/text/editor/undo.h"
#include "fcore/text/rich/multi_paragraph.h"

namespace vireo {

class Editor;

/// Puts removed text back.
class UndoEditorCut : public UndoItemBase {
public:
    VIREO_OBJECT(type::undoEditorCut);

    /// `before` is the caret before the removal, `after` the place of the gap.
    UndoEditorCut(Editor& editor, int before, int after, Ref<MultiParagraph> removed);
    bool doUndo() override;

private:
    Editor& editor;
    int before;
    int after;
    Ref<MultiParagraph> removed;
};

/// Puts back the paragraph break or character that Backspace took at the start of a line.
class UndoEditorDeleteReturn : public UndoEditorCut {
public:
    VIREO_OBJECT(type::undoEditorDeleteReturn);

    UndoEditorDeleteReturn(Editor& editor, int position, Ref<MultiParagraph> removed);
};

/// Removes what was pasted between two offsets.
class UndoEditorPaste : public UndoItemBase {
public:
    VIREO_OBJECT(type::undoEditorPaste);

    UndoEditorPaste(Editor& editor, int before, int after) : editor(editor), before(before), after(after) {}
    bool doUndo() override;

private:
    Editor& editor;
    int before;
    int after;
};

/// Removes a run of typed characters.
class UndoEditorInsertChar : public UndoItemBase {
public:
    VIREO_OBJECT(type::undoEditorInsertChar);

    /// `position` is the caret after the first character.
    UndoEditorInsertChar(Editor& editor, int position) : editor(editor), position(position) {}
    bool doUndo() override;

    /// Extends the run if a character that was typed before `caret` continues it.
    bool insertChar(int caret);
    /// Removes the last character only; true when none is left.
    bool undoLastChar();

private:
    Editor& editor;
    int position;
    int count = 1;
};

}  // namespace vireo
