/*
 * Records the design of a form as a list of steps and replays them to make the form. Most calls
 * store a function with copies of its arguments; build() runs these in order on a new Workbench,
 * bytes() turns the result into a file image, and write() saves it. Errors in a design, such as a
 * picture without pixels or a link to an unknown field, therefore show up at build time and not at
 * the call that caused them.
 */
#include "samples/template_builder.h"

#include <stdexcept>

#include "fcore/text/drawing/vf_bitmap.h"
#include "filler/document/fields/text.h"
#include "filler/document/graphics/action_button.h"
#include "filler/document/graphics/bitmap_graphic.h"
#include "filler/document/graphics/line.h"
#include "platform/system/files.h"
#include "samples/link_design.h"
#include "samples/route_design.h"
#include "samples/workbench.h"

namespace vireo::samples {

Template& Template::then(std::function<void(Workbench&)> step) {
    steps.push_back(std::move(step));
    return *this;
}

Template& Template::description(std::string text) {
    return with([=](Form& form) { form.description = text; });
}

Template& Template::password(std::string text) {
    return with([=](Form& form) { form.SETPASSWORD(text); });
}

Template& Template::page() {
    return then(&Workbench::startPage);
}

Template& Template::field(std::string fieldName, Field design) {
    return then([=](Workbench& bench) { bench.addField(fieldName, design); });
}

Template& Template::table(std::string tableName, Table design) {
    return then([=](Workbench& bench) { bench.addTable(tableName, design); });
}

Template& Template::button(std::string buttonName, std::string caption, std::string body, std::optional<Box> box) {
    return then([=](Workbench& bench) {
        // Without a box, the workbench chooses the place for a button of 1400 by 300.
        const Box place = bench.placeFor(box, 1400, 300);
        Owned<ACTIONBUTTON> button = makeOwned<ACTIONBUTTON>();
        button->x = place.x;
        button->y = place.y;
        button->width = place.width;
        button->height = place.height;
        button->name = buttonName;
        button->label = bench.makeText(*button, caption, {}, Style::body);
        Workbench::addScript(bench.add(std::move(button)), 0, "Source AS BUTTON", body);
    });
}

Template& Template::label(std::string text, Box box, Style style, bool alignRight) {
    return then([=](Workbench& bench) {
        TEXT& label = bench.add(bench.makeText(bench.section(), text, bench.placeFor(box, 0, 0), style, alignRight));
        SimpleWindow surface = measuringSurface(label);
        // Wrapping needs a surface to measure the text on. A box without width leaves the text
        // with the line breaks it came with.
        if (box.width > 0) label.text->rewrapAll(surface, box.width);
    });
}

Template& Template::panel(Box box, platform::Color color) {
    return then([=](Workbench& bench) {
        RECT& panel = bench.add(makeOwned<RECT>(nullptr, box.x, box.y, box.width, box.height));
        // No outline, so that a thin bar such as the one in the letterhead shows its fill alone.
        panel.penColor = noColor;
        panel.fillColor = color;
    });
}

Template& Template::line(Box box, platform::Color color) {
    return then([=](Workbench& bench) {
        // The box gives the two ends of the line, from its top left to its bottom right corner; a
        // height of 0 makes it horizontal.
        bench.add(makeOwned<LINE>(nullptr, box.x, box.y, box.x + box.width, box.y + box.height)).penColor = color;
    });
}

Template& Template::picture(platform::Image image, Box box) {
    return then([=](Workbench& bench) {
        Owned<BITMAPGRAPHIC> graphic = makeOwned<BITMAPGRAPHIC>();
        // The form's list and the graphic refer to the same bitmap.
        graphic->bitmap = bench.form().bitmaps.emplace_back(makeRef<VFBitmap>());
        if (!graphic->bitmap->readBMPFromHBITMAP(image)) throw std::runtime_error("A picture has no pixels");
        graphic->x = box.x;
        graphic->y = box.y;
        graphic->width = graphic->fullWidth = box.width;
        graphic->height = graphic->fullHeight = box.height;
        bench.add(std::move(graphic));
    });
}

Template& Template::graphic(std::function<Owned<GRAPHIC>(Form&)> make) {
    return then([=](Workbench& bench) { bench.add(make(bench.form())); });
}

Template& Template::script(FormScript kind, std::string body) {
    return then([=](Workbench& bench) {
        Workbench::addScript(bench.form(), static_cast<int8_t>(kind), "Source AS FORM", body);
        if (kind == FormScript::declarations && !body.empty()) {
            // Replaces the text of the script just added with the body alone, which relies on
            // addScript putting it at the end of the list.
            bench.form().scripts.back()->text = makeRef<MultiParagraph>(body);
        }
    });
}

Template& Template::procedures(std::string source) {
    return then([=](Workbench& bench) {
        Script& script = *bench.form().moduleScripts.emplace_back(makeOwned<Script>());
        script.text = makeRef<MultiParagraph>(source);
        // The name is worked out from the script, so the text has to be set first.
        script.recalculateScriptName();
    });
}

Template& Template::menuItem(std::string popup, std::string itemName, std::string caption, std::string body) {
    return then([=](Workbench& bench) { bench.addMenuItem(popup, itemName, caption, body); });
}

Template& Template::menuCommand(std::string popup, std::string caption, int command) {
    return then([=](Workbench& bench) { bench.addMenuCommand(popup, caption, command); });
}

Template& Template::link(const Link& design) {
    // Goes through with(), because addTo looks its fields up by name. The design is copied, so the
    // caller's Link may be a temporary.
    return with([design](Form& form) { design.addTo(form); });
}

Template& Template::route(const Route& design) {
    // A form has one route: a second call replaces the first.
    return with([=](Form& form) { form.route = design.build(form); });
}

Template& Template::with(std::function<void(Form&)> change) {
    // Hands the change to later() instead of making it at its place among the steps. It refers to
    // the workbench and to the function stored in the step, and both last until build() returns.
    return then([=](Workbench& bench) { bench.later([&] { change(bench.form()); }); });
}

Owned<Form> Template::build() const {
    // Each build starts from an empty workbench, and the steps themselves stay in the template.
    Workbench bench(formName);
    for (const auto& step : steps) step(bench);
    return bench.finish();
}

std::string Template::bytes() const {
    std::optional<std::string> image = build()->fileImage();
    // fileImage() gives no value when the form cannot be stored, and the name tells which template
    // it was.
    if (!image) throw std::runtime_error("The template " + formName + " does not fit the file format");
    return std::move(*image);
}

platform::Path Template::write(const platform::Path& file) const {
    // The bytes are made before writeFile is called, so a template that fails to build leaves an
    // existing file as it was.
    if (!platform::writeFile(file, bytes())) throw std::runtime_error("Cannot write " + file.native());
    return file;
}

}  // namespace vireo::samples
