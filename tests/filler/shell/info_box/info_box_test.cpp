/*
 * Drives the info box, the window that shows and changes the properties of what is selected, and
 * checks the outcome in annotations, fields, the form and the painted page. The fixture starts
 * with a one-field form; draw adds an annotation and leaves it selected, and control opens the box
 * if needed and turns to the page of the wanted property. On top of these, enter and pickColor
 * make changes as a user would, and useEveryControl works through a whole panel. Typed lengths end
 * up as thousandths, so 2 becomes 2000. After reopening a form, tests fetch the annotation anew.
 */
#include "filler/shell/info_box/info_box.h"

#include <gmock/gmock.h>

#include "filler/document/fields/form_field.h"
#include "filler/document/fields/input_field.h"
#include "filler/document/fields/text.h"
#include "filler/document/form/form.h"
#include "filler/document/properties/palette.h"
#include "filler/document/properties/property_ids.h"
#include "filler/shell/bars/icon_bitmap.h"
#include "filler/shell/info_box/info_box_window.h"
#include "filler/shell/info_box/panels.h"
#include "filler/shell/info_box/shown_properties.h"
#include "tests/support/filler.h"

namespace vireo {
namespace {

using namespace samples;
using platform::color::red;

// Lies to the right of and below the shapes as they are drawn, so a click here ends the selection
// or the editing.
constexpr Point emptySpot{6000, 4000};

class InfoBox : public test::FillerTest {
protected:
    InfoBox() { app.newForm(Template("Memo").field("Text")); }

    /// Leaves it selected.
    GRAPHIC& draw(int tool, Point corner = {1440, 1440}) {
        // Drags out a box 1440 wide and 720 high. A new annotation is appended, so it is the last
        // one.
        app.command(tool);
        app.dragOnPage(corner, {corner.x + 1440, corner.y + 720});
        return *app.annotations().at(app.annotations().size() - 1);
    }

    // Null while no info box is open, as a dynamic_cast of a null pointer gives null.
    InfoBoxWindow* box() { return dynamic_cast<InfoBoxWindow*>(app.findWindow("INFOBOX")); }

    platform::Control& control(int property) {
        if (!box()) app.command(command::properties);
        // Throws because a function that returns a reference cannot leave through an ASSERT macro,
        // and there is no control to return.
        if (!box()) throw std::runtime_error("The info box does not open");
        // Brings up the page of the control first, so that callers can click or fill what they get
        // back.
        box()->showPageOf((*box())[property]);
        return (*box())[property];
    }

    void enter(int property, std::string_view text) {
        app.fill(control(property), text);
        app.press("Enter");
    }

    void pickColor(int property, int index) {
        app.click(control(property));
        auto* picker = dynamic_cast<platform::ColorPicker*>(app.findWindow("COLORPICKER"));
        // On failure this ends just the helper; the calling test goes on.
        ASSERT_TRUE(picker);
        app.click(*picker, picker->swatchBounds(index).centre());
    }

    void use(platform::Control& control) {
        // Gives the control a value that suits its kind: 2 for an entry, 90 for the rotation, item
        // 2 of a list, red for a colour button. Kinds without a case are left as they are.
        switch (control.kind()) {
        case platform::ControlKind::edit: return enter(control.id(), control.id() == property::rotation ? "90" : "2");
        case platform::ControlKind::dropDownList: return app.choose(control, control.itemText(2));
        case platform::ControlKind::checkBox: return app.click(control);
        case platform::ControlKind::pushButton: return pickColor(control.id(), FINDINCOLORPALETTE(red));
        default: return;
        }
    }

