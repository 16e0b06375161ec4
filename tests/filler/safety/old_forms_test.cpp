/*
 * Opens a template and a filled form in each old layout, saves and reopens them, and checks that
 * entries, totals, pages, annotations and scripts are still there and that the formula still
 * calculates.
 */
#include "tests/support/specimens/old_forms.h"

#include "filler/connect/routing/route.h"
#include "filler/document/form/form.h"
#include "tests/support/filler.h"

namespace vireo {
namespace {

class OldForm : public test::FillerTest, public testing::WithParamInterface<int> {};

TEST_P(OldForm, KeepsItsEntriesAndScriptsWhenSavedInTheCurrentLayout) {
    app.folder.write("Old.VTM", test::oldTemplate(GetParam()));
    app.folder.write("Old.VFM", test::oldFilledForm(GetParam(), "Old.VTM"));
    app.openForm("Old.VFM");
    app.saveAndReopen();

    EXPECT_EQ(app.value("Qty"), "42");
    EXPECT_EQ(app.value("Tick"), "x");
    EXPECT_EQ(app.value("Sums_B2"), "4");
    EXPECT_EQ(app.value("Sums_B4"), "6");
    EXPECT_EQ(app.form().GETTOTALPAGES(), 2);
    EXPECT_EQ(app.annotations().size(), 2U);
    // Layout 0 yields no route, the later ones do.
    EXPECT_EQ(templateRoute(app.form()) != nullptr, GetParam() > 0);
    app.enter("Qty", "8");
    EXPECT_EQ(app.value("Qty"), "8");
    EXPECT_EQ(app.value("Twice"), "16");
}

// Range leaves out its end, hence the + 1.
INSTANTIATE_TEST_SUITE_P(Version, OldForm, testing::Range(0, test::lastOldVersion + 1));

}  // namespace
}  // namespace vireo
