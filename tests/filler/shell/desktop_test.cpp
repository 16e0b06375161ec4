/*
 * Starts the installed program as a separate process on a virtual X display, lets a shell script
 * fill and save a sample there, and then opens the saved form in the test's own application to
 * check the values.
 */
#include "platform/system/folders.h"
#include "platform/system/process.h"
#include "tests/support/filler.h"

namespace vireo {
namespace {

using Desktop = test::FillerTest;

TEST_F(Desktop, RealProgramFillsAndSavesASampleAndTakesOverFromASecondStart) {
    const platform::Path other = samples::Template("Other").field("Text").write(app.path("Other.VTM"));
    platform::Process session({"xvfb-run", "-a", test::sourcePath("tests/filler/shell/fill_on_desktop.sh"),
                               test::programPath("vireoformsfiller"),
                               (platform::programDirectory() / "Expense Report.VTM").native(),
                               app.path("Trip.VFM").native(), other.native()});
    // Stops here on failure, since Trip.VFM is there to open only if the script got through.
    ASSERT_EQ(session.wait(), 0);

    app.openForm("Trip.VFM");
    EXPECT_EQ(app.value("Employee"), "Ann Lee");
    EXPECT_EQ(app.value("StaffNumber"), "10482");
    EXPECT_EQ(app.value("Department"), "Sales");
    EXPECT_EQ(app.value("Purpose"), "Visit in Denver");
}

}  // namespace
}  // namespace vireo