    /// Gives the properties as they are afterwards. Each must be one that the object has.
    std::vector<Property> useEveryControl() {
        std::vector<Property> properties;
        // Needs an open box. Loops over a copy of the children, because using a control may change
        // the window's own list and invalidate the loop's iterators.
        for (platform::Window* child : std::vector(box()->children())) {
            const auto* each = dynamic_cast<platform::Control*>(child);
            // Passes over windows that are no controls, and over ids up to that of the help
            // button, so that the controls of properties are left.
            if (!each || each->id() <= infoBoxHelpButton) continue;
            use(control(each->id()));
            properties.push_back({static_cast<uint16_t>(each->id())});
        }
        // Reads the values after all controls have been used, since a later one can alter an
        // earlier result, as choosing no colour for the pen also ticks the no-pen box.
        for (Property& property : properties) property = IBGETPROPERTY(property.id);
        return properties;
    }
};

TEST_F(InfoBox, ColorOfARectangleIsRepaintedAndSaved) {
    draw(command::rectangleTool);
    pickColor(property::fillColor, FINDINCOLORPALETTE(red));
    // The point lies inside the rectangle, which runs from 1440 to 2880 across and from 1440 to
    // 2160 down.
    EXPECT_EQ(app.pixel(app.display(), app.pixelOf({2000, 1800})), red);
    EXPECT_FALSE(app.enabled(command::undo));
    // Choosing no colour for the pen has to show in the separate check box as well.
    pickColor(property::penColor, noColorIndex);
    EXPECT_TRUE(control(property::noPen).isChecked());

    app.saveAndReopen();
    EXPECT_EQ(app.pixel(app.display(), app.pixelOf({2000, 1800})), red);
    EXPECT_EQ(app.annotations().at(0)->penColor, noColor);
}

TEST_F(InfoBox, ItsShortcutLettersComeBeforeThoseOfTheMenus) {
    draw(command::rectangleTool);
    // Called for its side effect: it opens the box on the page that holds the thickness.
    control(property::thickness);
    const std::pair<const char*, uint16_t> letters[] = {{"Alt+P", property::penStyle},
                                                        {"Alt+C", property::penColor},
                                                        {"Alt+F", property::fillColor},
                                                        {"Alt+T", property::thickness}};
    for (const auto& [chord, property] : letters) {
        app.press(chord);
        EXPECT_TRUE(control(property).hasFocus()) << chord;
    }
    // Remembers the state first, so that the test needs no assumption on whether a new rectangle
    // is filled.
    const bool unfilled = control(property::noFill).isChecked();
    app.press("Alt+O");
    EXPECT_NE(control(property::noFill).isChecked(), unfilled) << "a check box is clicked";
}

TEST_F(InfoBox, FollowsTheSelectionChangesAllOfItAndClosesWithoutOne) {
    const GRAPHIC& line = draw(command::lineTool);
    const GRAPHIC& oval = draw(command::ellipseTool, {4000, 1440});
    EXPECT_TRUE(control(property::fillColor).isEnabled());
    // The middle of the line, which runs from 1440, 1440 to 2880, 2160.
    app.clickPage({2160, 1800});
    EXPECT_EQ(box()->text(), "Line Properties");
    EXPECT_FALSE(box()->find(property::fillColor));

    // The leftmost point of the oval, at half its height; Shift adds it to the selected line.
    app.clickPage({4000, 1800}, test::Ui::withShift);
    app.choose(control(property::penStyle), "Dots");
    EXPECT_EQ(line.penStyle, platform::PenStyle::dot);
    EXPECT_EQ(oval.penStyle, platform::PenStyle::dot);

    app.clickPage(emptySpot);
    EXPECT_FALSE(box());
}

TEST_F(InfoBox, TypedLengthsMoveAndSizeAndNonsenseIsPutBack) {
    const GRAPHIC& rectangle = draw(command::rectangleTool);
    enter(property::width, "2");
    // With the width at 2000, setting the right side to 3 moves the rectangle to 3000 - 2000 =
    // 1000 instead of stretching it. The top of -1 is then held at 0.
    enter(property::right, "3");
    enter(property::top, "-1");
    EXPECT_EQ(rectangle.GETWIDTH(), 2000);
    EXPECT_EQ(rectangle.GETX(), 1000);
    EXPECT_EQ(rectangle.GETY(), 0);

    const std::string shown = control(property::width).text();
    // A word, nothing at all and a number too large are refused alike, and the control shows its
    // former text again.
    for (const char* nonsense : {"wide", "", "9999999"}) {
        enter(property::width, nonsense);
        EXPECT_EQ(control(property::width).text(), shown) << nonsense;
    }
    EXPECT_EQ(rectangle.GETWIDTH(), 2000);
}

TEST_F(InfoBox, EditingKeysStayInTheBoxAndATypedValueCountsWhenItIsLeft) {
    const GRAPHIC& rectangle = draw(command::rectangleTool);
    app.fill(control(property::left), "52");
    // Home puts the caret before the 5 and Del removes it, which leaves 2. The count of one
    // annotation below shows that Del did not reach the page and delete the rectangle.
    app.press("Home");
    app.press("Del");
    // Moves the keyboard away without Enter; leaving the box must be enough to apply the value.
    app.display().setFocus();
    app.clickPage(emptySpot);
    ASSERT_EQ(app.annotations().size(), 1U);
    EXPECT_EQ(rectangle.GETX(), 2000);
}

TEST_F(InfoBox, SidesAndCornersOfARectangle) {
    const RECT& rectangle = *as<RECT>(&draw(command::rectangleTool));
    const uint8_t allSides = rectangle.borders;
    // The first side is the bit with value 8; one click clears it and a second click sets it
    // again.
    app.click(control(property::firstSide));
    EXPECT_EQ(rectangle.borders, allSides & ~8);
    app.click(control(property::firstSide));
    EXPECT_EQ(rectangle.borders, allSides);

    EXPECT_FALSE(control(property::firstCorner).isEnabled());
    // The corner switches are disabled until a size is chosen. The click then takes the first
    // corner out, and Large reaches the other three, giving 0, 4, 4, 4.
    app.choose(control(property::cornerSize), "Small");
    app.click(control(property::firstCorner));
    app.choose(control(property::cornerSize), "Large");
    EXPECT_EQ(rectangle.corners, makeCorners(0, 4, 4, 4));
}

TEST_F(InfoBox, PictureIsCroppedAndGrowsNoLargerThanWhatIsLeft) {
    const std::vector pixels(size_t{96} * 96, red);
    // The answer is prepared before the picture tool asks for a file.
    app.answerFileDialog(
        app.folder.write("Red.bmp", IconBitmap(platform::Image::fromPixels({96, 96}, pixels)).toFile()));
    app.command(command::pictureTool);
    app.clickPage({1440, 1440});
    const GRAPHIC& picture = *app.annotations().at(0);
    const Coord whole = picture.GETWIDTH();
    enter(property::cropLeft, "0.25");
    EXPECT_EQ(picture.GETWIDTH(), whole - 250);
    // Cropping has taken 250 off the width, and asking for 5000 cannot bring back more than
    // remains.
    enter(property::width, "5");
    EXPECT_EQ(picture.GETWIDTH(), whole - 250);
    // A crop beyond the picture's height leaves a strip of 10 rather than nothing or a negative
    // height.
    enter(property::cropTop, "5");
    EXPECT_EQ(picture.GETHEIGHT(), 10);

    app.saveAndReopen();
    app.clickPage(emptySpot);
    EXPECT_EQ(app.annotations().at(0)->GETWIDTH(), whole - 250);
}

TEST_F(InfoBox, WhatEachControlDoesToEachKindOfAnnotationSurvivesSaving) {
    for (const int tool :
         {command::rectangleTool, command::ellipseTool, command::lineTool, command::curveTool, command::textTool}) {
        SCOPED_TRACE(tool);
        GRAPHIC& graphic = draw(tool);
        if (tool == command::textTool) app.type("Urgent");
        // Ends the drawing or the text entry, so that the box shows the finished object and not
        // text in edit.
        app.clickPage(emptySpot);
        SHOWOBJECTINFO(graphic);
        const std::vector<Property> changed = useEveryControl();

        app.saveAndReopen();
        app.clickPage(emptySpot);
        // The form gains one annotation per round, and the newest is at the back.
        SHOWOBJECTINFO(*app.annotations().back());
        for (const Property& before : changed) {
            const Property after = IBGETPROPERTY(before.id);
            // Compares number and text together, because a property may hold its value in either.
            EXPECT_EQ(std::tie(after.number, after.text), std::tie(before.number, before.text)) << before.id;
        }
        // Closes the box so that the next tool starts without one.
        CLOSEINFOBOXES();
    }
}

TEST_F(InfoBox, TextInEditTakesItsPropertiesAndKeepsThem) {
    app.command(command::textTool);
    app.clickPage({1440, 1440});
    app.type("Urgent");
    app.press("Shift+Home");
    app.click(control(property::bold));
    EXPECT_EQ(shownPanel(), panel::textInEdit);
    // A size of 500 is brought down to 127 instead of being refused.
    enter(property::typedPointSize, "500");
    EXPECT_EQ(control(property::typedPointSize).text(), "127");
    enter(property::typedPointSize, "24");
    pickColor(property::textColor, FINDINCOLORPALETTE(red));
    app.choose(control(property::justification), "Right");
    app.clickPage(emptySpot);

    app.saveAndReopen();
    EXPECT_GT(test::countPixels(app.grab(app.display()), red), 50);
    app.clickPage(emptySpot);
    SHOWOBJECTINFO(*app.annotations().at(0));
    EXPECT_TRUE(control(property::bold).isChecked());
    EXPECT_EQ(control(property::typedPointSize).text(), "24");
    EXPECT_EQ(control(property::justification).text(), "Right");
}

TEST_F(InfoBox, FieldInEditKeepsItsEntry) {
    app.type("Ann");
    app.press("Shift+Home");
    app.click(control(property::italic));
    EXPECT_EQ(shownPanel(), panel::fieldInEdit);
    EXPECT_TRUE(control(property::italic).isChecked());
    app.clickButton(*box(), "Close");
    // End drops the selection made by Shift+Home; otherwise the typing would replace Ann. The tab
    // then completes the entry.
    app.press("End");
    app.type(" Lee\t");
    EXPECT_EQ(app.value("Text"), "Ann Lee");
}

// What is typed into an editable combo box is the entry of its field, with the combo box in place of the editor.
TEST_F(InfoBox, EditableComboBoxInEntryShowsItsFieldAndKeepsItsEntry) {
    // Closes the form that the fixture's constructor opened.
    app.pick(command::closeForm);
    app.newForm(Template("Order").field("Town", comboBox({"Oslo"}).editable()));
    app.clickField("Town");
    app.type("Ann");
    app.command(command::properties);
    EXPECT_EQ(shownPanel(), panel::fieldInEdit);
    EXPECT_EQ(box()->text(), "Field Properties");
    ASSERT_TRUE(platform::focusedWindow());
    EXPECT_EQ(&platform::focusedWindow()->topLevel(), box()) << "the keyboard is in the info box";
    app.click(control(property::italic));
    enter(property::typedPointSize, "14");
    EXPECT_TRUE(control(property::italic).isChecked());
    // Esc hands the keyboard back to the entry, where the typing continues behind Ann.
    app.press("Esc");
    app.type(" Smith\t");
    EXPECT_EQ(app.value("Town"), "Ann Smith");
    // Asks the field itself, since the info box could show the right values while the field kept
    // its old ones.
    Property italic{property::italic};
    app.field("Town").GETINPUTFIELD()->handleGetProperty(italic);
    EXPECT_EQ(italic.number, 1);
    Property size{property::typedPointSize};
    app.field("Town").GETINPUTFIELD()->handleGetProperty(size);
    EXPECT_EQ(size.number, 14);
}

TEST_F(InfoBox, FormRefusesARevisionOutOfRangeAndAHelpFileThatIsNotThere) {
    app.pick(command::closeForm);
    app.newForm(Template("Memo").label("Memo", {0, 0, 2000, 300}));
    app.command(command::pageProperties);
    ASSERT_EQ(shownPanel(), panel::form);
    // The highest revision accepted is 255; the single beep counted below comes from 256, which
    // leaves the form at 255.
    enter(property::templateRevision, "255");
    enter(property::templateRevision, "256");
    EXPECT_EQ(app.takeBeeps(), 1);
    EXPECT_EQ(app.form().templateRevision, 255);

    enter(property::helpFile, "Gone.hlp");
    EXPECT_EQ(app.form().helpFile, "");
    app.folder.write("Mixed Case.hlp", "");
    app.answerFileDialog(app.path("Mixed Case.hlp").native());
    app.click(control(property::chooseHelpFile));
    EXPECT_THAT(control(property::helpFile).text(), testing::EndsWith("Mixed Case.hlp"));
}

TEST(ColorPalette, RunsFromWhiteToBlackWithoutRepeats) {
    ASSERT_EQ(colorPalette().size(), 240U);
    // Going from index to colour and back proves the colours distinct: if two indices shared a
    // colour, the search could give back just one of them.
    for (int index = 0; index < 240; ++index) EXPECT_EQ(FINDINCOLORPALETTE(GETCOLORFROMPALETTE(index)), index);
    EXPECT_EQ(colorPalette().front(), platform::color::white);
    EXPECT_EQ(colorPalette().back(), platform::color::black);
    // A colour outside the palette is reported as index 0, the same as white.
    EXPECT_EQ(FINDINCOLORPALETTE(platform::rgb(1, 2, 3)), 0);
}

}  // namespace
}  // namespace vireo
