// Writes the first inputs of the targets form_template and filled_form into fuzz/inputs. Run it when form files learn
// to hold something new.

#include <stdexcept>

#include "fcore/object/file/records.h"
#include "fcore/text/rich/multi_paragraph.h"
#include "filler/connect/database/sample_database.h"
#include "filler/connect/dde/dde_link.h"
#include "filler/connect/routing/route.h"
#include "filler/connect/routing/tracking_info.h"
#include "filler/connect/routing/tracking_schema.h"
#include "filler/document/fields/form_field.h"
#include "filler/document/fields/text.h"
#include "filler/document/form/activation.h"
#include "filler/document/form/constructors.h"
#include "filler/document/form/form.h"
#include "filler/document/form/form_files.h"
#include "filler/document/form/ribbon.h"
#include "filler/document/host/commands.h"
#include "filler/document/tables/table.h"
#include "platform/system/files.h"
#include "samples/link_design.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/specimens/every_class.h"
#include "tests/support/specimens/old_forms.h"

namespace {

using namespace vireo;
using platform::Path;

const Path templates(test::sourcePath("fuzz/inputs/form_template"));
const Path filledForms(test::sourcePath("fuzz/inputs/filled_form"));

// Throws, so that a failed write ends the program instead of leaving an incomplete set of inputs
// unnoticed.
void write(const Path& file, std::string_view bytes) {
    if (!platform::writeFile(file, bytes)) throw std::runtime_error("Cannot write " + file.native());
}

void writeOldForms() {
    // One of each layout that differs from its neighbours in more than a byte or two.
    for (const int version : {1, 4, 7, test::lastOldVersion}) {
        const std::string name = "old" + std::to_string(version);
        write(templates / (name + ".VTM"), test::oldTemplate(version));
        // The filled form is given the name of its own template: old4.VFM refers to old4.VTM,
        // written just before.
        write(filledForms / (name + ".VFM"), test::oldFilledForm(version, name + ".VTM"));
    }
}

/// Writes the template, and makes a form from it that finds it along the search path.
Owned<Form> newForm(const samples::Template& design, const std::string& name) {
    // The template must be on disk first, for the form is made from its bare name, which is looked
    // up along the path set in main.
    design.write(templates / name);
    return makeFilledForm(Path(name));
}

void writeEveryClass() {
    const Owned<Form> form = newForm(test::everyClass(), "every_class.VTM");
    test::fillWithEverything(*form);
    // One form is saved three times in different states: without its template, with it, and with a
    // password. Each setting stays on the form until it is changed, so the order of these steps
    // decides what each file holds.
    write(filledForms / "every_class.VFM", form->fileImage().value());
    form->includeTemplate = true;
    write(filledForms / "with_template.VFM", form->fileImage().value());

    // Put back so that the protected file does not carry the template as well.
    form->includeTemplate = false;
    form->SETPASSWORD("secret");
    write(filledForms / "protected.VFM", form->fileImage().value());
    // Only the template file is wanted here, so no form is made from it.
    samples::Template("Protected").field("Text").password("secret").write(templates / "protected.VTM");
}

// Runs as a step of the design in writeConnections, so the tool bar and the route become part of
// the template and not just of the filled form.
void addToolBarAndRoute(Form& form) {
    form.toolBar.items.push_back(makeOwned<RIBBONITEMBITMAP>(command::save, "Save", 0));
    form.toolBar.items.push_back(makeOwned<RIBBONITEM>());
    Owned<ROUTE> route = makeOwned<ROUTE>();
    route->insertStop(0);
    // The second address names a role, and the role of that name is added in the next step; the
    // two names must agree.
    route->insertStop(1).addresses = {{"ann@example.com"}, {"Manager", true}};
    route->roles.push_back(makeOwned<ROLE>("Manager"));
    route->trackingSchema = makeOwned<TRACKINGSCHEMA>();
    route->trackingSchema->fieldIds = {1};
    // The route is complete before the form takes over its ownership; `route` is empty afterwards.
    form.route = std::move(route);
}

void writeConnections() {
    using namespace samples;
    const std::string database(sampleDataSource);
    // The first link fills single fields, the second starts at a cell of the table and covers two
    // rows, as many as the table has. Each link refers to fields by name, so renaming a field here
    // means changing its link too.
    const Template design =
        Template("Connected")
            .field("Code", text())
            .field("Company", pickedFrom(comboBox({}), database, "suppliers", "company", {"company"}))
            .table("T", {.columns = {{"Item", text()}}, .rows = 2, .scrollBar = true})
            .link(Link(database, "suppliers").key("code", "Code").column("company", "Company").lookUpOnly())
            .link(Link(database, "items").key("code", "T_A2").rows(2).lookUpOnly())
            .menuItem("&Tools", "Check", "&Check", "Beep")
            .with(addToolBarAndRoute);
    const Owned<Form> form = newForm(design, "connected.VTM");
    // A copy, so that the form's own route can change apart from the one that came with the
    // template.
    form->formRoute = form->route->copyObject();
    form->routeStop = 1;
    // This and the DDE link are added after newForm has written the template, so they appear in
    // connected.VFM only.
    form->trackingEvents.push_back(makeOwned<TRACKINGINFO>(TRACKINGACTION::saved));
    form->ddeLinks.push_back(makeOwned<DDELINK>(*form->GETFIELD("Code"), LinkSource{"Sheet", "Prices", "A1"}));
    write(filledForms / "connected.VFM", form->fileImage().value());
}

/// Two paragraphs, the first with runs and a layout of its own.
template <class Text = MultiParagraph>
Ref<MultiParagraph> formattedText() {
    Owned<Font> font = makeOwned<Font>();
    font->setName("Courier New");
    font->setSize(14);
    font->setWidth(80);
    font->setLeading(160);
    font->setUnderline(true);
    FontString::Runs runs;
    // Counted from 0, position 4 is the start of "two" and 8 that of "three". The underlined font
    // thus covers "two" and the tab, and the second run goes back to a default font. Changing the
    // text below means moving these positions.
    runs.push_back(makeOwned<FontPosition>(4, std::move(font)));
    runs.push_back(makeOwned<FontPosition>(8, makeOwned<Font>()));

    // The template argument decides how the text is written to a file, since TextInRecords
    // overrides newwrite; callers get a MultiParagraph either way.
    const Ref<MultiParagraph> text = makeRef<Text>();
    text->paragraphs.push_back(
        makeOwned<Paragraph>(makeOwned<FontString>("one two\tthree four", makeOwned<Font>(), std::move(runs)),
                             ParagraphInfo{Justification::full, {100, 50, 200}}));
    text->paragraphs.push_back(makeOwned<Paragraph>("five", makeOwned<Font>()));
    return text;
}

/// Text with a record for each paragraph, line and font, which is read but never written by the filler.
struct TextInRecords : MultiParagraph {
    static constexpr Tag paragraphRecords = 744;
    // Replaces the usual way of writing, so that files in this layout can be made for the reader
    // to be tried on.
    void newwrite(File& file, uddword) const override { writeListAttrib(file, paragraphRecords, paragraphs); }
};

void writeFormatsAndRows() {
    using namespace samples;
    // The graphic brings the text in records into the template, while Notes later gets the same
    // text in the ordinary layout in the filled form. Both ways of reading formatted text are thus
    // covered by one pair of files.
    const Template design =
        Template("Formats")
            .field("Notes", text().multiLine())
            .field("Code", pattern("99-AA").title(""))
            .field("Price", money(0, 100).title(""))
            .field("Agreed", yesNo().title(""))
            .field("List", listBox({"b", "a"}).sorted().title(""))
            .table("T", {.columns = {{"Sum", decimal(2)}}, .grows = true, .columnTotals = true, .rowTotals = true})
            .graphic([](Form&) { return makeOwned<TEXT>(nullptr, formattedText<TextInRecords>(), 9, 9, 900, 900); });
    const Owned<Form> form = newForm(design, "formats.VTM");
    // GETFIELD finds the fields by the names given in the design above, and the result is used at
    // once, so the two must be kept in step.
    form->GETFIELD("Notes")->loadValue(formattedText());
    form->GETFIELD("Price")->loadValue(makeRef<MultiParagraph>("12.50"));
    form->GETFIELD("List")->loadValue(makeRef<MultiParagraph>("a"));
    // Done before the form is saved, so that the file holds a table that has grown beyond its
    // template.
    forEachTable(*form, [](TABLE& table) { table.ADDNEWROW(); });
    form->GETFIELD("T_A2")->loadValue(makeRef<MultiParagraph>("1.5"));
    write(filledForms / "formats.VFM", form->fileImage().value());
}

}  // namespace

int main() {
    // Made first and so destroyed last; whatever the filler leaves in its home goes into this
    // folder and not among the inputs.
    const test::ScratchFolder home;
    test::moveInto(home);
    // The constructors and the search path must be in place before the first newForm, which reads
    // back by name the template it has just written. The four writers below use different file
    // names, so none overwrites the files of another.
    REGISTERCONSTRUCTORS();
    _FORMSEARCHPATH = templates.stored();
    writeOldForms();
    writeEveryClass();
    writeConnections();
    writeFormatsAndRows();
}
