/*
 * Opens the file dialog once for opening and once for saving, and checks that its labels show no
 * ampersands, which in a label text mark the shortcut letter.
 */
#include "platform/gui/file_dialog.h"

#include <gmock/gmock.h>

#include "tests/support/ui.h"

namespace platform {
namespace {

using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::Not;

TEST(FileDialogs, ShowTheirShortcutLettersAsMarksAndNotAsAmpersands) {
    test::Ui ui;
    const FileRequest request{.filters = {{"Forms", {"*.vfm"}}, {"All Files", {"*"}}}};
    for (const bool saving : {false, true}) {
        FileRequest asked = request;
        asked.saving = saving;
        FileDialog dialog("FILEDIALOG", "Choose", asked, layout::column({}), layout::column({}));
        ui.onDialog("FILEDIALOG", [&](Dialog&) {
            const std::vector<std::string> labels = ui.labelTexts(dialog);
            // These two checks also make sure that there are labels at all, since Each is
            // satisfied by an empty list.
            EXPECT_THAT(labels, Contains("File type:"));
            EXPECT_THAT(labels, Contains("File name:"));
            EXPECT_THAT(labels, Each(Not(HasSubstr("&"))));
            // Without a key that ends it, run() below would not come back by itself.
            ui.press("Esc");
        });
        EXPECT_EQ(dialog.run(), Dialog::refused);
    }
}

}  // namespace
}  // namespace platform
