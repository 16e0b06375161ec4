/*
 * Keeps a form while the steps of a template fill it. The constructor sets up the form model's
 * globals, the styles and the first page; finish() runs the deferred steps and gives the form
 * away. Graphics without a place are stacked down the last page by a running top, nextTop, which
 * placeFor() moves on and startPage() sets back. Once finish() has moved the form out, nothing
 * else here may be called.
 */
#include "samples/workbench.h"

#include <stdexcept>

#include "filler/document/fields/text.h"
#include "filler/document/form/constructors.h"
#include "filler/document/form/form_globals.h"
#include "filler/document/form/page.h"
#include "filler/document/host/form_view.h"
#include "filler/document/host/undo.h"

namespace vireo::samples {
namespace {

constexpr Coord printMargin = 250;
constexpr Coord indent = 250;
constexpr Coord gap = 80;

struct HouseStyle {
    const char* name;
    uint8_t size;
    bool bold;
    TextColor color;
};

/// In the order of `Style`.
constexpr HouseStyle houseStyles[] = {
    {"Default", 10, false, noTextColor},     {"Field Label", 8, false, palette::caption},
    {"Field Value", 10, false, noTextColor}, {"Title", 20, true, palette::accent},
    {"Heading", 9, true, palette::accent},   {"Note", 8, false, palette::caption},
    {"Total", 10, true, palette::ink},
};

}  // namespace

Workbench::Workbench(std::string_view name)
    : noWindow(_STATE, nullptr),
      noIdsOrColors(_LOADINGFILE, true),
      noUndo(_DISABLEUNDOMOVEDITEM, true),
      built(makeOwned<Form>()),
      formBeingRead(_FORMBEINGREAD, built.get()) {
    REGISTERCONSTRUCTORS();
    built->name = name;
    built->measurement = CoordinateSystem::english;
    built->lineThicknesses = {16, 32, 64, 96, 128};
    // richText() uses a Style's number as an index into the form's styles, so they have to be
    // added in this order.
    for (const HouseStyle& house : houseStyles) {
        const Ref<FontStyle> style = makeRef<FontStyle>(house.name, "Arial", house.size);
        if (house.bold) style->setBold();
        style->attributes.color = house.color;
        built->addStyle(style);
    }
    startPage();
}

// A deferred step must not call later(), since that would grow the vector being walked. Fields are
// marked last because a step may still change scripts.
Owned<Form> Workbench::finish() {
    for (const auto& step : lastSteps) step();
    markReferencedFields();
    return std::move(built);
}

void Workbench::startPage() {
    PAGE& page = *built->pages.emplace_back(makeOwned<PAGE>(*built, built->GETTOTALPAGES() + 1));
    page.SETMARGINS({printMargin, printMargin, printMargin, printMargin});
    page.UPDATESECTIONSIZES();
    section().objectId = built->nextObjectId();
    nextTop = indent;
}

SECTION& Workbench::section() {
    return *built->pages.back()->sections.front();
}

Box Workbench::placeFor(const std::optional<Box>& given, Coord width, Coord height) {
    // The first test of nextTop keeps an object taller than the section from leaving an empty page
    // behind: on a fresh page it is placed anyway.
    if (!given && nextTop > indent && nextTop + height > section().sectionHeight) startPage();
    Box box = given.value_or(Box{indent, nextTop});
    if (box.width == 0) box.width = width;
    if (box.height == 0) box.height = height;
    // Taking the larger value keeps an explicit box higher up from pulling the flow back. A field
    // 440 high at 250 moves it to 250 + 440 + 80 = 770.
    nextTop = std::max(nextTop, box.y + box.height + gap);
    return box;
}

Ref<MultiParagraph> Workbench::richText(std::string_view text, Style style, bool alignRight) const {
    return makeRef<MultiParagraph>(text, makeOwned<Font>(built->styles[static_cast<size_t>(style)]),
                                   alignRight ? Justification::right : Justification::notSet);
}

Owned<TEXT> Workbench::makeText(Superior& owner, std::string_view text, Box box, Style style, bool alignRight) {
    Owned<TEXT> made = makeOwned<TEXT>(&owner, richText(text, style, alignRight), box.x, box.y, box.width, box.height);
    made->objectId = built->nextObjectId();
    made->penColor = noColor;
    made->fillColor = noColor;
    return made;
}

FORMFIELD& Workbench::fieldNamed(const std::string& name) const {
    FORMFIELD* field = built->GETFIELD(name);
    if (!field) throw std::runtime_error("The template has no field " + name);
    return *field;
}

}  // namespace vireo::samples
