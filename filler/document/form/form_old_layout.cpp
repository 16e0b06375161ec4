// Templates and filled forms of version 0.9 and older, in which everything has its fixed place and no tag.

#include "fcore/object/file/records.h"
#include "fcore/object/strings/string.h"
#include "fcore/text/drawing/vf_bitmap.h"
#include "fcore/text/font/font_style.h"
#include "fcore/text/rich/multi_paragraph.h"
#include "filler/document/fields/form_field.h"
#include "filler/document/form/comment_page.h"
#include "filler/document/form/form.h"
#include "filler/document/form/form_globals.h"
#include "filler/document/form/form_values.h"
#include "filler/document/form/page.h"
#include "filler/document/host/database.h"
#include "filler/document/host/dde.h"
#include "filler/document/tables/table_values.h"

namespace vireo {
namespace {

/// Runs `readData` on the data of an attribute of any tag, if the presence byte says that one follows.
template <class ReadData>
void readOptionalAttrib(File& file, ReadData readData) {
    if (!file.read<uint8_t>()) return;
    // The tag is stepped over unread: the place in the file already tells which attribute this is.
    file.skip(sizeof(Tag));
    const File::Extent data(file, file.getAttribLength());
    readData();
}

std::vector<Ref<FontStyle>> readOldStyles(File& file) {
    std::vector<Ref<FontStyle>> styles;
    // The count comes from the file, so the failure test keeps a damaged count from adding styles
    // long after the data has run out.
    for (size_t count = file.readCount(); count > 0 && !file.failed(); --count) {
        styles.emplace_back(makeRef<FontStyle>())->readStyle(file);
    }
    return styles;
}

// Reads numbered entries until a 0. The two highest numbers mark a comment page and table values,
// and every other number is looked up as a field.
void readOldEntries(Form& form, File& file) {
    constexpr uint16_t commentPageEntry = 0xFFFF;
    constexpr uint16_t tableEntry = 0xFFFE;
    // A failed file gives 0, which ends the entries.
    while (const auto entry = file.read<uint16_t>()) {
        if (entry == commentPageEntry) {
            READCOMMENTPAGE(form, file);
        } else if (entry == tableEntry) {
            READTABLEVALUES(form, file);
        } else {
            const Ref<MultiParagraph> text = makeRef<MultiParagraph>();
            text->readValues(file);
            // The text is read before the field is looked up, so an entry whose field is not found
            // is still consumed and the next number is read from the right place. A value cut
            // short by a failed read is not loaded.
            if (FORMFIELD* field = form.GETFIELD(entry); field && !file.failed()) field->loadValue(text);
        }
    }
}

}  // namespace

// Every read here moves the file on, so the statements must keep the order of the file, and data
// that is not wanted must still be read or skipped. The form must be the one that Reading has
// registered.
void Form::read(File& file) {
    if (_FORMBEINGREAD != this) return file.fail();
    const SavedVersion version = savedVersion();

    helpFile = file.readOptionalString().value_or("");
    file.skip(sizeof(uint32_t));
    // Filled before the pages are read further down. Reading clears this shared geometry for each
    // form and puts the previous one back afterwards.
    _OLDPAGE.width = file.readCoord();
    _OLDPAGE.height = file.readCoord();
    _OLDPAGE.readMargins(file);
    measurement = static_cast<CoordinateSystem>(file.read<uint8_t>());
    setOptionBits(file.read<uint16_t>());
    verticalLeadingGrid = file.readCoord();
    const auto sheet = file.read<uint8_t>();
    // One byte packs three values: bit 6 is the print orientation, bits 2 to 4 the page size and
    // bit 0 portrait. For example, 0x45 gives orientation 1, page size 1 and portrait 1.
    printOrientation = sheet >> 6 & 1;
    _OLDPAGE.pageSize = static_cast<PageSize>(sheet >> 2 & 7);
    _OLDPAGE.portrait = sheet & 1;
    formLong = file.read<uint32_t>();
    file.skip(2 * sizeof(uint16_t));
    for (int32_t& number : longTable) number = file.read<int32_t>();

    adoptStyles(file, readOldStyles(file));
    bitmaps = readUntypedList<VFBitmap>(file);
    adoptPages(file, readUntypedList<PAGE>(file));
    otherPages = readUntypedList<PAGE>(file);
    if (version.upTo(7)) {
        readOldScripts(file);
    } else {
        moduleScripts = readOldList<Script>(file);
    }
    if (!version.upTo(5)) {
        for (const Owned<String>& library : readOldListObject<String>(file)) {
            scriptLibraries.push_back(library->getChars());
        }
    }
    // Up to this version a list of objects stands where the query comes later. It is read and
    // dropped only to reach what follows.
    if (version.upTo(3)) {
        readOldList<Object>(file);
    } else {
        readOptionalAttrib(file, [&] { dbQuery = readOldQuery(file); });
    }
    MENUTOOLOBJECT::read(file);
    for (Coord& thickness : lineThicknesses) thickness = file.readCoord();
    if (!version.upTo(0)) route = readObject(file, hasTypeId<type::route>);
    if (!version.upTo(7)) ScriptableObject::read(file);
    // A form whose reading failed is left incomplete; the caller tests the file and refuses it.
    if (!file.failed()) completeTemplate();
}

// The scripts have no marker of their kind, so the order of these calls alone decides which script
// is which.
void Form::readOldScripts(File& file) {
    const auto readScript = [&](FormScript kind, std::string_view ownName) {
        Owned<Script> script = readOldRecord<Script>(file);
        if (!script) return;
        // Only the general name gives way to the script's own; a name that differs from it is
        // kept. The declarations script passes an empty name and so keeps whatever it has.
        if (script->name == "Form Script" && !ownName.empty()) script->setName(ownName);
        script->kind = static_cast<int8_t>(kind);
        script->owner = this;
        addScriptToScripts(scripts, std::move(script));
    };
    // Read only to get past it; the result is dropped.
    readOldList<Object>(file);
    readScript(FormScript::newForm, "NewFormScript");
    readScript(FormScript::open, "OpenFormScript");
    readScript(FormScript::close, "CloseFormScript");
    moduleScripts = readOldList<Script>(file);
    readScript(FormScript::declarations, {});
}

void OLDREADVALUESEND(Form& form, File& file) {
    const SavedVersion version = savedVersion();
    if (!version.upTo(0)) form.routeStop = file.read<int16_t>();
    if (!version.upTo(4)) {
        readOptionalAttrib(file, [&] { form.trackingEvents = readListOfType<type::trackingInfo>(file); });
    }
    readOldEntries(form, file);
    form.addedBitmaps = readUntypedList<VFBitmap>(file);
    // Each page takes up reading where the one before it stopped, so the template's pages must
    // already be loaded and in their order.
    for (const Owned<PAGE>& page : form.pages) page->READEXECUTIONGRAPHICS(file);
    for (size_t count = file.readCount(); count > 0 && !file.failed(); --count) {
        // A link that comes back null is left out but still uses up one of the count.
        if (Owned<Object> link = readOldDdeLink(file)) form.ddeLinks.push_back(std::move(link));
    }
}

}  // namespace vireo
