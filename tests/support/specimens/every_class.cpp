/*
 * Builds a template with fields, a table, a button, graphics, scripts and menu parts, and fills a
 * form made from it. The template is described with the builder, and a callback then sets on the
 * form itself what that chain leaves out. Filling looks fields up by the names given in the
 * template, so both functions must agree on them. It then adds a comment page, graphics, a bitmap
 * and a signature.
 */
#include "tests/support/specimens/every_class.h"

#include "fcore/text/drawing/vf_bitmap.h"
#include "fcore/text/rich/multi_paragraph.h"
#include "filler/document/fields/form_field.h"
#include "filler/document/form/comment_page.h"
#include "filler/document/form/form.h"
#include "filler/document/form/page.h"
#include "filler/document/form/section.h"
#include "filler/document/graphics/bitmap_graphic.h"
#include "filler/document/graphics/ellipse.h"
#include "filler/document/graphics/guide.h"
#include "filler/document/graphics/polygon.h"
#include "filler/document/graphics/popup_note.h"
#include "filler/document/signing/field_signature.h"

namespace test {

using namespace vireo;
using namespace vireo::samples;

namespace {

platform::Image tinyPicture() {
    const Color pixels[] = {0x0000FF, 0x00FF00, 0xFF0000, 0};
    return platform::Image::fromPixels({2, 2}, pixels);
}

void addDesignersParts(Form& form) {
    form.helpFile = "fields.hlp";
    form.scriptLibraries = {"extras"};
    form.options.startMaximised = false;
    form.printOrientation = true;
    form.longTable[3] = -7;
    form.shortTriple = {1, -2, 3};
    form.moduleScripts.push_back(makeOwned<Script>("Helper", 0, "", "Beep", &form));
    // The list holds a pointer to the item, so this reference stays good even if the list grows.
    MENUITEM& item = *form.menuItems.emplace_back(makeOwned<MENUITEM>());
    item.caption = "&Tools";
    item.menuName = "Tools";
    PAGE& page = *form.GETPAGE(1);
    page.guides.push_back(makeOwned<GUIDE>());
    // The guide is put into the page's list directly, so its link back to the page is set by hand.
    page.guides.back()->superior = &page;
}

void enter(const Form& form, std::string_view name, std::string_view text) {
    // The result is used unchecked: the name must be one that the template has.
    FORMFIELD& field = *form.GETFIELD(name);
    // VERIFYINPUT turns the text into the value to store, so each field is filled through its own
    // check of the input.
    field.SETVALUE(field.VERIFYINPUT(*makeRef<MultiParagraph>(text)));
}

}  // namespace

Template everyClass() {
    // The polygon and the curve share these points. Their callbacks capture a copy, since this
    // local is gone once the function returns.
    const std::vector<Point> points = {{0, 0}, {90, 20}, {40, 70}};
    return Template("All")
        .field("Qty", integer(1, 9).byDefault("2").afterEdit("Beep"))
        .field("Due", date().title(""))
        .field("Kind", comboBox({"a", "b"}).title(""))
        .field("Tick", checkBoxes({"x"}).title(""))
        .field("Dot", radioButtons({"y"}).title(""))
        .field("Signed", signature({"Qty"}).title(""))
        .table("T", {.columns = {{"", integer()}}, .grows = true, .columnTotals = true})
        .button("Go", "Go", "Beep")
        .panel({0, 0, 10, 10}, 0x123456)
        .line({0, 0, 50, 60})
        .picture(tinyPicture(), {5, 5, 100, 100})
        .graphic([](Form&) { return makeOwned<VFELLIPSE>(nullptr, 1, 2, 30, 40); })
        .graphic([=](Form&) { return makeOwned<VFPOLYGON>(nullptr, 3, 4, points); })
        .graphic([=](Form&) { return makeOwned<CURVE>(nullptr, 5, 6, points); })
        .graphic([](Form&) { return makeOwned<POPUPNOTE>(); })
        .script(FormScript::open, "Beep")
        .with(addDesignersParts);
}

void fillWithEverything(Form& form) {
    form.otherName = "other";
    enter(form, "Qty", "3");
    enter(form, "Due", "3/7/1995");
    enter(form, "Tick", "x");
    enter(form, "T_A1", "4");
    MAKECOMMENTPAGE(form, form.GETPAGE(1), false).SETVALUE(makeRef<MultiParagraph>("one\ntwo"));

    SECTION& notes = form.GETPAGE(1)->GETSECTIONFORNEWGRAPHIC();
    notes.ADDGRAPHIC(makeOwned<RECT>(nullptr, 1, 2, 3, 4));
    // One bitmap is both listed with the form and shown by the graphic below.
    const Ref<VFBitmap> picture = makeRef<VFBitmap>();
    picture->readBMPFromHBITMAP(tinyPicture());
    form.ADDBITMAP(*picture);
    notes.ADDGRAPHIC(makeOwned<BITMAPGRAPHIC>(picture, nullptr, 7, 8));
    // The signature refers to its field by id, and its content is just the text "block".
    form.ADDSIGNATURE(makeOwned<FIELDSIGNATURE>(form.GETFIELD("Signed")->fieldId, "block"));
}

}  // namespace test
