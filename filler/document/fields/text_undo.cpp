/*
 * Puts texts back as they were before an edit, a change of font or justification, or a rotation.
 * Changes of font and justification gather in one shared step. Setting up opens it, recording adds
 * copies while it is open, and finishing hands it to the undo list unless it is empty.
 */
#include "filler/document/fields/text_undo.h"

#include "filler/document/fields/text.h"

namespace vireo {
namespace {

/// The step that is being recorded, if any.
Owned<UNDOMODIFYTEXTPROPS> _SETFONTPARAMETERUNDOINFO;

void restoreText(TEXT& graphic, Ref<MultiParagraph> saved) {
    graphic.REPAINT();
    // The saved paragraph may be the one that `EDITSTRING` hid while its editor was open.
    saved->visible = true;
    graphic.text = std::move(saved);
    graphic.REPAINT();
}

}  // namespace

bool UNDOEDITTEXT::doUndo() {
    if (oldText) restoreText(textObject, std::move(oldText));
    return true;
}

bool UNDOMODIFYTEXTPROPS::doUndo() {
    // A text that changed twice ends as it was at first.
    for (; !items.empty(); items.pop_back()) restoreText(*items.back().graphic, items.back().savedValue);
    return true;
}

bool UNDOROTATETEXT::doUndo() {
    for (const auto& item : items) item.graphic->SETROTATION(item.savedValue);
    return true;
}

void SETUPSETFONTPARAMETERUNDO() {
    _SETFONTPARAMETERUNDOINFO = makeOwned<UNDOMODIFYTEXTPROPS>();
}

void RECORDSETFONTPARAMETERUNDO(TEXT& graphic) {
    if (!_SETFONTPARAMETERUNDOINFO || !graphic.text) return;
    _SETFONTPARAMETERUNDOINFO->items.push_back({&graphic, graphic.text->copyMP()});
}

void FINISHSETFONTPARAMETERUNDO() {
    Owned<UNDOMODIFYTEXTPROPS> step = std::move(_SETFONTPARAMETERUNDOINFO);
    if (step && !step->items.empty()) ADDUNDO(std::move(step));
}

}  // namespace vireo
