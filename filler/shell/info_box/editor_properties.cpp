/*
 * Reads and changes the justification, font, color and indents of the text in edit. Each function
 * tries the kinds of property in turn and answers false when none fits.
 */
#include "filler/shell/info_box/editor_properties.h"

#include "fcore/text/editor/editor.h"
#include "fcore/text/rich/paragraph.h"
#include "filler/document/graphics/graphic.h"
#include "filler/document/host/form_view.h"
#include "filler/document/properties/palette.h"
#include "filler/document/properties/property_ids.h"
#include "filler/document/properties/property_values.h"

namespace vireo {
namespace {

Indentation indentsAtCaret(const Editor& editor) {
    const Paragraph* paragraph = editor.getText().getParagraphForCursor(editor.getCursor().line);
    // Without a paragraph at the caret, default indents stand in, so both operations have a value
    // to start from.
    return paragraph ? paragraph->getIndentation() : Indentation{};
}

}  // namespace

bool HANDLEGETPROPERTY(const Editor& editor, Property& property) {
    if (property.id == property::justification) {
        return giveJustification(property, editor.getText().getJustificationAt(editor.getCursor()));
    }
    // The indents are tried only when the property is no font property.
    return giveFontProperty(property, Font::orSystem(editor.getCurrentFont())) ||
           giveIndent(property, indentsAtCaret(editor));
}

// The editor works on a copy of the object's text, so the justification and the colour must reach it too.
bool HANDLESETPROPERTY(Editor& editor, FormView& view, Property& property) {
    if (const FontProcedure change = fontChangeFor(property)) {
        editor.setFontParameter(change);
    } else if (property.id == property::justification) {
        view.justifyEdit(justificationFor(property));
    } else if (property.id == property::textColor) {
        const Color color = GETCOLORFROMPALETTE(property.number);
        // When the edited object is no GRAPHIC, only the editor takes the color.
        if (auto* edited = as<GRAPHIC>(editor.getEditedObject())) edited->setTextColor(color, true);
        editor.setTextColor(color);
    } else {
        // The answer comes from takeIndent, and the editor changes only if that calls back with
        // new indents.
        return takeIndent(property, indentsAtCaret(editor),
                          [&](Indentation indents) { editor.setIndentation(indents); });
    }
    return true;
}

}  // namespace vireo
