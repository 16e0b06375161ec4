#include "filler/document/form/section.h"

#include <algorithm>

#include "fcore/object/file/records.h"
#include "filler/document/fields/form_field.h"
#include "filler/document/fields/text.h"
#include "filler/document/form/page.h"
#include "filler/document/host/drawing_state.h"
#include "filler/document/host/form_view.h"
#include "filler/document/host/messages.h"

namespace vireo {
namespace {

namespace tag {
constexpr Tag height = 656;
constexpr Tag name = 657;
constexpr Tag extraText = 658;
constexpr Tag graphics = 659;
}  // namespace tag

constexpr unsigned flagWord = 1;
constexpr unsigned typeShift = 6;
constexpr unsigned typeMask = 0x0F;
constexpr unsigned extraFlagBShift = 10;

/// All that a graphic may paint: a field's title and input area can stick out of it.
Region paintedRegion(const GRAPHIC& graphic) {
    Region region = graphic.getRegion(false);
    const auto* field = as<FORMFIELD>(&graphic);
    if (!field || field->fieldType != FIELDTYPE::input) return region;

    Region parts = field->title ? field->title->getRelativeRegion(true) : Region{};
    for (const Owned<GRAPHIC>& part : field->graphics) parts = parts.united(part->getRelativeRegion(true));
    region.right = std::max(region.right, region.left + parts.right);
    region.bottom = std::max(region.bottom, region.top + parts.bottom);
    return region;
}

/// These classes rely on lying in a page or a table.
bool needsOtherSuperior(const Owned<GRAPHIC>& graphic) {
    const TypeId id = graphic->typeId();
    return id == type::section || id == type::tableField || id == type::tableRow || id == type::tableColumn;
}

}  // namespace

SECTION::SECTION() {
    penColor = noColor;
    fillColor = noColor;
    penStyle = platform::PenStyle::solid;
}

SECTION::SECTION(std::string_view name, PAGE& page, SECTIONTYPE type) : SECTION() {
    superior = &page;
    sectionType = type;
    sectionName = name;
}

SECTION::SECTION(const SECTION& other)
    : GRAPHIC(other),
      sectionType(other.sectionType),
      sectionName(other.sectionName),
      sectionHeight(other.sectionHeight),
      extraFlagA(other.extraFlagA),
      extraFlagB(other.extraFlagB) {
    for (const Owned<GRAPHIC>& graphic : other.graphics) graphics.push_back(copyPart(graphic.get(), *this));
}

Owned<Object> SECTION::copyObject() const {
    return makeOwned<SECTION>(*this);
}

void SECTION::add(Owned<GRAPHIC> graphic, bool select, bool addToSelection) {
    GRAPHIC& added = *graphics.emplace_back(std::move(graphic));
    added.superior = this;
    if (FormView* view = activeFormView(); view && select) view->SELECTOBJECT(addToSelection, added, false);
    added.REPAINT();
}

Owned<GRAPHIC> SECTION::REMOVEGRAPHIC(GRAPHIC& graphic) {
    const auto place = std::find_if(graphics.begin(), graphics.end(), [&](auto& own) { return own.get() == &graphic; });
    if (place == graphics.end()) return nullptr;
    graphic.BEFOREREMOVE();
    graphic.REPAINT();
    Owned<GRAPHIC> removed = std::move(*place);
    graphics.erase(place);
    return removed;
}

bool SECTION::ANNOTATIONSECTIONP() const {
    const PAGE* page = GETPAGE();
    return page && page->executionSection.get() == this;
}

Coord SECTION::GETMINIMUMHEIGHT() const {
    Coord bottom = -1;
    for (const Owned<GRAPHIC>& graphic : graphics) bottom = std::max(bottom, graphic->getRelativeRegion(true).bottom);
    return bottom;
}

Region SECTION::getRegion(bool) const {
    return getRelativeRegion(false);
}

Region SECTION::getRelativeRegion(bool) const {
    return {0, x, GETWIDTH(), x + sectionHeight};
}

Coord SECTION::GETWIDTH() const {
    const PAGE* page = GETPAGE();
    return page ? page->printableWidth() : 0;
}

void SECTION::DISPLAYBACKGROUND(SimpleWindow& window, Coord dx, Coord dy) const {
    const Coord pixel = window.convertPixelstoLogical(1);
    window.drawFilledRectangle(dx, dy, dx + GETWIDTH() + pixel, dy + sectionHeight + pixel,
                               fillColor == noColor ? platform::color::white : fillColor);
}

void SECTION::DISPLAY(SimpleWindow& window, Coord dx, Coord dy) {
    const PAGE* page = GETPAGE();
    const Coord top = page ? page->GETSECTIONYOFFSET(this) : 0;
    for (const Owned<GRAPHIC>& graphic : graphics) {
        if (graphic->visibility && DISPLAYCLIPPED(paintedRegion(*graphic).moved(0, top))) {
            graphic->DISPLAY(window, dx, dy);
        }
    }
}

void SECTION::DISPLAYVALUESONLY(SimpleWindow& window, Coord dx, Coord dy) {
    for (const Owned<GRAPHIC>& graphic : graphics) {
        if (graphic->visibility) graphic->DISPLAYVALUESONLY(window, dx, dy);
    }
}

GRAPHIC* SECTION::FINDGRAPHIC(const GraphicPredicate& predicate) {
    return findHereOrInside(predicate, [&] { return FINDGRAPHICINLIST(graphics, predicate); });
}

void SECTION::BEFOREREMOVE() {
    for (const Owned<GRAPHIC>& graphic : graphics) graphic->BEFOREREMOVE();
}

bool SECTION::MATCHPATTERN(std::string_view text) const {
    return std::any_of(graphics.begin(), graphics.end(), [&](auto& graphic) { return graphic->MATCHPATTERN(text); });
}

void SECTION::UPDATETEXTSIZE(bool keep) {
    for (const Owned<GRAPHIC>& graphic : graphics) {
        if (graphic->typeId() == type::text) graphic->UPDATETEXTSIZE(keep);
    }
}

void SECTION::newwrite(File& file, uddword flags) const {
    setReadFlag(
        flags, flagWord,
        extraFlagA | (static_cast<unsigned>(sectionType) & typeMask) << typeShift | extraFlagB << extraFlagBShift);
    GRAPHIC::newwrite(file, flags);
    file.writeCoordAttrib(tag::height, {sectionHeight});
    if (!sectionName.empty()) file.writeStringAttrib(tag::name, sectionName);
    if (!extraText.empty()) file.writeStringAttrib(tag::extraText, extraText);
    writeListAttrib(file, tag::graphics, graphics);
}

void SECTION::setFlags(uint32_t bits) {
    extraFlagA = bits & 1;
    sectionType = static_cast<SECTIONTYPE>(bits >> typeShift & typeMask);
    extraFlagB = bits >> extraFlagBShift & 1;
}

void SECTION::newread(File& file, uddword& flags) {
    GRAPHIC::newread(file, flags);
    setFlags(getReadFlag(flags, flagWord));
}

bool SECTION::readAttrib(File& file, Tag tag) {
    switch (tag) {
    case tag::height: sectionHeight = file.readCoord(); return true;
    case tag::name: sectionName = file.readString(); return true;
    case tag::extraText: extraText = file.readString(); return true;
    case tag::graphics: adoptGraphics(file, readList<GRAPHIC>(file)); return true;
    default: return GRAPHIC::readAttrib(file, tag);
    }
}

void SECTION::readOld(File& file, uint32_t flags) {
    GRAPHIC::readOld(file, flags);
    sectionHeight = file.readCoord();
    setFlags(file.read<uint32_t>());
    sectionName = file.readOptionalString().value_or(NEWRCSTRING(Msg::detailSection));
    extraText = file.readOptionalString().value_or("");
    adoptGraphics(file, readOldList<GRAPHIC>(file));
}

void SECTION::adoptGraphics(File& file, std::vector<Owned<GRAPHIC>> list) {
    if (!graphics.empty() || std::any_of(list.begin(), list.end(), needsOtherSuperior)) return file.fail();
    graphics = std::move(list);
    setSuperiorsInList(graphics, this);
}

void SECTION::newwriteValues(File& file) const {
    for (const Owned<GRAPHIC>& graphic : graphics) graphic->newwriteValues(file);
}

bool anyFieldsP(const std::vector<Owned<GRAPHIC>>& graphics) {
    return std::any_of(graphics.begin(), graphics.end(), [](const Owned<GRAPHIC>& graphic) {
        const TypeId id = graphic->typeId();
        return FIELDP(graphic.get()) || id == type::table || id == type::tableRow || id == type::tableColumn;
    });
}

bool CHECKOBJECTSFORFILLERPASTE(const std::vector<Owned<GRAPHIC>>& graphics) {
    const auto buttonP = [](const Owned<GRAPHIC>& graphic) { return graphic->typeId() == type::actionButton; };
    return !anyFieldsP(graphics) && std::none_of(graphics.begin(), graphics.end(), buttonP);
}

}  // namespace vireo
