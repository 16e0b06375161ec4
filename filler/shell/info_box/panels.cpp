/*
 * Describes the panels of the info box as layouts and tells how single properties are treated.
 * layoutOfPanel() picks the pages for a panel id, puts them in tabs and adds a row of buttons
 * below. The pages are put together from small helpers, and a control that shows a property
 * carries the id of that property. The same ids are the keys of the option lists and of the two
 * tests at the end, so a new control may need an entry there too. Nothing is stored: each call
 * builds its result anew.
 */
#include "filler/shell/info_box/panels.h"

#include "fcore/text/font/font_choices.h"
#include "filler/document/properties/property_ids.h"
#include "filler/shell/info_box/shown_properties.h"

namespace vireo {
namespace {

using namespace platform::layout;
using platform::Layout;
using Page = std::pair<std::string, Layout>;
using Rows = std::vector<std::pair<std::string, Layout>>;
using Options = std::vector<PropertyOptions::Option>;

constexpr platform::Size numberBox{76, 26};

// An edit box whose limit comes from longestTextOf(), so the limits are kept in one place. The box
// for property::left, for example, takes 7 characters.
Layout typed(uint16_t id) {
    return edit(id).limit(longestTextOf(id));
}

Layout number(uint16_t id) {
    return typed(id).size(numberBox);
}

// The space() after the parts takes up the rest of the row, which keeps them together at the left.
Layout atLeft(std::vector<Layout> parts) {
    parts.push_back(space());
    return row(std::move(parts));
}

/// Labelled lengths, two to a row, above the name of their unit.
Layout lengths(const std::vector<std::pair<std::string, uint16_t>>& labelled) {
    std::vector<Layout> cells;
    // Each pair fills two cells, so the four columns hold two pairs to a row: the six lengths of a
    // plain boxPage() make 12 cells in three rows.
    for (const auto& [text, id] : labelled) cells.insert(cells.end(), {label(text), number(id)});
    // The unit is a label made from an id instead of a text, so it can show what IBGETPROPERTY()
    // reports for property::units.
    return column({atLeft({grid(4, std::move(cells))}), atLeft({label("Measured in"), label(property::units)})});
}

Page fontPage(bool withColor) {
    // The size has two controls with separate ids: a box to type in and a list that sizeOptions()
    // fills.
    Rows rows{{"&Font:", dropDownList(property::face).width(20)},
              {"&Size:", atLeft({number(property::typedPointSize), dropDownList(property::pointSize)})},
              {"Style:",
               grid(2, {checkBox(property::bold, "&Bold"), checkBox(property::italic, "&Italic"),
                        checkBox(property::underline, "&Underline"), checkBox(property::strikeOut, "S&trike out")})}};
    if (withColor) rows.emplace_back("&Color:", atLeft({button(property::textColor, {})}));
    return {"Font", fields(std::move(rows))};
}

Page paragraphPage(bool withRotation) {
    Rows rows{{"&Alignment:", dropDownList(property::justification)},
              {"&First line:", atLeft({number(property::firstLineIndent)})},
              {"&Left indent:", atLeft({number(property::leftIndent)})},
              {"&Right indent:", atLeft({number(property::rightIndent)})}};
    // The two panels for a text or field in edit come without this row.
    if (withRotation) rows.emplace_back("R&otation:", atLeft({number(property::rotation), label("degrees")}));
    return {"Paragraph", fields(std::move(rows))};
}

// Four rows are common to these pages. The caller brings the fifth: a fill color for filled
// shapes, a relief for a line.
Page lookPage(Rows::value_type last) {
    return {"Style",
            fields({{"Line &color:", atLeft({button(property::penColor, {}), checkBox(property::noPen, "&No line")})},
                    {"&Thickness:", dropDownList(property::thickness)},
                    {"&Pattern:", dropDownList(property::penStyle)},
                    {"&Strokes:", dropDownList(property::doubleLine)},
                    std::move(last)})};
}

Page filledLookPage() {
    return lookPage(
        {"&Fill color:", atLeft({button(property::fillColor, {}), checkBox(property::noFill, "N&o fill")})});
}

Page borderPage() {
    // The boxes count up from the first id, so their order has to follow the property ids:
    // firstSide + 2 is the right side. The corners go row by row, with bottom left (+ 2) before
    // bottom right (+ 3).
    constexpr int side = property::firstSide;
    constexpr int corner = property::firstCorner;
    return {"Border",
            fields({{"Sides:", grid(2, {checkBox(side, "&Left"), checkBox(side + 1, "&Top"),
                                        checkBox(side + 2, "&Right"), checkBox(side + 3, "&Bottom")})},
                    {"&Corners:", dropDownList(property::cornerSize)},
                    {"", grid(2, {checkBox(corner, "Top left"), checkBox(corner + 1, "Top right"),
                                  checkBox(corner + 2, "Bottom left"), checkBox(corner + 3, "Bottom right")})},
                    {"&Frame:", dropDownList(property::frameStyle)}})};
}

Page placePage(std::vector<std::pair<std::string, uint16_t>> labelled) {
    // Left and top go in front, so the caller names just what follows them. A line gets Left, Top,
    // Across and Down, which makes two rows.
    labelled.insert(labelled.begin(), {{"&Left:", property::left}, {"&Top:", property::top}});
    return {"Position", column({lengths(labelled), checkBox(property::visible, "&Visible")})};
}

Page boxPage(const std::vector<std::pair<std::string, uint16_t>>& more = {}) {
    std::vector<std::pair<std::string, uint16_t>> labelled{{"&Right:", property::right},
                                                           {"&Bottom:", property::bottom},
                                                           {"&Width:", property::width},
                                                           {"H&eight:", property::height}};
    labelled.insert(labelled.end(), more.begin(), more.end());
    return placePage(std::move(labelled));
}

std::vector<Page> formPages() {
    return {
        {"General", fields({{"&Name:", typed(property::formName).width(24)},
                            {"&Revision:", atLeft({number(property::templateRevision)})},
                            {"Help &file:", typed(property::helpFile)},
                            {"", atLeft({button(property::chooseHelpFile, "&Browse...")})}})},
        {"Options", column({checkBox(property::startMaximised, "&Open the window maximized"),
                            checkBox(property::minimiseBox, "Mi&nimize button and scroll bars"),
                            checkBox(property::maximiseBox, "Ma&ximize button"),
                            checkBox(property::sizingFrame, "&Resizable window"),
                            checkBox(property::saveToFile, "Save to a &file"),
                            checkBox(property::writeQueriesOnSave, "Save to the &databases"),
                            checkBox(property::spareOption, "Designer's &mark")})},
        {"Scripts",
         column({label("Script &libraries, one to a line:"),
                 multiLineEdit(property::scriptLibraries).lines(5).limit(longestTextOf(property::scriptLibraries))})},
    };
}

std::vector<Page> pagesOf(uint16_t panelId) {
    switch (panelId) {
    case panel::form: return formPages();
    case panel::rectangle: return {filledLookPage(), borderPage(), boxPage()};
    case panel::line:
        return {lookPage({"&Relief:", dropDownList(property::relief)}),
                placePage({{"&Across:", property::extentX}, {"&Down:", property::extentY}})};
    case panel::picture: return {boxPage({{"&Crop left:", property::cropLeft}, {"Cr&op top:", property::cropTop}})};
    // Both panels have the same pages. layoutOfPanel() tells them apart by the list of parts that
    // it adds for the text of a field.
    case panel::text:
    case panel::fieldText: return {fontPage(true), paragraphPage(true), boxPage()};
    case panel::textInEdit: return {fontPage(true), paragraphPage(false)};
    case panel::fieldInEdit: return {fontPage(false), paragraphPage(false)};
    // An id without a case of its own gets these two pages and no error.
    default: return {filledLookPage(), boxPage()};
    }
}

// The value of each text is its place in the list, counted from 0, so the order of the texts gives
// the numbers their meaning: in the alignment list, Center is 2. A text put in the middle would
// shift the values of those after it.
Options counted(std::initializer_list<const char*> texts) {
    Options options;
    for (const char* text : texts) options.push_back({text, static_cast<int32_t>(options.size())});
    return options;
}

Options sizeOptions() {
    Options options;
    // The first choice is left out, so the table must have at least one entry. The values come
    // from the table and not from the place in the list.
    for (const FontChoice& size : fontSizeChoices().subspan(1)) {
        options.push_back({std::string(size.text) + " pt", size.value});
    }
    return options;
}

}  // namespace

Layout layoutOfPanel(uint16_t panelId) {
    std::vector<Layout> foot{space(), button(infoBoxHelpButton, "&Help"), button(platform::idCancel, "Close")};
    // Put before the space(), this list stands at the left end of the row while the buttons stay
    // at the right.
    if (panelId == panel::fieldText) foot.insert(foot.begin(), dropDownList(property::part));
    return column({tabs(pagesOf(panelId)), row(std::move(foot))});
}

Options fixedOptionsOf(uint16_t propertyId) {
    switch (propertyId) {
    case property::pointSize: return sizeOptions();
    case property::justification: return counted({"None", "Left", "Center", "Right", "Justify"});
    case property::penStyle: return counted({"Solid", "Dashes", "Dots", "Dash and dot", "Dash and two dots"});
    case property::doubleLine: return counted({"Single", "Double, close", "Double, wide"});
    case property::frameStyle: return counted({"Flat", "Sunken", "Raised"});
    // The order differs from that of frameStyle: 1 means sunken for a frame but raised here, so
    // the two can't share a list.
    case property::relief: return counted({"Plain", "Raised", "Sunken"});
    case property::cornerSize: return counted({"Square", "Very small", "Small", "Medium", "Large", "Very large"});
    // The order is that of the Part enumeration in shown_properties.cpp, whose values selectPart()
    // expects.
    case property::part: return counted({"Field", "Title", "Items"});
    default: return {};
    }
}

bool colorPropertyP(uint16_t id) {
    return id == property::penColor || id == property::fillColor || id == property::textColor;
}

// Lengths use the same number() box but are not listed, so what is typed for them does not count
// as a whole number.
bool numberPropertyP(uint16_t id) {
    return id == property::typedPointSize || id == property::rotation || id == property::templateRevision;
}

}  // namespace vireo
