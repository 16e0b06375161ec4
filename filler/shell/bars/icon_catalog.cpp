/*
 * Turns short path strings into SVG pictures for the tool bar's commands and tells which commands
 * need a form. A constant table pairs a command's number with a name and up to four layers of path
 * data. Lookups hand out pointers into that table, while IconDrawing::icon builds the SVG text
 * anew on each call, taking its colours from shadesOf and its elements from pathOf. Nothing here
 * changes at run time, so the order of calls does not matter. commandNeedsFormP works from command
 * numbers alone and does not consult the table.
 */
#include "filler/shell/bars/icon_catalog.h"

#include <algorithm>

#include "fcore/object/strings/text.h"
#include "filler/document/host/commands.h"

namespace vireo {
namespace {

using Hue = IconDrawing::Hue;

constexpr std::string_view ink = "#39424c";

// The colours a hue stands for: strong outlines the tinted layer and draws the marks, tint fills
// the tinted layer. The shapes and lines layers use ink whatever the hue.
struct Shades {
    std::string_view strong;
    std::string_view tint;
};

// Accent has no case of its own and comes out of the default, so a hue added to the enum without a
// case here is drawn in the accent colours too.
constexpr Shades shadesOf(Hue hue) {
    switch (hue) {
    case Hue::red: return {"#c9353a", "#fbdcdc"};
    case Hue::amber: return {"#b07d10", "#ffe9a3"};
    default: return {"#17808c", "#cdebee"};
    }
}

// Shapes that several icons share.
constexpr std::string_view sheet = "M3.5 1.5h8l4 4v13h-12z";
constexpr std::string_view disk = "M2.5 2.5h12l3 3v12h-15z";
constexpr std::string_view printer = "M3 7.5h14q1.5 0 1.5 1.5v5.5h-17V9q0-1.5 1.5-1.5zM5.5 2.5h9v5h-9z";
constexpr std::string_view board = "M2.5 3.5h12v14h-12z";
// A circle of radius 6.5 around 8.5, 8.5, made of two half arcs, because an SVG arc that ends
// where it starts draws nothing.
constexpr std::string_view lens = "M2 8.5a6.5 6.5 0 1 0 13 0 6.5 6.5 0 1 0-13 0z";
// Starts just outside the rim: 13.2 lies 4.7 from the centre on both axes, about 6.65 along the
// diagonal. The opening m is absolute although it is lower case, and the pair after it is a
// relative line to 18.2, 18.2.
constexpr std::string_view lensHandle = "m13.2 13.2 5 5";
constexpr std::string_view disc = "M2 10a8 8 0 1 0 16 0 8 8 0 1 0-16 0z";
constexpr std::string_view window = "M1.5 3.5h17v13h-17z";
// Must keep the top edge and width of window, whose uppermost 3 units it covers. It goes in the
// tinted layer, so the hue replaces the ink along that strip.
constexpr std::string_view windowTitle = "M1.5 3.5h17v3h-17z";
constexpr std::string_view drum = "M1.5 4.5c0-3.3 10-3.3 10 0v10c0 3.3-10 3.3-10 0z";
// The first ring runs between the end points of the drum's upper curve but bulges down, which
// closes the top into an oval. The second lies 5 units lower.
constexpr std::string_view drumRings = "M1.5 4.5c0 3.3 10 3.3 10 0M1.5 9.5c0 3.3 10 3.3 10 0";
constexpr std::string_view envelope = "M1.5 2.5h15v10h-15z";
constexpr std::string_view envelopeFlap = "m1.5 3 7.5 5.5L16.5 3";

// A layer left out of a row stays empty and draws nothing. To read a row, take New Form: M9.5 9v6
// draws down from 9 to 15, m-3-3 moves to 6.5, 12 and h6 draws to 12.5, a plus sign centred on
// 9.5, 12. A stroke of .1, as in Doc Info, becomes a dot through the round line caps. Rows with
// firstJustification or firstApplication plus a number rely on those commands being numbered in
// this order without gaps. Keep one row for a command, as the lookup stops at the first.
constexpr CommandIcon icons[] = {
    {command::newForm, "New Form", {.shapes = sheet, .lines = "M11.5 1.5v4h4", .marks = "M9.5 9v6m-3-3h6"}},
    {command::openForm,
     "Open Form",
     {.shapes = "M1.5 16.5v-13h5l2 2h7v11z", .tinted = "m1.5 16.5 3-8h14.5l-3 8z", .hue = Hue::amber}},
    {command::save, "Save", {.shapes = disk, .lines = "M6.5 2.5v4h6v-4", .tinted = "M5.5 10.5h9v7h-9z"}},
    {command::saveAs,
     "Save As",
     {.shapes = disk, .lines = "M6.5 2.5v4h6v-4M5.5 17.5v-7h6", .tinted = "m9.5 18.5 1-3.5 6-6 2.5 2.5-6 6z"}},
    {command::closeForm, "Close Form", {.shapes = sheet, .lines = "M11.5 1.5v4h4", .marks = "m7 9.5 5 5m0-5-5 5"}},
    {command::print, "Print", {.shapes = printer, .lines = "M15 9.5h1", .tinted = "M5.5 11.5h9v6h-9z"}},
    {command::printSetup,
     "Print Setup",
     {.shapes = printer,
      .tinted = "M9.5 14.5a4 4 0 1 0 8 0 4 4 0 1 0-8 0z",
      .marks = "M13.5 9.5v1.5m0 7v1.5m-5-5H10m7 0h1.5m-5.1 0h.2"}},
    {command::docInfo, "Doc Info", {.shapes = sheet, .lines = "M11.5 1.5v4h4", .marks = "M9.5 11v4.5m0-7.5v.1"}},
    {command::preferences,
     "Preferences",
     {.lines = "M2 4.5h16M2 10.5h16M2 16.5h16", .tinted = "M11.5 2.5h3v4h-3zM5.5 8.5h3v4h-3zM10.5 14.5h3v4h-3z"}},
    {command::exit, "Exit", {.lines = "M11.5 6V2.5h-9v15h9V14", .marks = "M8 10h10m-3-3 3 3-3 3"}},

    {command::undo, "Undo", {.marks = "M7 3.5 3 7.5l4 4m-4-4h9.5a4.5 4.5 0 0 1 0 9H8"}},
    {command::cut,
     "Cut",
     {.lines = "m5.5 2 7.3 11.3M14.5 2 7.2 13.3",
      .tinted = "M3 15.5a2.6 2.6 0 1 0 5.2 0 2.6 2.6 0 1 0-5.2 0zM11.8 15.5a2.6 2.6 0 1 0 5.2 0 2.6 2.6 0 1 0-5.2 0z"}},
    {command::copy, "Copy", {.shapes = "M2.5 1.5h10v13h-10z", .tinted = "M6.5 5.5h10v13h-10z"}},
    {command::paste,
     "Paste",
     {.shapes = board, .lines = "M5.5 3.5v2h6v-2M6.5 3.5v-2h4v2", .tinted = "M9.5 8.5h8v10h-8z"}},
    {command::pasteLink,
     "Paste Link",
     {.shapes = board,
      .lines = "M5.5 3.5v2h6v-2M6.5 3.5v-2h4v2",
      .tinted = "M9 11.5h7.5a2.5 2.5 0 0 1 0 5H9a2.5 2.5 0 0 1 0-5z",
      .marks = "M10.5 14H15"}},
    {command::updateLinks,
     "Update Links",
     {.shapes = "M7.5 8h5a2 2 0 0 1 0 4h-5a2 2 0 0 1 0-4z",
      .marks = "M3 6.5a7.8 7.8 0 0 1 14 0m.5-4v4h-4M17 13.5a7.8 7.8 0 0 1-14 0m-.5 4v-4h4"}},
    {command::clear, "Clear", {.shapes = "m4.5 4.5 1 13h9l1-13z", .lines = "M2.5 4.5h15m-10 0v-2h5v2M8.5 8v6m3-6v6"}},
    {command::copyForm,
     "Copy Form",
     {.shapes = "M2.5 1.5h10v13h-10z", .tinted = "M6.5 5.5h10v13h-10zM9 9.5h5m-5 3h5m-5 3h3"}},
    {command::clearForm,
     "Clear Form",
     {.shapes = sheet, .lines = "M11.5 1.5v4h4M6 8.5h5m-5 3h3", .tinted = "m9 16 6-6 4 4-4.5 4.5h-3zm2.5-2.5 4 4"}},
    {command::properties,
     "Properties",
     {.shapes = window, .lines = "M4 10.5h2m2 0h8M4 13.5h2m2 0h8", .tinted = windowTitle}},

    {command::bold, "Bold", {.marks = "M6 3.5h4.5a3 3 0 0 1 0 6H6h5.3a3.5 3.5 0 0 1 0 7H6zm.8 0v13"}},
    {command::italic, "Italic", {.marks = "M8.5 3.5H15m-10 13h6.5m.3-13-3.6 13"}},
    {command::underline, "Underline", {.lines = "M4 17.5h12", .marks = "M6 3v7.5a4 4 0 0 0 8 0V3"}},
    {command::strikeOut,
     "Strike Out",
     {.lines = "M2 10.5h16", .marks = "M14 5.5C13 2.5 6 2.5 6 6.5c0 4 8 3 8 7 0 4-7.5 4-8.5 1"}},
    {command::reverse, "Reverse", {.tinted = "M2.5 2.5h15v15h-15z", .marks = "m6 14.5 4-9.5 4 9.5m-6.7-3h5.4"}},
    {command::plain, "Plain", {.lines = "m4.5 16.5 5.5-13 5.5 13m-9.3-4h7.6"}},
    {command::chooseFont,
     "Font",
     {.lines = "m11.5 16.5 3.5-8 3.5 8m-6-2.2h5", .marks = "m1.5 16.5 5-13 5 13m-8.3-4h6.6"}},
    {command::firstJustification, "Align Left", {.lines = "M2.5 4.5h15m-15 4h9m-9 4h15m-15 4h9"}},
    {command::firstJustification + 1, "Center", {.lines = "M2.5 4.5h15m-12 4h9m-12 4h15m-12 4h9"}},
    {command::firstJustification + 2, "Align Right", {.lines = "M2.5 4.5h15m-9 4h9m-15 4h15m-9 4h9"}},
    {command::firstJustification + 3, "Justify", {.lines = "M2.5 4.5h15m-15 4h15m-15 4h15m-15 4h15"}},
    {command::otherRotation,
     "Rotate Text",
     {.lines = "m2.5 17.5 4-10 4 10m-6.7-3h5.4", .marks = "M9 3.5a7 7 0 0 1 7 7v2m-2.5-2.5 2.5 2.5 2.5-2.5"}},

    {command::pointerTool, "Pointer", {.shapes = "M5.5 2v14l3.4-3.2 2.4 5.4 2.3-1-2.4-5.3h4.6z"}},
    {command::selectRegionTool,
     "Select Region",
     {.lines = "M2.5 5V2.5H5m3 0h3m3 0h2.5V5m0 3v1M2.5 8v3m0 3v2.5H5m3 0h1", .tinted = "M11.5 9.5v9l2.5-2.5h4z"}},
    {command::popupNoteTool,
     "Pop Up Note",
     {.tinted = "M2.5 2.5h15v10l-5 5h-10zM6 6.5h8m-8 3h5m6.5 3h-5v5", .hue = Hue::amber}},
    {command::redPenTool,
     "Red Pen",
     {.tinted = "m3.5 14.5 1-4L13 2l3 3-8.5 8.5z", .marks = "M3 18c3-2 4.5 1 7.5-.5s4-.5 6.5 0", .hue = Hue::red}},
    {command::textTool,
     "Static Text",
     {.lines = "M14.5 8.5h4m-2 0v9m-2 0h4", .marks = "M2.5 5.5v-2h11v2M8 3.5v13m-2 0h4"}},
    {command::pictureTool,
     "Picture",
     {.shapes = window,
      .lines = "M12.5 7.5a1.4 1.4 0 1 0 2.8 0 1.4 1.4 0 1 0-2.8 0z",
      .tinted = "M1.5 16.5V14L7 8.5l5 5 2-2 4.5 4v1z"}},
    {command::rectangleTool, "Rectangle", {.tinted = "M2.5 4.5h15v11h-15z"}},
    {command::roundRectangleTool,
     "Rounded Rectangle",
     {.tinted = "M6 4.5h8q3.5 0 3.5 3.5v4q0 3.5-3.5 3.5H6q-3.5 0-3.5-3.5V8q0-3.5 3.5-3.5z"}},
    {command::squareTool, "Square", {.tinted = "M3.5 3.5h13v13h-13z"}},
    {command::ellipseTool, "Ellipse", {.tinted = "M2 10a8 5.8 0 1 0 16 0 8 5.8 0 1 0-16 0z"}},
    {command::circleTool, "Circle", {.tinted = "M3 10a7 7 0 1 0 14 0 7 7 0 1 0-14 0z"}},
    {command::lineTool, "Line", {.marks = "m3.5 16.5 13-13"}},
    {command::straightLineTool, "Straight Line", {.marks = "M2.5 10h15"}},
    {command::polygonTool, "Polygon", {.tinted = "m10 2.5 8 6-3 9H5l-3-9z"}},
    {command::curveTool, "Freehand Line", {.marks = "M2 14C5 3 8 3 9.5 10S15 17 18 6"}},

    {command::zoomOut, "Zoom Out", {.shapes = lens, .lines = lensHandle, .marks = "M5.5 8.5h6"}},
    {command::zoomIn, "Zoom In", {.shapes = lens, .lines = lensHandle, .marks = "M5.5 8.5h6m-3-3v6"}},
    {command::actualSize,
     "Actual Size",
     {.shapes = window, .marks = "m5 8.3 1.5-1.3v6M13 8.3 14.5 7v6M10 8.5v.1m0 2.9v.1"}},
    {command::fitToWindow,
     "Fit Form to Window",
     {.lines = "M2.5 6V2.5H6m8 0h3.5V6m0 8v3.5H14m-8 0H2.5V14", .tinted = "M6.5 5.5h7v9h-7z"}},
    {command::previousZoom,
     "Previous Zoom",
     {.shapes = lens, .lines = lensHandle, .marks = "M11.5 8.5h-6L8 6M5.5 8.5 8 11"}},
    {command::previousPage,
     "Previous Page",
     {.shapes = sheet, .lines = "M11.5 1.5v4h4", .marks = "M9.5 15V9m-2.7 2.5L9.5 8.8l2.7 2.7"}},
    {command::nextPage,
     "Next Page",
     {.shapes = sheet, .lines = "M11.5 1.5v4h4", .marks = "M9.5 9v6m-2.7-2.5 2.7 2.7 2.7-2.7"}},
    {command::goToOtherPage,
     "Go To Page",
     {.shapes = sheet, .lines = "M11.5 1.5v4h4", .marks = "M1 12h10m-2.5-2.7L11.2 12l-2.7 2.7"}},
    {command::newPage,
     "New Page",
     {.lines = "M10 18.5H3.5v-17h8l4 4V9M11.5 1.5v4h4M6 8.5h6m-6 3h4", .marks = "M15.5 12v6m-3-3h6"}},
    {command::deletePage,
     "Delete Page",
     {.lines = "M10 18.5H3.5v-17h8l4 4V9M11.5 1.5v4h4M6 8.5h6m-6 3h4",
      .marks = "m13 12.5 5 5m0-5-5 5",
      .hue = Hue::red}},
    {command::pageProperties,
     "Form Properties",
     {.shapes = sheet, .lines = "M11.5 1.5v4h4M6 9.5h7m-7 5h7", .tinted = "M9.5 8h2v3h-2zM7.5 13h2v3h-2z"}},
    {command::toggleDescription, "Description", {.shapes = "M1.5 3.5h17v10h-9l-4 4v-4h-4z", .marks = "M5 7h10M5 10h6"}},

    {command::query,
     "Query",
     {.shapes = drum, .lines = drumRings, .tinted = "M9 12a4 4 0 1 0 8 0 4 4 0 1 0-8 0z", .marks = "m16 15 2.7 2.7"}},
    {command::previousRecord, "Previous Record", {.shapes = drum, .lines = drumRings, .marks = "m18 6-3.8 4 3.8 4"}},
    {command::nextRecord, "Next Record", {.shapes = drum, .lines = drumRings, .marks = "m14.5 6 3.8 4-3.8 4"}},
    {command::editRoute,
     "Edit Route",
     {.lines = "M6.5 4.5h7a2.75 2.75 0 0 1 0 5.5h-7a2.75 2.75 0 0 0 0 5.5h7",
      .tinted = "M1.5 4.5a2.5 2.5 0 1 0 5 0 2.5 2.5 0 1 0-5 0zM13.5 15.5a2.5 2.5 0 1 0 5 0 2.5 2.5 0 1 0-5 0z"}},
    {command::sendToNextStop,
     "Send to Next Stop",
     {.shapes = envelope, .lines = envelopeFlap, .marks = "M9 16h9.5m-2.5-2.5 2.5 2.5-2.5 2.5"}},
    {command::returnToPriorStop,
     "Return to Prior Stop",
     {.shapes = envelope, .lines = envelopeFlap, .marks = "M11 16H1.5M4 13.5 1.5 16 4 18.5"}},
    {command::verifiedSignatures,
     "Verified Signatures",
     {.shapes = "M10 1.5q3 2.3 6.5 2.5v6q0 5.5-6.5 8.5Q3.5 15.5 3.5 10V4Q7 3.8 10 1.5z",
      .marks = "m7 10 2.2 2.2L13.2 8"}},
    {command::scriptDebugger,
     "Script Debugger",
     {.lines = "M7.5 6.5a2.5 3 0 0 1 5 0M6 8.5 3 6m11 2.5L17 6M2 11.5h16M6 14.5 3 17m11-2.5 3 2.5",
      .tinted = "M7 6.5h6q1.5 1 1.5 5.5a4.5 5.5 0 0 1-9 0q0-4.5 1.5-5.5zm3 3v8"}},

    {command::tile,
     "Tile Windows",
     {.shapes = "M1.5 3.5h7v13h-7zM11.5 3.5h7v13h-7z", .tinted = "M1.5 3.5h7v3h-7zM11.5 3.5h7v3h-7z"}},
    {command::cascade,
     "Cascade Windows",
     {.shapes = "M6.5 7.5h12v10h-12z", .lines = "M4 12.5H1.5v-10h12V5", .tinted = "M6.5 7.5h12v3h-12z"}},
    {command::closeAll,
     "Close All",
     {.shapes = "M6.5 7.5h12v10h-12z", .lines = "M4 12.5H1.5v-10h12V5", .marks = "m10.3 10.3 4.4 4.4m0-4.4-4.4 4.4"}},

    {command::firstApplication,
     "Spreadsheet",
     {.shapes = window, .lines = "M1.5 11.5h17m-11-5v10m5-10v10", .tinted = windowTitle}},
    {command::firstApplication + 1,
     "Word Processor",
     {.shapes = sheet, .lines = "M11.5 1.5v4h4M6 12.5h7m-7 3h5", .marks = "M6.3 9h6.4"}},
    {command::firstApplication + 2,
     "Presentations",
     {.shapes = "M1.5 2.5h17v11h-17z", .lines = "m7 18 3-4.5 3 4.5", .marks = "M6 11V9m4 2V5.5m4 5.5V7.5"}},
    {command::firstApplication + 3,
     "Database",
     {.shapes = drum, .lines = drumRings, .tinted = "M9.5 10.5h9v8h-9zm0 4h9m-5-4v8"}},
    {command::firstApplication + 4, "Mail", {.shapes = window, .tinted = "M1.5 3.5h17L10 11z"}},
    {command::firstApplication + 5,
     "Organizer",
     {.shapes = window,
      .lines = "M5 9.5h1m3.5 0h1m3.5 0h1M5 13.5h1m3.5 0h1",
      .tinted = windowTitle,
      .marks = "M6 2v2.5M14 2v2.5"}},
    {command::firstApplication + 6,
     "Groupware",
     {.lines = "M12.5 3.6a3 3 0 1 1 0 5.8m2.5 2.4q3.5 1 3.5 4.7",
      .tinted = "M4.5 6.5a3 3 0 1 0 6 0 3 3 0 1 0-6 0zM1.5 16.5c0-6.5 12-6.5 12 0z"}},
    {command::terminal, "Terminal", {.shapes = window, .marks = "m5 7.5 2.5 2.5L5 12.5M10 13h4.5"}},

    {command::configureToolBar,
     "Configure Tilebar",
     {.shapes = "M2.5 2.5h6v6h-6zM11.5 2.5h6v6h-6zM2.5 11.5h6v6h-6z", .marks = "M14.5 11.5v6m-3-3h6"}},
    {command::floatToolBar,
     "Float or Dock Tilebar",
     {.shapes = "M1.5 2.5h15v14h-15z", .lines = "M1.5 5.5h15", .tinted = "M6.5 9.5h12v4h-12z"}},
    {command::nextToolBar,
     "Next Icon Set",
     {.shapes = "M1.5 3.5h17v5h-17z", .lines = "M7.5 3.5v5m5-5v5", .marks = "M5 14h10m-2.7-2.7L15 14l-2.7 2.7"}},
    {command::helpSearch,
     "Search Help",
     {.shapes = lens, .lines = lensHandle, .marks = "M6.7 6.8c.3-2.4 3.8-2.2 3.7 0 0 1.3-1.9 1.3-1.9 2.7m0 2.4v.1"}},
    {command::helpContents,
     "Help",
     {.shapes = disc, .marks = "M7.6 7.9c.3-3 4.9-2.9 4.8 0 0 1.7-2.4 1.7-2.4 3.5m0 2.8v.1"}},
};

// Builds one layer as a path element. The path data here consists of letters, digits, points,
// minus signs and spaces, none of which needs escaping inside a quoted attribute.
std::string pathOf(std::string_view data, std::string_view fill, std::string_view stroke, std::string_view width) {
    // An empty layer gets no element at all, so Undo, which has marks alone, yields a single path.
    if (data.empty()) return {};
    return fillIn(R"(<path d="%s" fill="%s" stroke="%s" stroke-width="%s"/>)", data, fill, stroke, width);
}

}  // namespace

// The order of the pathOf calls is the order of painting: a tinted area covers the shapes and
// lines beneath it, and marks lie on top. Painting the shapes last would hide most of the paper of
// Paste behind its board.
platform::Icon IconDrawing::icon() const {
    const Shades shades = shadesOf(hue);
    // With a viewBox and no width or height, the picture scales to the place it is drawn in. The
    // group hands round caps and joins down to its paths, so pathOf need not repeat them. The
    // first plus has a literal on its left and compiles because pathOf gives a std::string.
    return {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 20">)"
            R"(<g stroke-linecap="round" stroke-linejoin="round">)" +
                pathOf(shapes, "#fff", ink, "1") + pathOf(lines, "none", ink, "1") +
                pathOf(tinted, shades.tint, shades.strong, "1") + pathOf(marks, "none", shades.strong, "1.5") +
                "</g></svg>",
            {}};
}

// The view covers the static table itself, not a copy, so it stays valid for the whole run.
std::span<const CommandIcon> commandIcons() {
    return icons;
}

// Searches from the front by command number. The result points into the static table, so callers
// may keep it and must not free it.
const CommandIcon* findCommandIcon(int id) {
    const auto* found =
        std::find_if(std::begin(icons), std::end(icons), [id](const CommandIcon& icon) { return icon.command == id; });
    // The end pointer lies behind the last row and must not be read, so a miss becomes null.
    return found == std::end(icons) ? nullptr : found;
}

// Decides by exclusion: a command needs a form unless it is named here or lies in the range of the
// applications. MAINWINDOW::stateOf asks this when no form is active, so a new command that works
// without one stays disabled there until it gets a case.
bool commandNeedsFormP(int id) {
    switch (id) {
    case command::newForm:
    case command::openForm:
    case command::printSetup:
    case command::preferences:
    case command::exit:
    case command::scriptDebugger:
    case command::configureToolBar:
    case command::floatToolBar:
    case command::nextToolBar:
    case command::helpSearch:
    case command::helpContents: return false;
    // Both ends belong to the commands that need no form: firstApplication and terminal give
    // false, as do the numbers between them. This rests on terminal being numbered after the
    // applications.
    default: return id < command::firstApplication || id > command::terminal;
    }
}

}  // namespace vireo
