/*
 * Writes and reads what a filled form holds beyond its template, as one attribute with further
 * attributes nested in it. For the current layout READVALUESEND hands the form to a ValuesReader,
 * which stores most values as it meets them but keeps the signatures aside. After the walk it
 * finishes the added rows and then adopts the signatures, giving each covered field the bytes of
 * its record as they stood in the file. The form must already hold its template, since values find
 * their fields by id and execution sections their pages by position.
 */
#include "filler/document/form/form_values.h"

#include <unordered_map>

#include "fcore/object/core/scoped.h"
#include "fcore/object/file/records.h"
#include "fcore/object/settings/international.h"
#include "fcore/text/drawing/vf_bitmap.h"
#include "fcore/text/rich/multi_paragraph.h"
#include "filler/document/fields/form_field.h"
#include "filler/document/form/comment_page.h"
#include "filler/document/form/form.h"
#include "filler/document/form/form_globals.h"
#include "filler/document/form/page.h"
#include "filler/document/form/section.h"
#include "filler/document/signing/field_signature.h"
#include "filler/document/tables/table_values.h"

namespace vireo {

namespace tag {
constexpr Tag trackingEvents = 551;
constexpr Tag routeStop = 1120;
constexpr Tag addedBitmaps = 1122;
constexpr Tag executionSections = 1123;
constexpr Tag ddeLinks = 1124;
constexpr Tag formRoute = 1125;
constexpr Tag signatures = 1126;
constexpr Tag values = 1168;
}  // namespace tag

namespace {

class ValuesReader {
public:
    ValuesReader(Form& form, File& file) : form(form), file(file) {}

    // A failure during the walk ends the reading before the added rows are finished and the
    // signatures adopted; what was already stored in the form stays there.
    void read() {
        if (file.read<Tag>() != tag::values) return file.fail();
        file.walkAttribs(file.getAttribLength(), [this](Tag tag) { readValueAttrib(tag); });
        if (file.failed()) return;
        addedRows.finish(form);
        adoptSignatures();
    }

private:
    void readValueAttrib(Tag tag) {
        switch (tag) {
        case tag::routeStop: form.routeStop = file.read<int16_t>(); break;
        case tag::trackingEvents: form.trackingEvents = readListOfType<type::trackingInfo>(file); break;
        case tag::formRoute: form.formRoute = newreadObject(file, hasTypeId<type::route>); break;
        // NEWWRITEVALUESEND writes the added rows ahead of the field values, so they have been
        // read when fieldFor looks up an id.
        case tag::addedRows: addedRows.read(form, file); break;
        case tag::fieldValue: readFieldValue(); break;
        case tag::commentPage: NEWREADCOMMENTPAGE(form, file); break;
        case tag::addedBitmaps: form.addedBitmaps = readList<VFBitmap>(file); break;
        case tag::executionSections: readExecutionSections(); break;
        case tag::ddeLinks: form.ddeLinks = readListOfType<type::ddeLink>(file); break;
        case tag::signatures: signatures = readList<FIELDSIGNATURE>(file); break;
        default: break;
        }
    }

    void readFieldValue() {
        const auto id = file.read<uint16_t>();
        // Has to be taken before readRecord moves the position. It starts behind the two bytes of
        // the id: if the id is at 100, the record is at 102.
        const std::string_view record = std::string_view(file.contents()).substr(file.position(), file.bytesLeft());
        const Ref<MultiParagraph> text = readRecord<MultiParagraph>(file);
        FORMFIELD* field = addedRows.fieldFor(form, id);
        // A comment field may have got the id of a field that the template no longer has.
        if (file.failed() || !field || field->GETPAGE()->commentPage) return;
        field->loadValue(text);
        records[field] = record;
    }

    void readExecutionSections() {
        std::vector<Owned<SECTION>> sections = readListWithNulls<SECTION>(file);
        // A null entry stands for a page without a section and keeps the later ones in step. With
        // three sections and two pages the third is dropped.
        for (size_t i = 0; i < std::min(sections.size(), form.pages.size()); ++i) {
            if (sections[i] && anyFieldsP(sections[i]->graphics)) return file.fail();
            PAGE& page = *form.pages[i];
            page.executionSection = std::move(sections[i]);
            if (page.executionSection) page.executionSection->superior = &page;
        }
    }

    /// The signatures come last, whatever the order in the file, so that they lock no field before it has its value.
    void adoptSignatures() {
        form.signatures = std::move(signatures);
        for (const Owned<FIELDSIGNATURE>& signature : form.signatures) {
            // A covered field that had no record in the file gets an empty view, which operator[]
            // adds.
            for (FORMFIELD* covered : signature->coveredFields(form)) covered->keptValueBytes = records[covered];
        }
    }

    Form& form;
    File& file;
    AddedRowsReader addedRows;
    // Views into the file's contents, not copies, so they hold only as long as those contents do.
    std::unordered_map<const FORMFIELD*, std::string_view> records;
    std::vector<Owned<FIELDSIGNATURE>> signatures;
};

}  // namespace

void NEWWRITEVALUESEND(const Form& form, File& file) {
    const ValueSettingsScope notation(form.valueSettings ? &*form.valueSettings : nullptr);
    file.writeAttrib(tag::values, [&] {
        file.writeNumberAttrib<int16_t>(tag::routeStop, form.routeStop);
        if (!form.trackingEvents.empty()) writeListAttrib(file, tag::trackingEvents, form.trackingEvents);
        if (form.formRoute) newwriteObject(file, tag::formRoute, form.formRoute.get());
        writeAddedRows(form, file);
        for (const Owned<PAGE>& page : form.pages) page->newwriteValues(file);
        writeListAttrib(file, tag::addedBitmaps, form.addedBitmaps);
        file.writeAttrib(tag::executionSections, [&] {
            // One entry follows for each page, null ones included, because readExecutionSections
            // pairs them by index.
            file.write<uint16_t>(form.pages.size());
            for (const Owned<PAGE>& page : form.pages) newwriteObject(file, page->executionSection.get());
        });
        writeListAttrib(file, tag::ddeLinks, form.ddeLinks);
        if (!form.signatures.empty()) writeListAttrib(file, tag::signatures, form.signatures);
    });
}

bool READVALUESEND(Form& form, File& file) {
    const Scoped formBeingRead(_FORMBEINGREAD, &form);
    const Scoped readingValues(_READINGFORMVALUES, true);
    if (savedVersion().oldLayout()) {
        OLDREADVALUESEND(form, file);
    } else {
        ValuesReader(form, file).read();
    }
    // Both branches report damage through the file alone, so one test serves them both.
    return !file.failed();
}

}  // namespace vireo
