/*
 * Prints filled forms to a PDF and checks the result by its text, its page size and its pixels.
 * The tests build a form, make choices in the Print dialog through the fixture and read the pages
 * back. The comparison with the screen averages squares of pixels, so it bears small shifts of an
 * edge. Refused ranges, a cancelled job and a file that cannot be written are checked by their
 * message or status instead, and the preview is checked on a canvas and in the file dialog.
 */
#include <algorithm>
#include <cstdlib>

#include <gmock/gmock.h>

#include "filler/document/form/form.h"
#include "filler/document/form/page.h"
#include "filler/document/host/form_view.h"
#include "filler/shell/window/form_state.h"
#include "platform/system/files.h"
#include "tests/filler/shell/printing/printing_fixture.h"

namespace vireo {
namespace {

using namespace samples;
using namespace testing;
using platform::Dialog;
using platform::Image;
using test::Pdf;
using test::Printing;
namespace id = test::printDialog;

/// The mean brightness of a square, which does not depend on how the edges in it are smoothed.
int brightness(const Image& image, platform::Rect square) {
    // Green alone stands for brightness. A square of 24 by 24 adds up to at most 576 * 255 =
    // 146880, far within an int.
    int sum = 0;
    for (int y = square.top; y < square.bottom; ++y) {
        for (int x = square.left; x < square.right; ++x) sum += platform::greenOf(image.pixel({x, y}));
    }
    // The square must not be empty, or this divides by zero.
    return sum / (square.width() * square.height());
}

/// Compares the shown page with its print, but for the lists, which print only what is chosen in them.
int largestDifferenceFromScreen(test::Filler& app, const Image& paper) {
    constexpr int side = 24;
    // Page lengths are thousandths of an inch. Multiplying first keeps the fraction: 500 gives
    // half of pixelsPerInch, where 500 / 1000 would already be 0.
    const auto pixels = [](Coord length) { return length * platform::pixelsPerInch / 1000; };
    const PAGE& page = *app.state().currentPage;
    const Image screen = app.grab(app.display());
    // The origin of the page in the grabbed image. Squares on the screen count from here, and
    // those on paper from the page's margins, so the two line up.
    const platform::Point corner = app.pixelOf({});
    const std::vector<platform::Window*> controls = app.display().children();

    int largest = 0;
    // Only whole squares are compared. With a height of 100 pixels the rows start at 0, 24, 48 and
    // 72, and the last 4 pixels are left out.
    for (int y = 0; y + side <= pixels(page.printableHeight()); y += side) {
        for (int x = 0; x + side <= pixels(page.printableWidth()); x += side) {
            const auto shown = platform::Rect::at({corner.x + x, corner.y + y}, {side, side});
            const auto printed =
                platform::Rect::at({pixels(page.leftMargin) + x, pixels(page.topMargin) + y}, {side, side});
            const auto covers = [&](platform::Window* control) {
                const platform::Rect box = control->bounds();
                return control->isShown() && box.left < shown.right && shown.left < box.right &&
                       box.top < shown.bottom && shown.top < box.bottom;
            };
            // A square that a shown child window overlaps, even by one pixel, is skipped on both
            // sides.
            if (std::any_of(controls.begin(), controls.end(), covers)) continue;
            largest = std::max(largest, std::abs(brightness(screen, shown) - brightness(paper, printed)));
        }
    }
    // Stays 0 when no square was compared, so a caller has to make sure that the page shows
    // something besides controls.
    return largest;
}

TEST_F(Printing, EachSampleComesOutWithItsValuesAndAsOnTheScreen) {
    // The octal escape is an e with an acute accent in Latin-1, so the name also tests a character
    // outside ASCII.
    const std::string name = "Ren\351e Lee";
    // The comparison reads the screen from a grab of the display, so the window must be large
    // enough to show the page in it.
    app.frame().setInsideSize({1100, 1300});
    for (const auto& [sample, field] :
         {std::pair{"Expense Report", "Employee"}, {"Purchase Order", "Buyer"}, {"Leave Request", "Employee"}}) {
        SCOPED_TRACE(sample);
        app.newSampleForm(sample);
        app.enter(field, name);
        const Pdf pdf = print();
        EXPECT_EQ(app.status(), "Done Printing Form");
        // US Letter, 8.5 by 11 inches at 72 points an inch.
        EXPECT_THAT(pdf.info(), HasSubstr("612 x 792 pts"));
        EXPECT_THAT(pdf.info(), ContainsRegex("Pages: +" + std::to_string(app.form().GETTOTALPAGES())));
        EXPECT_THAT(pdf.pages().at(0), AllOf(HasSubstr(name), HasSubstr("Saltmarsh Instruments")));
        // The frame of the field that typing goes on in belongs to the screen alone.
        app.type("\x1b");
        app.state().clearSelectedObjects();
        app.settle();
        EXPECT_LT(largestDifferenceFromScreen(app, pdf.render(1)), 16);
    }
}

TEST_F(Printing, AnnotationsPrintAsTheyShowButWithoutHandles) {
    app.frame().setInsideSize({1100, 1300});
    app.newForm(Template("Plan").panel({0, 0, 3000, 6000}, platform::rgb(200, 220, 255)));
    Coord top = 300;
    for (const char* tool : {"Rectangle", "Ellipse", "Line", "Red Pen"}) {
        app.pick(std::string("Create|") + tool);
        app.dragOnPage({1000, top}, {4000, top + 800});
        // The shapes are 800 high and start 1000 apart, at 300, 1300, 2300 and 3300, so they do
        // not overlap, and the text goes in at 4300.
        top += 1000;
    }
    app.pick("Create|Static Text");
    app.clickPage({1000, top});
    app.type("Approved");
    const Pdf pdf = print([&](Dialog& dialog) { app.click(dialog[id::color]); });
    // Clicking an empty spot clears the selection on the screen. The print was made before that,
    // so handles that got into the PDF would show up as a difference.
    app.clickPage({6000, 8000});
    EXPECT_THAT(pdf.pages().at(0), HasSubstr("Approved"));
    EXPECT_LT(largestDifferenceFromScreen(app, pdf.render(1)), 16);
}

TEST_F(Printing, CopiesOfARangeComeAsSetsAndAllThenMeansAllPages) {
    app.newForm(threePages());
    EXPECT_THAT(print([&](Dialog& dialog) {
                    EXPECT_EQ(dialog[id::printer].text(), "PDF Document  on  File");
                    EXPECT_TRUE(dialog[id::all].isChecked());
                    // Two copies of pages 2 to 3 must come as 2, 3, 2, 3 and not as 2, 2, 3, 3,
                    // which the order in ElementsAre checks.
                    setRange(dialog, "2", "3");
                    app.fill(dialog[id::copies], "2");
                }).pages(),
                ElementsAre(HasSubstr("Two"), HasSubstr("Three"), HasSubstr("Two"), HasSubstr("Three")));

    // The dialog opens with the range of the last print. Choosing all pages must win over the 2
    // and 3 still standing in its boxes, and the copies are back to one.
    EXPECT_THAT(print([&](Dialog& dialog) {
                    EXPECT_TRUE(dialog[id::from].isChecked());
                    EXPECT_EQ(dialog[id::firstPage].text(), "2");
                    app.click(dialog[id::all]);
                }).pages(),
                ElementsAre(HasSubstr("One"), HasSubstr("Two"), HasSubstr("Three")));
}

TEST_F(Printing, ScriptPrintsItsForm) {
    // The form's save script prints the form, so one Save As leads through three dialogs.
    app.newForm(Template("Slip").field("Payee").script(FormScript::save, "Source.Print"));
    app.enter("Payee", "Ann");
    // Both file dialogs take their answers in the order given: first the name of the form, then
    // that of the PDF.
    app.answerFileDialog(app.path("Slip.VFM").native());
    announceOptions({});
    app.answerFileDialog(file.native());
    app.pick("File|Save As");
    EXPECT_THAT(Pdf(file).pages(), ElementsAre(HasSubstr("Ann")));
}

TEST_F(Printing, RangeOutsideTheFormIsRefused) {
    app.newForm(threePages());
    // The ranges run backwards, start before page 1, end after page 3, hold no number, and end at
    // 65537, which would pass for page 1 if it were cut to 16 bits.
    for (const auto& range : {std::pair{"3", "2"}, {"0", "1"}, {"1", "4"}, {"x", "2"}, {"1", "65537"}}) {
        announceOptions([&](Dialog& dialog) { setRange(dialog, range.first, range.second); });
        app.pick("File|Print");
        EXPECT_EQ(app.takeMessage(), "The range of pages must be between 1 and 3.");
    }
}

TEST_F(Printing, CancelDropsTheWholeJobAndNoLaterOne) {
    app.newForm(threePages());
    announceOptions([&](Dialog& dialog) {
        app.click(dialog[id::halt]);
        app.fill(dialog[id::copies], "2");
    });
    app.answerFileDialog(file.native());
    app.onDialog("MSGBOX", [&](Dialog& halt) {
        // The cancel is posted while the box is still open, and OK then lets the job go on and
        // meet it.
        app.findWindow("Vireo Forms Print")->postCommand(platform::idCancel);
        app.clickButton(halt, "OK");
    });
    app.pick("File|Print");
    // Three pages in two copies would ask again and again. A single question shows that the second
    // copy was dropped along with the first.
    EXPECT_THAT(app.takeMessages(), ElementsAre("Choose OK when ready with next Page in Printer"));
    EXPECT_EQ(app.status(), "Aborted Printing Form!");
    EXPECT_FALSE(platform::exists(file));

    // The halt choice is still on from the cancelled job, so this click turns it off, and the
    // pages come without a question.
    EXPECT_THAT(print([&](Dialog& dialog) { app.click(dialog[id::halt]); }).pages(), SizeIs(3));
}

TEST_F(Printing, FileThatCannotBeWrittenIsAnError) {
    app.newForm(threePages());
    announceOptions({});
    // The proc file system lets nobody create a file in it, not even root, so writing fails on
    // whatever account the test runs.
    app.answerFileDialog("/proc/self/form.pdf");
    app.pick("File|Print");
    EXPECT_EQ(app.takeMessage(), "Error Printing Form");
    EXPECT_EQ(app.status(), "Error Printing Form");
}

TEST_F(Printing, WithoutBackgroundOnlyTheEntriesPrintAndButtonsOnlyWhenAsked) {
    app.newForm(Template("Order")
                    .field("Customer")
                    .field("Secret", text().byDefault("Unseen").hidden())
                    .field("Carrier", listBox({"Rail", "Ship"}).byDefault("Ship"))
                    .table("Items", {.columns = {{"Article"}}})
                    .button("Go", "Submit"));
    app.enter("Customer", "Ann");
    app.enter("Items_A2", "Rope");
    // What each print must hold whatever the choices: the typed and chosen values, but not the
    // hidden one.
    const auto entries = AllOf(HasSubstr("Ann"), HasSubstr("Ship"), HasSubstr("Rope"), Not(HasSubstr("Unseen")));

    EXPECT_THAT(print().pages().at(0), AllOf(entries, HasSubstr("Customer"), Not(HasSubstr("Submit"))));
    EXPECT_THAT(print([&](Dialog& dialog) { app.click(dialog[id::actionButtons]); }).pages().at(0),
                HasSubstr("Submit"));
    // Without the background, the captions and the table's heading go, while the values in them
    // stay.
    EXPECT_THAT(print([&](Dialog& dialog) { app.click(dialog[id::background]); }).pages().at(0),
                AllOf(entries, Not(HasSubstr("Customer")), Not(HasSubstr("Article"))));
}

TEST_F(Printing, PaperComesFromPageOneAndColourAndOrientationFromTheDialog) {
    constexpr Color red = platform::rgb(255, 0, 0);
    app.newForm(Template("Notice").panel({0, 0, 1000, 1000}, red).with([](Form& form) {
        form.GETPAGE(1)->SETPAGESIZE(PageSize::a4, 0, 0);
    }));
    // This pixel has to lie within the panel both upright and turned, since both prints are probed
    // at it.
    constexpr platform::Point inPanel{96, 96};
    const Pdf plain = print();
    EXPECT_THAT(plain.info(), HasSubstr("595 x 842 pts"));
    const Color grey = plain.render(1).pixel(inPanel);
    // Equal red and blue mean that the red panel came out as a shade of grey, because colour is
    // not chosen in the dialog by default. The next check rules out that it was not printed at
    // all.
    EXPECT_EQ(platform::redOf(grey), platform::blueOf(grey));
    EXPECT_NE(grey, platform::color::white);

    const Pdf turned = print([&](Dialog& dialog) {
        app.click(dialog[id::color]);
        app.click(dialog[id::landscape]);
    });
    // A4 with its sides swapped: the size still comes from page one, and only the orientation from
    // the dialog.
    EXPECT_THAT(turned.info(), HasSubstr("842 x 595 pts"));
    EXPECT_EQ(turned.render(1).pixel(inPanel), red);
}

TEST_F(Printing, PreviewFitsPageOneIntoItsBoxAndShowsButtons) {
    constexpr Color red = platform::rgb(255, 0, 0);
    const Owned<Form> wide = Template("Banner")
                                 .panel({0, 0, 8000, 4000}, red)
                                 .with([](Form& form) { form.GETPAGE(1)->SETPAGESIZE(PageSize::custom, 8000, 4000); })
                                 .build();
    platform::ImageCanvas canvas({140, 140});
    ASSERT_TRUE(drawFormPreview(*wide, canvas, {20, 20, 120, 120}));
    // The page is twice as wide as high, so the width sets the scale: 8000 goes into 100 pixels
    // and 4000 into 50, starting at the top left of the box. One pixel either way allows for
    // rounding.
    const platform::Rect ink = test::inkBounds(canvas.image());
    EXPECT_EQ(ink.topLeft(), (platform::Point{20, 20}));
    EXPECT_NEAR(ink.width(), 100, 1);
    EXPECT_NEAR(ink.height(), 50, 1);

    // The button is all that this form holds, so a preview that left buttons out would look the
    // same as the empty area.
    const platform::Path withButton = Template("Button").button("Go", "Submit").write(app.path("Button.VTM"));
    app.onDialog("FILEDIALOG", [&](Dialog& dialog) {
        constexpr int previewArea = 102;
        app.enterFileName(dialog, withButton.folder().native());
        app.clickButton(dialog, "Preview >>");
        // Grabbed before a file is selected, to have the empty area to compare with.
        const Image blank = app.grab(dialog[previewArea]);
        app.selectFile(dialog, "Button.VTM");
        EXPECT_FALSE(test::samePixels(app.grab(dialog[previewArea]), blank));
        app.clickButton(dialog, "Cancel");
    });
    app.pick(command::newForm);
}

}  // namespace
}  // namespace vireo
