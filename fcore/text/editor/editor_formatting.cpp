// Changes of font, paragraph format and box. They leave the characters alone and cannot be undone.

#include <algorithm>

#include "fcore/text/editor/editor.h"

namespace vireo {

/// Keeps the caret and the selection on their characters through a change that may wrap the text anew.
void Editor::reformat(const std::function<void()>& change) {
    eraseCursor();
    // Invalidated before and after, since the change may move the box and both the old and the new
    // area need drawing.
    invalidateText();
    const bool selected = selectionP();
    const int caret = cursorOffset();
    const int anchor = selected ? text->findPositionFromBegin(selectionAnchor) : 0;
    const int end = selected ? text->findPositionFromBegin(selectionEnd) : 0;

    change();

    cursor = positionAt(caret);
    selectionAnchor = selected ? positionAt(anchor) : Cursorpos::none();
    selectionEnd = selected ? positionAt(end) : Cursorpos::none();
    // Wider lines can leave fewer of them, and the first one shown must still exist.
    firstLine = std::min(firstLine, text->totalLines() - 1);
    invalidateText();
    createEditorScrollBars();
    drawCursor();
}

void Editor::setFontParameter(const FontProcedure& change) {
    noteChange();
    typingRun = false;
    const auto apply = [&] { text->setFontParameter(textBox(), change, selectionStart(), selectionStop()); };
    // Without a selection the range is empty and no existing character changes its font, so
    // nothing has to be wrapped or placed anew.
    if (selectionP()) {
        reformat(apply);
    } else {
        apply();
        drawCursor();
    }
    updateFontMenu(false);
}

void Editor::setTextJustify(Justification justification) {
    noteChange();
    typingRun = false;
    // Justification belongs to whole paragraphs, so the range is extended back to the start of the
    // first one.
    reformat([&] { text->setTextJustify(justification, text->beginParagraph(selectionStart()), selectionStop()); });
}

void Editor::setIndentation(Indentation indentation) {
    noteChange();
    typingRun = false;
    reformat([&] { text->setParaProperties(surface, box.width, selectionStart(), selectionStop(), indentation); });
}

void Editor::moveBox(const EditBox& newBox) {
    reformat([&] {
        // Compared before `box` is overwritten. Only a new width changes the wrapping; a mere move
        // keeps the lines.
        const bool resized = newBox.width != box.width;
        box = newBox;
        if (resized) text->rewrapAll(surface, box.width);
    });
}

void Editor::rejustify(Coord width) {
    reformat([&] {
        box.width = width;
        text->rewrapAll(surface, width);
    });
}

void Editor::decacheFonts() {
    text->decacheFonts(surface);
}

}  // namespace vireo
