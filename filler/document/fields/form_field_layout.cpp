// Where the parts of a field lie, and how it is drawn.

#include <algorithm>

#include "fcore/object/core/scoped.h"
#include "fcore/text/drawing/simple_window.h"
#include "filler/document/fields/form_field.h"
#include "filler/document/fields/input_field.h"
#include "filler/document/fields/selection_item.h"

namespace vireo {

// Places a field's title and its input areas or choice items inside the field, measures how far
// they reach and draws them. UPDATEINTERNALSIZE drives the layout: it settles the placement, lets
// the title take its room, and hands the corner that remains to the code that places the rest.
// With autoSize the parts are arranged afresh; without it they keep their positions and are only
// pulled back inside. Parts lie relative to the field's corner, so measuring and drawing add x and
// y. The sizeState cache remembers whether the contents fit, and each completed layout resets it.
bool _FIELDENABLEDP = true;

namespace {

using Placement = FIELDNAMEPLACEMENT;

// One flag for all fields: while one field is being laid out, a layout requested for any other
// returns at once too.
bool _INSIDEUPDATEINTERNALSIZE = false;

constexpr Coord titleIndent = 50;
constexpr Region regionWithoutTitle{0, 0, 100, 100};
/// The ring around the item that has the keyboard may reach this far out of the field.
constexpr int focusRingPixels = 4;
/// The part of a line that may be missing where it still counts as fitting.
constexpr double lineTolerance = 0.01;

/// Its height takes in the list that it drops, so the layout leaves it alone.
bool comboBoxP(const GRAPHIC& graphic) {
    const auto* area = as<INPUTFIELD>(&graphic);
    return area && area->controlType == INPUTFIELDCONTROLTYPE::comboBox;
}

}  // namespace

// Under automatic placement this also decides singleLine, which fitInputArea reads later, so it
// has to run before the areas are fitted. With a line of 120, a room of 260 gives several lines
// below the title, 160 gives a single line still below it, and 110 puts the title beside the area.
// A fixed placement returns early and leaves singleLine as it was.
Placement FORMFIELD::GETCALCULATEDPLACEMENT() {
    if (namePlacement != Placement::automatic) return namePlacement;
    INPUTFIELD* area = GETINPUTFIELD();
    if (!area) return Placement::leftTop;

    const Coord line = area->GETDESIREDHEIGHT(false);
    const Coord room = height - topMargin - bottomMargin - (title ? title->getRegion(true).height() : 0);
    area->singleLine = room <= 2 * line;
    if (!title) return Placement::leftTop;
    return room > line ? Placement::aboveLeft : Placement::leftMiddle;
}

void FORMFIELD::UPDATEINTERNALSIZE() {
    if (_INSIDEUPDATEINTERNALSIZE) return;
    const Scoped running(_INSIDEUPDATEINTERNALSIZE, true);

    const Placement placement = GETCALCULATEDPLACEMENT();
    // Stays the starting corner for the other parts unless placeTitle answers another, so a field
    // without a title uses all the room inside its margins.
    Point origin{leftMargin, topMargin};
    if (title) {
        title->ADDMOVEDITEM();
        if (autoSize) {
            origin = placeTitle(placement);
        } else {
            keepTitleInside();
        }
    }
    if (fieldType == FIELDTYPE::input) layOutInputAreas(origin, placement);
    if (choiceFieldP()) UPDATERADIOINTERNALSIZE(origin.x, origin.y);
    UPDATETEXTSIZE(false);
    // The parts have moved, so the remembered answer about contents sticking out no longer holds.
    sizeState = SizeState::unknown;
}

/// Answers the corner of the room that the title leaves.
Point FORMFIELD::placeTitle(Placement placement) {
    const Region size = title->getRegion(true);
    const Coord indented = leftMargin + titleIndent;
    // Negative where the title is larger than the field; put then clamps the position to 0.
    const Coord centred = (width - size.width()) / 2;
    const Coord middle = (height - size.height()) / 2;
    const Coord spaced = topMargin + title->GETVERTICALSPACING(measuringSurface(*this));
    const Point corner{leftMargin, topMargin};
    // With a left margin of 20, a title 200 wide and a spacing of 30, the other parts start at 20
    // + 50 + 200 + 30 = 300.
    const Point beside{indented + size.width() + titleSpacing, topMargin};
    const Point below{leftMargin, spaced + size.height()};

    const auto put = [&](Coord left, Coord top) {
        title->x = std::max(left, 0);
        title->y = std::max(top, 0);
        const bool centre = placement == Placement::aboveCentre;
        // Resets the justification as well, so a title that was centred above loses it when the
        // placement changes.
        if (title->text) title->text->setTextJustify(centre ? Justification::centered : Justification::notSet);
    };
    switch (placement) {
    case Placement::leftMiddle: put(indented, middle); return beside;
    case Placement::leftTop: put(indented, topMargin); return beside;
    case Placement::aboveCentre: put(centred, spaced); return below;
    case Placement::aboveLeft: put(indented, spaced); return below;
    case Placement::centre: put(centred, middle); return corner;
    // Placements not listed, such as rightTop, leave the title where it stands and reserve no room
    // for it.
    default: return corner;
    }
}

void FORMFIELD::keepTitleInside() {
    const Region size = title->getRegion(true);
    // In a field 500 wide, a title 200 wide at x 400 moves to 300. One wider than the field goes
    // to 0.
    title->x = std::min(title->x, std::max(width - size.width(), 0));
    title->y = std::min(title->y, std::max(height - size.height(), 0));
}

void FORMFIELD::layOutInputAreas(Point origin, Placement placement) {
    const auto areas = inputAreas();
    for (INPUTFIELD* area : areas) {
        area->ADDMOVEDITEM();
        if (autoSize) {
            fitInputArea(*area, origin, placement);
        } else {
            keepInputAreaInside(*area);
        }
    }
    // Puts the title level with the text of the last area. This replaces the y from placeTitle and
    // must follow the loop, because the text position depends on the fitted area.
    if (autoSize && placement == Placement::leftMiddle && title && !areas.empty()) {
        title->y = std::max(areas.back()->GETREALYTEXTPOS(), 0);
    }
}

void FORMFIELD::fitInputArea(INPUTFIELD& area, Point origin, Placement placement) const {
    area.x = std::max(origin.x, 0);
    area.SETWIDTH(width - area.x - rightMargin);
    // A combo box gets its x and width here but keeps its own y and height.
    if (comboBoxP(area)) return;

    // At least 1, since the next step divides by it.
    const Coord line = std::max(area.GETDESIREDHEIGHT(true), 1);
    // The tolerance saves a line that misses by a hair: 797 of room with lines of 400 gives 1.9925
    // + 0.01, hence 2 lines instead of 1.
    const int lines =
        area.singleLine ? 1 : std::max(static_cast<int>(1.0 * (height - origin.y) / line + lineTolerance), 1);
    area.SETHEIGHT(lines * line);
    // Reads the height just set, so it cannot move above SETHEIGHT.
    const Coord spare = std::max(height - bottomMargin - area.height, 0);
    if (area.singleLine) {
        // With a spare of 180, a line beside its title starts at 90, while any other single line
        // sits at the bottom, at 180.
        area.y = placement == Placement::leftMiddle ? spare / 2 : spare;
    } else {
        area.y = std::max(spare, origin.y);
    }
}

void FORMFIELD::keepInputAreaInside(INPUTFIELD& area) const {
    // Shrinks the area rather than moving it, and leaves the margin free once it has to shrink.
    if (area.x + area.width > width) area.SETWIDTH(width - area.x - rightMargin);
    if (area.y + area.height > height && !comboBoxP(area)) area.SETHEIGHT(height - area.y - bottomMargin);
}

void FORMFIELD::UPDATERADIOINTERNALSIZE(Coord left, Coord top) {
    REPAINT();
    if (!autoSize) return keepGraphicsInside();

    const auto items = selectionItems();
    Coord spare = height - top - bottomMargin;
    for (const SELECTIONITEM* item : items) spare -= item->GETHEIGHT();
    // Equal gaps go above, between and below the items. Three items of 100 in a room of 400
    // starting at 50 leave 100, so the gap is 25 and they land at 75, 200 and 325. The cast keeps
    // the division signed: items too tall for the room give a negative gap and overlap, where an
    // unsigned division would give a huge number.
    const Coord gap = spare / static_cast<Coord>(items.size() + 1);
    for (SELECTIONITEM* item : items) {
        item->SETRELY(top + gap);
        item->SETRELX(left);
        top += gap + item->GETHEIGHT();
    }
}

void FORMFIELD::keepGraphicsInside() {
    for (const auto& graphic : graphics) {
        const Region region = graphic->getRelativeRegion(true);
        const bool tooWide = region.right > width;
        const bool tooLow = region.bottom > height;
        const Coord left = std::max(width - region.width(), 0);
        const Coord top = std::max(height - region.height(), 0);
        if (auto* item = as<SELECTIONITEM>(graphic.get())) {
            if (tooLow) item->SETRELY(top);
            if (tooWide) item->SETRELX(left);
        } else if (tooLow || tooWide) {
            graphic->ADDMOVEDITEM();
            if (tooLow) graphic->y = top;
            if (tooWide) graphic->x = left;
        }
    }
}

void FORMFIELD::UPDATEPLACEMENT(Justification justification) {
    // Read before the switch overwrites namePlacement. Since aboveCentre counts as top, centring a
    // title and then justifying it left gives leftTop, even if it began at leftMiddle.
    const bool atTop = namePlacement == Placement::leftTop || namePlacement == Placement::aboveCentre ||
                       namePlacement == Placement::rightTop;
    switch (justification) {
    case Justification::centered: namePlacement = Placement::aboveCentre; break;
    case Justification::right: namePlacement = atTop ? Placement::rightTop : Placement::rightMiddle; break;
    case Justification::left:
    case Justification::full: namePlacement = atTop ? Placement::leftTop : Placement::leftMiddle; break;
    default: break;
    }
    UPDATEINTERNALSIZE();
}

Region FORMFIELD::getRelativeRegion(bool exact) const {
    Region region = RECT::getRelativeRegion(exact);
    if (exact) return region;
    if (choiceFieldP()) region = region.widened(measuringSurface(*this).convertPixelstoLogical(focusRingPixels));
    // Only a known fit saves the measuring; contents that stick out are measured again on each
    // call.
    if (sizeState == SizeState::inside) return region;

    const Region contents = GETMINIMUMRELATIVEREGION().moved(x, y);
    sizeState = region.contains(contents) ? SizeState::inside : SizeState::stickingOut;
    return region.united(contents);
}

Region FORMFIELD::GETMINIMUMRELATIVEREGION() const {
    Region region = title ? title->getRelativeRegion(true) : regionWithoutTitle;
    for (const auto& graphic : graphics) {
        Region part = graphic->getRelativeRegion(true);
        // Takes the vertical extent gathered so far in place of the combo box's own, so that its
        // dropped list does not enlarge the field.
        if (comboBoxP(*graphic)) part = {part.left, region.top, part.right, region.bottom};
        region = region.united(part);
    }
    return region;
}

void FORMFIELD::RECALCULATEBOUNDARY(bool shrink) {
    if (graphics.empty()) return;
    ADDMOVEDITEM();
    const Region contents = GETMINIMUMRELATIVEREGION();
    // Without shrink the field only grows. Contents from -30 to 200 in a width of 150 move x by
    // -30 and make the width 230.
    const Coord dx = shrink ? contents.left : std::min(contents.left, 0);
    const Coord dy = shrink ? contents.top : std::min(contents.top, 0);
    x += dx;
    y += dy;
    // Assigned directly, because SETWIDTH and SETHEIGHT would start a new layout and move the
    // parts being enclosed.
    width = shrink ? contents.width() : std::max(width - dx, contents.width());
    height = shrink ? contents.height() : std::max(height - dy, contents.height());
    // Shifts the parts against the field's own move, so they stay where they were on the page.
    if (title) title->INCREMENTPOS(-dx, -dy);
    for (const auto& graphic : graphics) graphic->INCREMENTPOS(-dx, -dy);
}

void FORMFIELD::updateSize(bool /*markModified*/) {
    sizeState = SizeState::unknown;
}

void FORMFIELD::SETWIDTH(Coord newWidth) {
    RECT::SETWIDTH(newWidth);
    UPDATEINTERNALSIZE();
}

void FORMFIELD::SETHEIGHT(Coord newHeight) {
    RECT::SETHEIGHT(newHeight);
    UPDATEINTERNALSIZE();
}

void FORMFIELD::UPDATETEXTSIZE(bool keep) {
    if (title) title->UPDATETEXTSIZE(keep);
    for (const auto& graphic : graphics) graphic->UPDATETEXTSIZE(keep);
}

void FORMFIELD::SETTEXTJUSTIFY(Justification justification) {
    for (const auto& graphic : graphics) graphic->SETTEXTJUSTIFY(justification);
}

void FORMFIELD::SETSELECTEDFONT() const {
    if (title) title->SETSELECTEDFONT();
}

void FORMFIELD::SETFONTPARAMETER(SimpleWindow& window, const std::function<void(Font&)>& change) {
    if (title) title->SETFONTPARAMETER(window, change, true);
}

void FORMFIELD::selectObject() {
    RECT::selectObject();
    SETSELECTEDFONT();
}

void FORMFIELD::DISPLAY(SimpleWindow& window, Coord dx, Coord dy) {
    if (!visibility) return;
    DISPLAYFILLONLY(window, dx, dy);
    // Parts drawn below can consult this global; it holds the field's state until the function
    // returns.
    const Scoped drawnState(_FIELDENABLEDP, enabled);
    if (title) title->DISPLAY(window, dx + x, dy + y);
    for (const auto& graphic : graphics) graphic->DISPLAY(window, dx + x, dy + y);
    DISPLAYEXTERIORONLY(window, dx, dy);
}

void FORMFIELD::DISPLAYVALUESONLY(SimpleWindow& window, Coord dx, Coord dy) {
    if (!visibility) return;
    for (const auto& graphic : graphics) graphic->DISPLAYVALUESONLY(window, dx + x, dy + y);
}

void FORMFIELD::SETVISIBLEP(bool visible) {
    // The window objects go while the field still counts as visible, before the base class records
    // the change.
    if (!visible) REMOVEMSWINDOWOBJECTS();
    RECT::SETVISIBLEP(visible);
}

}  // namespace vireo
