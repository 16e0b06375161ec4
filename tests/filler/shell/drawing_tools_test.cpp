/*
 * Draws on a form with the tools, or walks its fields with the keyboard, and compares what comes
 * out. The drawing test holds two grabs of the display against each other, before and after
 * reopening, so it needs no stored picture.
 */
#include "filler/document/graphics/graphic.h"
#include "filler/document/host/commands.h"
#include "platform/gui/dialog.h"
#include "samples/template_builder.h"
#include "tests/support/filler.h"

namespace vireo {
namespace {

using namespace samples;
using DrawingOnAForm = test::FillerTest;
using Tabbing = test::FillerTest;

TEST_F(DrawingOnAForm, WhatEachToolMakesLooksTheSameAfterReopening) {
    app.newForm(Template("Sketch").label("Sketch", {0, 0, 2000, 300}));
    Coord x = 200;
    for (const int tool :
         {command::rectangleTool, command::roundRectangleTool, command::squareTool, command::ellipseTool,
          command::circleTool, command::lineTool, command::straightLineTool, command::curveTool, command::redPenTool}) {
        app.command(tool);
        app.dragOnPage({x, 500}, {x + 600, 1300});
        // Each drag is 600 wide, so steps of 750 leave 150 between neighbours and no drawing
        // covers another.
        x += 750;
    }
    app.command(command::polygonTool);
    for (const Point corner : {Point{500, 1600}, Point{1500, 1700}, Point{900, 2400}}) app.clickPage(corner);
    // The double click sets the fourth corner and ends the polygon.
    app.doubleClick(app.display(), app.pixelOf({400, 2200}));
    app.onDialog("Pop Up Note", [&](platform::Dialog& dialog) {
        app.type("Call back");
        EXPECT_EQ(dialog[102].text(), "Call back");
        app.clickButton(dialog, "OK");
    });
    app.command(command::popupNoteTool);
    app.clickPage({2500, 1800});
    // Nine dragged drawings, the polygon and the note.
    ASSERT_EQ(app.annotations().size(), 11u);

    // A click on an empty spot takes the selection off the last drawing, so that its marks are in
    // neither picture.
    app.clickPage({5000, 2500});
    const platform::Image drawn = app.grab(app.display());
    app.saveAndReopen();
    app.clickPage({5000, 2500});
    EXPECT_TRUE(test::samePixels(app.grab(app.display()), drawn));
}

TEST_F(Tabbing, LeadsThroughTablesChoicesAndButtonsAndBack) {
    app.newForm(Template("Order")
                    .field("A")
                    .table("T", {.columns = {{}, {}}, .rows = 2})
                    .field("Size", radioButtons({"S", "M"}))
                    .button("Send", "Send")
                    .field("B"));
    // The empty name stands for the button, which takes the keyboard without a field being in
    // edit.
    const std::vector<std::string> stops{"A", "T_A1", "T_B1", "T_A2", "T_B2", "Size", "", "B"};
    for (const std::string& stop : stops) {
        EXPECT_EQ(app.fieldInEdit(), stop);
        app.press("Tab");
    }
    for (auto stop = stops.rbegin(); stop != stops.rend(); ++stop) {
        // The last Tab above has already gone past "B", so the key comes before the check here,
        // and the first step back has to land on "B".
        app.press("Shift+Tab");
        EXPECT_EQ(app.fieldInEdit(), *stop);
    }
}

}  // namespace
}  // namespace vireo
