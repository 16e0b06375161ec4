// The changes that a user makes to a text: of its characters, its font, its justification and its angle.

#include "fcore/text/editor/editor.h"
#include "filler/document/fields/form_field.h"
#include "filler/document/fields/text.h"
#include "filler/document/fields/text_commands.h"
#include "filler/document/fields/text_undo.h"
#include "filler/document/form/font_commands.h"
#include "filler/document/form/form.h"
#include "filler/document/form/page.h"
#include "filler/document/form/section.h"
#include "filler/document/host/drawing_state.h"
#include "filler/document/host/form_view.h"
#include "filler/document/host/messages.h"
#include "filler/document/host/object_clipboard.h"

namespace vireo {
namespace {

/// The undo step of an accepted edit, from `FINISHEDIT` until `HANDLEPOSTEDIT`.
Owned<UNDOEDITTEXT> _UNDOEDITTEXT;

void markModified(const GRAPHIC& graphic) {
    if (FormView* view = graphic.GETFORMSTATE()) view->modify();
}

}  // namespace

// Builds a new paragraph in a copy of the base font, then takes over the font information of the
// old one, so the old `text` may be replaced only at the end.
void TEXT::SETSTRING(std::string_view characters) {
    markModified(*this);
    auto replacement = makeRef<MultiParagraph>(characters, copyFontForForm(GETBASEFONT()));
    if (text) replacement->setFontInformation(*text, true);
    text = std::move(replacement);
}

void TEXT::EDITSTRING(Coord clickX, Coord clickY, bool isNew, bool selectAll) {
    if (!_STATE || !text) return;
    VERIFYCORRECTPAGE(_STATE);
    if (rotation != 0) return ERRORMESSAGE(Msg::cannotEditRotatedText);

    const PAGE* page = GETPAGE();
    const Coord sectionTop = page ? page->GETSECTIONYOFFSET(GETSECTION()) : 0;
    const Coord left = GETX() + margin;
    // The top of the box includes the section's offset on the page, while the click is made
    // relative to the text's own corner, so `clickY` has to be measured within the section.
    EditorSetup setup{.editedObject = this,
                      .text = text,
                      .box = {.left = left,
                              .top = sectionTop + GETY(),
                              .justifiedLeft = autoWidthP() ? left - x : left,
                              .width = GETWHOLEWIDTH(),
                              .height = FINDREGIONFORPLACEMENT().height()},
                      .clickX = clickX - left,
                      .clickY = clickY - GETY(),
                      .postFlag = isNew,
                      .textColor = textColor,
                      .selectAll = selectAll,
                      .insertReturnsToClick = true};
    adjustEditor(setup);
    // Holds on to the paragraph that the text has now, should `text` be replaced while the editor
    // starts. It is hidden only if the editor did start; `restoreText` makes it visible again on
    // undo.
    const Ref<MultiParagraph> edited = text;
    if (_STATE->STARTEDITOR(std::move(setup))) edited->visible = false;
}

bool TEXT::inEditP() const {
    return theEditor() && theEditor()->getEditedObject() == this;
}

// Swaps the new text in and parks the old one in `_UNDOEDITTEXT`. `HANDLEPOSTEDIT` has to follow,
// as it decides what becomes of that step.
bool TEXT::FINISHEDIT(Ref<MultiParagraph> newText) {
    markModified(*this);
    _UNDOEDITTEXT = makeOwned<UNDOEDITTEXT>(*this, std::exchange(text, std::move(newText)));
    if (superior) superior->updateSize(false);
    return true;
}

bool TEXT::HANDLEPOSTEDIT(bool cancelled, bool isNew) {
    // Taking the step out first leaves none behind for the next edit, whichever branch follows.
    Owned<UNDOEDITTEXT> edit = std::move(_UNDOEDITTEXT);
    const bool empty = text->emptyStringP();
    // A new text that was cancelled or left empty disappears together with its undo item, and the
    // false result tells the caller so.
    if (isNew && (cancelled || empty)) {
        withdraw();
        return false;
    }
    if (FormView* view = GETFORMSTATE(); view && empty && cutableP()) {
        // What is cut has its characters again, for Undo to bring them back.
        if (edit) edit->doUndo();
        view->SELECTOBJECT(false, *this, true);
        HANDLECUT(nullptr, false);
    } else if (edit) {
        ADDUNDO(std::move(edit));
        if (FIELDNAMEP()) layOutField();
    }
    return true;
}

void TEXT::withdraw() {
    if (Form* form = GETFORM()) form->DELETELASTUNDOITEM();
    if (auto* section = as<SECTION>(superior)) section->REMOVEGRAPHIC(*this);
}

void TEXT::layOutField() {
    FORMFIELD* field = GETFIELD();
    if (!field) return;
    // The first repaint covers the area the field had, the second the area it has after the new
    // layout.
    field->REPAINT();
    field->UPDATEINTERNALSIZE();
    field->REPAINT();
}

// With `record` false only the paragraph changes: there is no undo copy, no modified mark, no
// repaint and no new layout.
void TEXT::SETFONTPARAMETER(SimpleWindow& window, const FontProcedure& change, bool record) {
    if (!text) return;
    if (record) {
        // The copy has to be taken before the font is changed below.
        RECORDSETFONTPARAMETERUNDO(*this);
        markModified(*this);
        REPAINT();
    }
    text->setFontParameter({window, x + margin, y, GETWHOLEWIDTH()}, change, {}, text->endString());
    if (!record) return;
    if (FIELDNAMEP() || typeId() == type::inputField) layOutField();
    SETSELECTEDFONT();
    REPAINT();
}

void TEXT::SETTEXTJUSTIFY(Justification justification) {
    if (!text) return;
    RECORDSETFONTPARAMETERUNDO(*this);
    REPAINT();
    if (!_DISABLEREPAINTP) markModified(*this);
    text->setTextJustify(justification);
    if (FIELDNAMEP()) GETFIELD()->UPDATEPLACEMENT(justification);
    REPAINT();
}

// Neither records an undo step nor marks the form modified, because `UNDOROTATETEXT::doUndo` turns
// texts back through it too; `HANDLETEXTROTATION` does both itself.
void TEXT::SETROTATION(uint16_t steps) {
    REPAINT();
    rotation = steps;
    REPAINT();
}

void TEXT::SETSELECTEDFONT() const {
    if (!text) return;
    // When no font is found the font menu stays as it was. For an input field no rotation is
    // checked.
    if (const Font* font = text->getFontAt(false, {})) SETUPFONTMENU(font);
    SETJUSTIFICATIONMENU(text->getJustificationAt({}));
    UPDATEROTATIONMENU(rotation, typeId() != type::inputField);
}

void TEXT::selectObject() {
    RECT::selectObject();
    SETSELECTEDFONT();
}

}  // namespace vireo
