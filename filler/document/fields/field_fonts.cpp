/*
 * Builds a text in a style looked up by name in the graphic's form or, when it has none, in the
 * current form; without either, the font is made from a null style.
 */
#include "filler/document/fields/field_fonts.h"

#include "fcore/text/font/font_style.h"
#include "filler/document/form/form.h"
#include "filler/document/form/form_globals.h"

namespace vireo {

Ref<MultiParagraph> textInStyle(const GRAPHIC& graphic, Msg styleName, std::string_view characters) {
    const Form* form = graphic.GETFORM();
    if (!form) form = currentForm();
    FontStyle* style = form ? form->GETSTYLE(LOADRCSTRING(styleName)) : nullptr;
    return makeRef<MultiParagraph>(characters, makeOwned<Font>(style));
}

}  // namespace vireo
