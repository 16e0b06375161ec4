#include "fcore/text/window/file_dialog.h"

#include <gmock/gmock.h>

#include "platform/gui/canvas.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/ui.h"

namespace vireo {
namespace {

using platform::Dialog;
using platform::Path;
using testing::ElementsAre;
using testing::EndsWith;

class Forms : public PreviewCallback {
public:
    bool hasFormInformation(const Path&) override { return true; }
    std::string description(const Path& file) override { return "About " + file.stem().text(); }
    bool drawPreview(const Path&, platform::Canvas& canvas, platform::Rect area) override {
        canvas.fillRectangle(area, platform::Brush::solid(platform::color::green));
        return true;
    }
    bool needsPassword(const Path& file) override { return file.stem().text() == "secret"; }
    bool isPassword(const Path&, std::string_view entered) override { return entered == "sesame"; }
    bool savesWithTemplate() override { return true; }
    void choosePassword(const std::optional<std::string>& chosen) override { password = chosen; }
    void chooseTemplate(bool chosen) override { withTemplate = chosen; }

    std::optional<std::string> password;
    bool withTemplate = false;
};

class FileDialogs : public testing::Test {
protected:
    static constexpr uint16_t allOptions = 0x3F;

    /// The name of the chosen file, or "cancelled".
    std::string ask(FileDirection direction, const test::Ui::Script& script) {
        ui.onDialog(direction == FileDirection::read ? "Open File" : "Save As", script);
        const auto file =
            queryFileName(nullptr, Path(folder.path()), direction, "Form Files(*.VFM)|*.vfm|", {}, allOptions, &forms);
        return file ? file->native().substr(folder.path().size() + 1) : "cancelled";
    }

    test::Ui ui;
    test::ScratchFolder folder;
    Forms forms;
};

TEST_F(FileDialogs, SavingStaysOpenUntilTheNameIsGood) {
    folder.write("old.VFM", "");
    const std::string name = ask(FileDirection::write, [&](Dialog& dialog) {
        ui.enterFileName(dialog, "report.txt");
        EXPECT_EQ(ui.takeMessage(), "Invalid File Extension.");
        ui.enterFileName(dialog, "nowhere/report");
        EXPECT_THAT(ui.takeMessage(), EndsWith("nowhere does not exist."));
        ui.answer("No");
        ui.enterFileName(dialog, "old");
        EXPECT_THAT(ui.takeMessage(), EndsWith("old.VFM already exists. Do you want to overwrite?"));
        EXPECT_FALSE(queryFileName(nullptr, {}, FileDirection::read, ""));
        ui.enterFileName(dialog, "\u6CE8\u6587");
    });
    EXPECT_EQ(name, "\u6CE8\u6587.vfm");
    EXPECT_TRUE(forms.withTemplate);
    EXPECT_FALSE(forms.password);
}

TEST_F(FileDialogs, SavingStaysOpenWhileThePasswordsDoNotMatch) {
    const std::string name = ask(FileDirection::write, [&](Dialog& dialog) {
        ui.clickButton(dialog, "Save with password");
        ui.onDialog("Set Password", [&](Dialog&) {
            ui.type("sesame\tSesame\n");
            EXPECT_EQ(ui.takeMessage(), "Passwords do not match");
            ui.press("Esc");
        });
        ui.enterFileName(dialog, "a");
        ASSERT_TRUE(dialog.isShown());
        ui.onDialog("Set Password", [&](Dialog&) { ui.type("sesame\tsesame\n"); });
        ui.enterFileName(dialog, "a");
    });
    EXPECT_EQ(name, "a.vfm");
    EXPECT_EQ(forms.password, "sesame");
}

TEST_F(FileDialogs, OpeningNeedsAnExistingFileAndItsPassword) {
    folder.write("secret.VFM", "");
    const std::string name = ask(FileDirection::read, [&](Dialog& dialog) {
        ui.enterFileName(dialog, "missing");
        EXPECT_THAT(ui.takeMessage(), EndsWith("missing.vfm does not exist."));
        for (const char* attempt : {"wrong\n", "sesame\n"}) {
            ASSERT_TRUE(dialog.isShown());
            ui.onDialog("Get Password", [&](Dialog&) { ui.type(attempt); });
            ui.enterFileName(dialog, "secret");
        }
    });
    EXPECT_EQ(name, "secret.VFM");
    EXPECT_EQ(ui.takeBeeps(), 1);
}

TEST_F(FileDialogs, AFolderEnteredFirstHoldsTheNameEnteredNext) {
    folder.write("samples/Leave Request.VFM", "");
    for (const std::string& typed : {folder.path() + "/samples", folder.path() + "/samples/", std::string("samples")}) {
        SCOPED_TRACE(typed);
        const std::string name = ask(FileDirection::read, [&](Dialog& dialog) {
            ui.enterFileName(dialog, typed);
            ASSERT_TRUE(dialog.isShown());
            ui.type("Leave Request\n");
        });
        EXPECT_EQ(name, "samples/Leave Request.VFM");
    }
}

TEST_F(FileDialogs, ATypeIsShownAsItIsNamedAndFindsItsFilesInAnyCase) {
    folder.write("SCAN.BMP", "");
    ui.onDialog("Open File", [&](Dialog& dialog) {
        EXPECT_THAT(ui.fileTypes(dialog), ElementsAre("Bitmap Files(*.BMP)", "PNG Files (*.png *.PNG)"));
        ui.selectFile(dialog, "SCAN.BMP");
        ui.press("Enter");
    });
    const auto file = queryFileName(nullptr, Path(folder.path()), FileDirection::read,
                                    "Bitmap Files(*.BMP)|*.bmp|PNG Files|*.png;*.PNG|", {}, 0);
    EXPECT_EQ(file, Path(folder.path("SCAN.BMP")));
}

TEST_F(FileDialogs, AMarkedFormIsDescribedAndPreviewed) {
    folder.write("Order.VFM", "12345");
    const std::string name = ask(FileDirection::read, [&](Dialog& dialog) {
        ui.clickButton(dialog, "Preview >>");
        EXPECT_EQ(ui.pixel(dialog[102], {50, 50}), platform::color::white);
        ui.selectFile(dialog, "Order.VFM");
        EXPECT_THAT(dialog[100].text(), EndsWith("  5 Bytes"));
        EXPECT_EQ(dialog[103].text(), "About Order");
        EXPECT_EQ(ui.pixel(dialog[102], {50, 50}), platform::color::green);
        EXPECT_FALSE(dialog[106].isShown());
        ui.clickButton(dialog, "Cancel");
    });
    EXPECT_EQ(name, "cancelled");
}

}  // namespace
}  // namespace vireo
