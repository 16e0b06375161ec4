/*
 * Fills the registry that maps type ids to constructors, so that objects can be made from the ids
 * found in a form file. Classes named here go in through one template, while tool bars, the
 * database, routing and DDE register their own. At the end the font code of the shared library is
 * given the functions that look up the form's fonts and styles.
 */
#include "filler/document/form/constructors.h"

#include "fcore/object/core/registry.h"
#include "fcore/text/drawing/vf_bitmap.h"
#include "fcore/text/drawing/vf_point.h"
#include "filler/document/fields/input_field.h"
#include "filler/document/fields/selection_item.h"
#include "filler/document/form/form.h"
#include "filler/document/form/form_fonts.h"
#include "filler/document/form/page.h"
#include "filler/document/form/ribbon_item.h"
#include "filler/document/form/section.h"
#include "filler/document/graphics/action_button.h"
#include "filler/document/graphics/bitmap_graphic.h"
#include "filler/document/graphics/ellipse.h"
#include "filler/document/graphics/guide.h"
#include "filler/document/graphics/line.h"
#include "filler/document/graphics/polygon.h"
#include "filler/document/graphics/popup_note.h"
#include "filler/document/host/database.h"
#include "filler/document/host/dde.h"
#include "filler/document/signing/field_signature.h"
#include "filler/document/signing/signature_restrict.h"
#include "filler/document/tables/table.h"

namespace vireo {
namespace {

// Registers the classes from left to right, each under its `classTypeId`. Each needs an id of its
// own and its full definition included above, because `construct` is instantiated for it.
template <class... Classes>
void registerClasses() {
    (registerConstructor(construct<Classes>, Classes::classTypeId), ...);
}

}  // namespace

void REGISTERCONSTRUCTORS() {
    registerValueConstructors();
    registerClasses<Form, PAGE, SECTION, MENUITEM, FIELDSIGNATURE, SIGNATURERESTRICT>();
    registerClasses<RECT, VFELLIPSE, LINE, VFPOLYGON, CURVE, GUIDE, BITMAPGRAPHIC, ACTIONBUTTON, POPUPNOTE>();
    registerClasses<VFBitmap, VFPoint>();
    registerClasses<TEXT, FORMFIELD, INPUTFIELD, RADIOBUTTON, CHECKBOX>();
    registerClasses<TABLE, TABLEROW, TABLECOLUMN, TABLEFIELD>();
    registerToolBarConstructors();
    registerDatabaseConstructors();
    registerRoutingConstructors();
    registerDdeConstructors();

    setFontProcs(GETFORMFONTSTYLE, VERIFYFONTNAME);
    setFontStyleCopyProc(GETCURRENTFORMFONTSTYLE);
}

}  // namespace vireo
