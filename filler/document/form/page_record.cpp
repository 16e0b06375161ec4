#include "fcore/object/file/records.h"
#include "filler/document/form/comment_page.h"
#include "filler/document/form/page.h"
#include "filler/document/form/section.h"
#include "filler/document/graphics/guide.h"

namespace vireo {
namespace {

namespace tag {
constexpr Tag number = 600;
constexpr Tag name = 601;
constexpr Tag sections = 602;
constexpr Tag guides = 603;
constexpr Tag sheet = 604;
constexpr Tag size = 605;
constexpr Tag margins = 606;
}  // namespace tag

constexpr unsigned pageSizeShift = 2;

/// Whether the sections can be stacked without the sums of coordinates overflowing.
bool stackable(const std::vector<Owned<SECTION>>& sections) {
    int64_t height = 0;
    for (const Owned<SECTION>& section : sections) height += section->sectionHeight;
    return height < maxCoord / 2;
}

}  // namespace

PageGeometry _OLDPAGE;
bool _USEOLDPAGESIZESP = false;

void PageGeometry::readMargins(File& file) {
    for (Coord* margin : {&leftMargin, &topMargin, &rightMargin, &bottomMargin}) *margin = file.readCoord();
}

void PAGE::newwrite(File& file, uddword) const {
    file.writeNumberAttrib<uint8_t>(tag::sheet, static_cast<unsigned>(pageSize) << pageSizeShift | portrait);
    file.writeNumberAttrib<int16_t>(tag::number, pageNumber);
    if (!pageName.empty()) file.writeStringAttrib(tag::name, pageName);
    writeListAttrib(file, tag::sections, sections);
    writeListAttrib(file, tag::guides, guides);
    file.writeCoordAttrib(tag::size, {width, height});
    file.writeCoordAttrib(tag::margins, {leftMargin, topMargin, rightMargin, bottomMargin});
}

bool PAGE::readAttrib(File& file, Tag tag) {
    switch (tag) {
    case tag::number: pageNumber = file.read<int16_t>(); return true;
    case tag::name: pageName = file.readString(); return true;
    case tag::sections:
        sections = readList<SECTION>(file);
        setSuperiorsInList(sections, this);
        return true;
    case tag::guides:
        guides = readList<GUIDE>(file);
        setSuperiorsInList(guides, this);
        return true;
    case tag::sheet: {
        const auto sheet = file.read<uint8_t>();
        pageSize = static_cast<PageSize>(sheet >> pageSizeShift);
        portrait = sheet & 1;
        return true;
    }
    case tag::size:
        width = file.readCoord();
        height = file.readCoord();
        return true;
    case tag::margins: readMargins(file); return true;
    default: return false;
    }
}

void PAGE::finishReading(File& file) {
    if (std::exchange(_USEOLDPAGESIZESP, false)) static_cast<PageGeometry&>(*this) = _OLDPAGE;
    if (!stackable(sections)) file.fail();
}

void PAGE::read(File& file) {
    pageNumber = file.read<int16_t>();
    pageName = file.readOptionalString().value_or("");
    sections = readUntypedList<SECTION>(file);
    setSuperiorsInList(sections, this);
    file.skip(sizeof(uint16_t));
    readUntypedList<GUIDE>(file);
    static_cast<PageGeometry&>(*this) = _OLDPAGE;
    if (!stackable(sections)) file.fail();
}

void PAGE::READEXECUTIONGRAPHICS(File& file) {
    if (!file.read<uint8_t>()) return;
    GETEXECUTIONSECTION(true)->read(file);
    if (anyFieldsP(executionSection->graphics)) file.fail();
}

void PAGE::newwriteValues(File& file) const {
    if (commentPage) return writeCommentPage(*this, file);
    for (const Owned<SECTION>& section : sections) section->newwriteValues(file);
}

}  // namespace vireo
