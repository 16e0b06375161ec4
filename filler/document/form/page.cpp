/*
 * Lays out a page as a stack of sections, each starting where the one above it ends, with an
 * optional execution section that starts at the top of the page and is drawn last. The position of
 * a section is not stored but summed from the heights above it, in GETSECTIONYOFFSET,
 * CONVERTTOSECTION and forEachSectionAt. Setting the page size brings the text and section sizes
 * up to date. The page owns its sections and guides but only points at its form, which has to be
 * set before SETPAGESIZE runs.
 */
#include "filler/document/form/page.h"

#include <algorithm>

#include "fcore/object/strings/text.h"
#include "filler/document/form/form.h"
#include "filler/document/form/form_globals.h"
#include "filler/document/form/section.h"
#include "filler/document/graphics/guide.h"
#include "filler/document/host/drawing_state.h"
#include "filler/document/host/messages.h"
#include "filler/document/host/tool.h"

namespace vireo {
namespace {

template <class T>
Owned<T> copyFor(PAGE& page, const Owned<T>& part) {
    Owned<T> copy = Object::copy(part.get());
    if (copy) copy->superior = &page;
    return copy;
}

}  // namespace

PAGE::PAGE() = default;

PAGE::PAGE(Form& owner, int number) : form(&owner), pageNumber(static_cast<int16_t>(number)) {
    // The section must exist before SETPAGESIZE, which gives a lone ordinary section its height.
    sections.push_back(makeOwned<SECTION>(LOADRCSTRING(Msg::detailSection), *this, SECTIONTYPE::ordinary));
    SETPAGESIZE(PageSize::letter, 0, 0);
}

// NOLINTNEXTLINE(bugprone-copy-constructor-init): only the geometry is taken from the bases
PAGE::PAGE(const PAGE& other)
    : PageGeometry(other),
      form(other.form),
      pageNumber(other.pageNumber),
      executionSection(copyFor(*this, other.executionSection)) {
    // copyFor makes this page the superior of each copy. The form is still that of the other page
    // until the caller changes it.
    for (const Owned<SECTION>& section : other.sections) sections.push_back(copyFor(*this, section));
    for (const Owned<GUIDE>& guide : other.guides) guides.push_back(copyFor(*this, guide));
}

PAGE::~PAGE() = default;

Owned<Object> PAGE::copyObject() const {
    return makeOwned<PAGE>(*this);
}

std::optional<std::string> PAGE::getScriptName() const {
    return makeLegalName(fillIn("%s%d", getTypeName(), pageNumber));
}

Region PAGE::GETMARGINS() const {
    return {leftMargin, topMargin, rightMargin, bottomMargin};
}

void PAGE::SETMARGINS(const Region& margins) {
    leftMargin = margins.left;
    topMargin = margins.top;
    rightMargin = margins.right;
    bottomMargin = margins.bottom;
}

void PAGE::SETPAGESIZE(PageSize size, Coord customWidth, Coord customHeight) {
    pageSize = size;
    width = customWidth;
    height = customHeight;
    getFormPageSize(portrait, form->measurement, size, width, height);
    form->repaintWindow();
    UPDATETEXTSIZE(false);
    UPDATESECTIONSIZES();
}

// Only a lone ordinary section follows the size of the page; where there are more, their heights
// stay as they are.
void PAGE::UPDATESECTIONSIZES() {
    if (sections.size() == 1 && sections.front()->sectionType == SECTIONTYPE::ordinary) {
        sections.front()->SETHEIGHT(printableHeight());
    }
}

void PAGE::SETFORMOFFSETS(SimpleWindow& window) {
    if (!form->filledForm || _PRINTINGFORM) return;
    Coord insideWidth = 0, insideHeight = 0;
    window.getWindowInsideSize(insideWidth, insideHeight);
    // Centres the page. In a window 500 units wide a page of 300 starts at 100; one of 600 would
    // start at -50 and is held at 0.
    displayXOffset = std::max((makeCoord(insideWidth / window.zoom) - width) / 2, 0);
    displayYOffset = std::max((makeCoord(insideHeight / window.zoom) - height) / 2, 0);
    window.pageOffset = GETFORMOFFSET();
}

Point PAGE::GETFORMOFFSET() const {
    if (_PRINTINGFORM) return {leftMargin, topMargin};
    return form->filledForm ? Point{displayXOffset, displayYOffset} : Point{_DISPLAYXOFFSET, _DISPLAYYOFFSET};
}

// In print the region is the whole sheet from 0, margins included; on screen it is the printable
// part, moved to the form's offset.
Region PAGE::GETFORMCOORDINATES() const {
    if (_PRINTINGFORM) return {0, 0, width, height};
    const Point origin = GETFORMOFFSET();
    return Region{0, 0, printableWidth(), printableHeight()}.moved(origin.x, origin.y);
}

// Gives 0 when there is no table. Tables in the execution section are not counted.
Coord PAGE::bottomOfTables() const {
    Coord bottom = 0;
    forEachSectionAt(0, [&](const SECTION& section, Coord top) {
        for (const Owned<GRAPHIC>& graphic : section.graphics) {
            if (graphic->typeId() == type::table) bottom = std::max(bottom, top + graphic->getRegion(true).bottom);
        }
    });
    return bottom;
}

SECTION* PAGE::GETEXECUTIONSECTION(bool make) {
    if (!executionSection && make) executionSection = makeOwned<SECTION>("Execution", *this, SECTIONTYPE::execution);
    return executionSection.get();
}

// y comes in measured from the top of the page and goes out measured from the section returned.
// With heights of 100 and 200, 150 becomes 50 in the second section; 400 lies below both and
// becomes 300 in the last. For the execution section y stays as it is, since that starts at 0.
SECTION* PAGE::CONVERTTOSECTION(Coord& y) {
    if (form->filledForm && _MOUSEMODE != MouseMode::select) return GETEXECUTIONSECTION(true);
    for (const Owned<SECTION>& section : sections) {
        if (y < section->sectionHeight || section == sections.back()) return section.get();
        y -= section->sectionHeight;
    }
    return nullptr;
}

// A section that is not on this page gives the sum of all the heights.
Coord PAGE::GETSECTIONYOFFSET(const SECTION* section) const {
    if (section == executionSection.get()) return 0;
    Coord top = 0;
    for (const Owned<SECTION>& above : sections) {
        if (above.get() == section) break;
        top += above->sectionHeight;
    }
    return top;
}

// A null section stands for the page itself. With a first section 100 high, 20 in the second and a
// null target give 120.
void PAGE::TRANSLATESECTIONCOORDS(const SECTION* from, const SECTION* to, Coord& y) const {
    if (from) y += GETSECTIONYOFFSET(from);
    if (to) y -= GETSECTIONYOFFSET(to);
}

void PAGE::forEachSectionAt(Coord y, const std::function<void(SECTION&, Coord)>& visit) const {
    for (const Owned<SECTION>& section : sections) {
        visit(*section, y);
        y += section->sectionHeight;
    }
}

void PAGE::DISPLAY(SimpleWindow& window, Coord x, Coord y) {
    window.canvas().setTextAlign(platform::TextAlign::bottom);
    // All backgrounds come first, since a graphic may reach into the section below its own.
    forEachSectionAt(y, [&](SECTION& section, Coord top) { section.DISPLAYBACKGROUND(window, x, top); });
    forEachSectionAt(y, [&](SECTION& section, Coord top) { section.DISPLAY(window, x, top); });
    if (executionSection) executionSection->DISPLAY(window, x, y);
}

void PAGE::DISPLAYVALUESONLY(SimpleWindow& window, Coord x, Coord y) {
    window.canvas().setTextAlign(platform::TextAlign::bottom);
    forEachSectionAt(y, [&](SECTION& section, Coord top) { section.DISPLAYVALUESONLY(window, x, top); });
    // The execution section is drawn in full, just as in DISPLAY.
    if (executionSection) executionSection->DISPLAY(window, x, y);
}

void PAGE::INVALIDATEINPUTAREAS() {
    FINDGRAPHIC([](GRAPHIC& graphic) {
        const TypeId id = graphic.typeId();
        if (id == type::inputField || id == type::checkBox || id == type::radioButton) graphic.REPAINT();
        return FINDGRAPHICRESULT::goOn;
    });
}

void PAGE::UPDATETEXTSIZE(bool keep) {
    for (const Owned<SECTION>& section : sections) section->UPDATETEXTSIZE(keep);
}

GRAPHIC* PAGE::FINDGRAPHIC(const GraphicPredicate& predicate) const {
    if (GRAPHIC* found = FINDGRAPHICINLIST(sections, predicate)) return found;
    return executionSection ? executionSection->FINDGRAPHIC(predicate) : nullptr;
}

// The execution section is left out of the match.
bool PAGE::MATCHPATTERN(std::string_view text) const {
    return std::any_of(sections.begin(), sections.end(), [&](auto& section) { return section->MATCHPATTERN(text); });
}

void PAGE::BEFOREREMOVE() {
    for (const Owned<SECTION>& section : sections) section->BEFOREREMOVE();
    // One by one, so that a picture which two of them show leaves the form with the second.
    while (executionSection && !executionSection->graphics.empty()) {
        // Each call has to take a graphic off the list, or the loop would not end.
        executionSection->REMOVEGRAPHIC(*executionSection->graphics.back());
    }
}

}  // namespace vireo
