// The record that is the body of a template, and the copying of all that it holds.

#include "fcore/object/core/scoped.h"
#include "fcore/object/file/records.h"
#include "fcore/text/drawing/vf_bitmap.h"
#include "fcore/text/font/font_style.h"
#include "filler/document/form/form.h"
#include "filler/document/form/form_globals.h"
#include "filler/document/form/page.h"
#include "filler/document/host/database.h"
#include "filler/document/host/object_clipboard.h"

namespace vireo {
namespace {

namespace tag {
// newwrite writes neither this tag nor the next; readAttrib still takes them, into the global
// _OLDPAGE and not into the form.
constexpr Tag oldPageSize = 514;
constexpr Tag oldPageMargins = 515;
constexpr Tag measurement = 516;
constexpr Tag verticalLeadingGrid = 517;
constexpr Tag formLong = 518;
constexpr Tag longTable = 519;
constexpr Tag lineThicknesses = 521;
constexpr Tag styles = 526;
constexpr Tag pages = 527;
constexpr Tag otherPages = 528;
constexpr Tag helpFile = 540;
constexpr Tag dbQuery = 541;
constexpr Tag moduleScripts = 546;
constexpr Tag bitmaps = 548;
constexpr Tag route = 550;
constexpr Tag scriptLibraries = 558;
constexpr Tag shortTriple = 559;
}  // namespace tag

/// From bit 1 of the flag word up.
constexpr bool FormOptions::*optionBits[] = {
    &FormOptions::spare,       &FormOptions::startMaximised, &FormOptions::writeQueriesOnSave, &FormOptions::saveToFile,
    &FormOptions::minimiseBox, &FormOptions::maximiseBox,    &FormOptions::sizingFrame,
};
// Bits 8 and 10 to 12 are read but not written: newwrite leaves them 0, and newread hands them to
// _OLDPAGE. Bits 1 to 7 belong to optionBits, so one more option there would run into this bit.
constexpr unsigned oldPortraitBit = 8;
constexpr unsigned oldPageSizeShift = 10;
constexpr unsigned oldPageSizeMask = 7;
constexpr unsigned printOrientationBit = 14;

// No count goes into the file. readAll reads as many numbers as its array holds, so the size and
// the element type of an array are part of the file format.
template <class T, size_t count>
void writeAll(File& file, const std::array<T, count>& numbers) {
    for (const T number : numbers) file.write<T>(number);
}

template <class T, size_t count>
void readAll(File& file, std::array<T, count>& numbers) {
    for (T& number : numbers) number = file.read<T>();
}

// Keeps the order and gives each object a copy of its own. A copy may still point at the old form,
// as PAGE's copy constructor keeps its form pointer, so the caller has to set the owner
// afterwards.
template <class T>
std::vector<Owned<T>> copyAll(const std::vector<Owned<T>>& objects) {
    std::vector<Owned<T>> copies;
    for (const Owned<T>& object : objects) copies.push_back(Object::copy(object.get()));
    return copies;
}

}  // namespace

void Form::newwrite(File& file, uddword flags) const {
    // Bit 0 is the grid, bits 1 to 7 are the options and bit 14 is the orientation. With the grid
    // on, startMaximised set and printOrientation 1, the word is 1 + 4 + 16384 = 16389.
    unsigned word = useVerticalLeadingGrid | printOrientation << printOrientationBit;
    for (size_t i = 0; i < std::size(optionBits); ++i) word |= (options.*optionBits[i]) << (i + 1);
    setReadFlag(flags, 0, static_cast<uint16_t>(word));
    file.write(flags);

    if (!helpFile.empty()) file.writeStringAttrib(tag::helpFile, helpFile);
    file.writeNumberAttrib<uint8_t>(tag::measurement, measurement);
    file.writeCoordAttrib(tag::verticalLeadingGrid, {verticalLeadingGrid});
    // readAttrib takes only the first four bytes; the two zero bytes after them belong to the
    // attribute but are not used there.
    file.writeSmallAttrib(tag::formLong, [&] {
        file.write<uint32_t>(formLong);
        file.write<uint16_t>(0);
    });
    file.writeAttrib(tag::longTable, [&] { writeAll(file, longTable); });
    writeListAttrib(file, tag::styles, styles);
    writeListAttrib(file, tag::bitmaps, bitmaps);
    writeListAttrib(file, tag::pages, pages);
    writeListAttrib(file, tag::otherPages, otherPages);
    if (!moduleScripts.empty()) writeListAttrib(file, tag::moduleScripts, moduleScripts);
    if (!scriptLibraries.empty()) file.writeStringCollection(tag::scriptLibraries, scriptLibraries);
    if (dbQuery) newwriteObject(file, tag::dbQuery, dbQuery.get());
    file.writeSmallAttrib(tag::lineThicknesses, [&] {
        for (const Coord thickness : lineThicknesses) file.writeCoord(thickness);
    });
    newwriteObject(file, tag::route, route.get());
    file.writeSmallAttrib(tag::shortTriple, [&] { writeAll(file, shortTriple); });
    MENUTOOLOBJECT::newwrite(file);
    ScriptableObject::newwrite(file, flags);
}

// Each option is assigned, so a clear bit turns it off whatever it was before. Word 6 has bits 1
// and 2 set: spare and startMaximised go on, the grid goes off.
void Form::setOptionBits(unsigned word) {
    useVerticalLeadingGrid = word & 1;
    for (size_t i = 0; i < std::size(optionBits); ++i) options.*optionBits[i] = word >> (i + 1) & 1;
}

void Form::newread(File& file, uddword& flags) {
    // A form inside a form would have the records in it look things up in the wrong one.
    if (_FORMBEINGREAD != this) return file.fail();
    flags = file.readFlags();
    const unsigned word = getReadFlag(flags, 0);
    setOptionBits(word);
    printOrientation = word >> printOrientationBit & 1;
    _OLDPAGE.pageSize = static_cast<PageSize>(word >> oldPageSizeShift & oldPageSizeMask);
    _OLDPAGE.portrait = word >> oldPortraitBit & 1;
}

// A tag that is not the form's own goes to the menu part first, and to ScriptableObject only if
// that refuses it. A damaged attribute of the form's own still gives true, since the failure is
// recorded in the file.
bool Form::readAttrib(File& file, Tag tag) {
    switch (tag) {
    case tag::helpFile: helpFile = file.readString(); break;
    case tag::measurement: measurement = static_cast<CoordinateSystem>(file.read<uint8_t>()); break;
    case tag::verticalLeadingGrid: verticalLeadingGrid = file.readCoord(); break;
    case tag::formLong: formLong = file.read<uint32_t>(); break;
    case tag::longTable: readAll(file, longTable); break;
    case tag::shortTriple: readAll(file, shortTriple); break;
    case tag::lineThicknesses:
        for (Coord& thickness : lineThicknesses) thickness = file.readCoord();
        break;
    case tag::oldPageSize:
        _OLDPAGE.width = file.readCoord();
        _OLDPAGE.height = file.readCoord();
        _USEOLDPAGESIZESP = true;
        break;
    case tag::oldPageMargins:
        _OLDPAGE.readMargins(file);
        _USEOLDPAGESIZESP = true;
        break;
    case tag::styles: adoptStyles(file, readList<FontStyle>(file)); break;
    case tag::bitmaps: bitmaps = readList<VFBitmap>(file); break;
    case tag::pages: adoptPages(file, readList<PAGE>(file)); break;
    case tag::otherPages: otherPages = readList<PAGE>(file); break;
    case tag::moduleScripts: moduleScripts = readList<Script>(file); break;
    case tag::scriptLibraries: scriptLibraries = file.readStringCollection(); break;
    case tag::dbQuery: dbQuery = newreadObject(file, isQuery); break;
    case tag::route: route = newreadObject(file, hasTypeId<type::route>); break;
    default: return MENUTOOLOBJECT::readAttrib(file, tag) || ScriptableObject::readAttrib(file, tag);
    }
    return true;
}

void Form::adoptStyles(File& file, const std::vector<Ref<FontStyle>>& list) {
    for (const Ref<FontStyle>& style : list) {
        if (!addStyle(style)) return file.fail();
    }
}

// The upper limit comes from PAGE::pageNumber, an int16_t: 32767 pages are accepted, 32768 fail
// the file.
void Form::adoptPages(File& file, std::vector<Owned<PAGE>> list) {
    // What is read after the pages points at their fields, so a second list must not replace them.
    if (file.failed() || !pages.empty() || list.size() > INT16_MAX) return file.fail();
    setPages(std::move(list));
}

// Reading and copying both come through here. The form pointer is set first because copied pages
// still point at the form they were copied from. otherPages do not pass here; completeTemplate
// sets their form.
void Form::setPages(std::vector<Owned<PAGE>> list) {
    pages = std::move(list);
    for (const Owned<PAGE>& page : pages) page->form = this;
    renumberPages();
    REMEMBERFIELDNAMES();
}

void Form::finishReading(File&) {
    completeTemplate();
}

// The last step of both reading and copying, because it walks lists that must be full by then:
// otherPages, moduleScripts and menuItems.
void Form::completeTemplate() {
    for (const Owned<PAGE>& page : otherPages) page->form = this;
    setScriptsOwners(moduleScripts, this);
    // The predicate returns false for each item, so the search never stops early and reaches all
    // items, sub-items included.
    findMenuItem(menuItems, [this](MENUITEM& item) {
        if (item.menuName) REMEMBERMENUITEM(*item.menuName);
        return false;
    });
    noteObjectIds();
}

void Form::COPYREGISTEREDFORM(Form& target) const {
    // These are globals set for the length of the copying, so they must precede the first copy
    // below. _FORMBEINGREAD names the target, just as newread demands of a form that is being
    // read.
    const Scoped copying(_COPYINGREGISTEREDFORMP, true);
    const Scoped formBeingRead(_FORMBEINGREAD, &target);
    const Scoped noOffsetX(_COPYDELTAX, 0), noOffsetY(_COPYDELTAY, 0);

    target.name = name;
    target.templateFileName = templateFileName;
    target.templateSource = templateSource;
    target.templateUniqueId = templateUniqueId;
    target.templateRevision = templateRevision;
    static_cast<FormSettings&>(target) = *this;
    target.fieldNames = fieldNames;
    target.bitmaps = bitmaps;
    for (const Ref<FontStyle>& style : styles) target.addStyle(style->copyFS());

    target.setPages(copyAll(pages));
    target.otherPages = copyAll(otherPages);
    target.dbQuery = Object::copy(dbQuery.get());
    target.COPYREGISTEREDOBJECT(*this);
    target.route = Object::copy(route.get());
    target.routeStop = routeStop;
    target.moduleScripts = copyAll(moduleScripts);
    target.scripts = copyAll(scripts);
    // completeTemplate sets the owner of moduleScripts but not of scripts, so the copied scripts
    // get theirs here.
    setScriptsOwners(target.scripts, &target);
    target.completeTemplate();
}

}  // namespace vireo
