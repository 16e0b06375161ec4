#include <string>
#include <utility>
#include <vector>

#include <malloc.h>

#include "filler/document/form/activation.h"
#include "filler/document/form/form.h"
#include "platform/system/files.h"
#include "tests/support/filler.h"

/// There only under AddressSanitizer, whose heap the C library does not see.
extern "C" [[gnu::weak]] size_t __sanitizer_get_current_allocated_bytes();

namespace vireo {
namespace {

using namespace samples;

size_t bytesInUse() {
    if (__sanitizer_get_current_allocated_bytes) return __sanitizer_get_current_allocated_bytes();
    return mallinfo2().uordblks + mallinfo2().hblkhd;
}

class Memory : public test::FillerTest {
protected:
    void openAndClose(int times) {
        for (int time = 0; time < times; ++time) {
            ASSERT_TRUE(ACTIVATEINITIALFORM(app.path("Saved.VFM")));
            app.settle();
            app.command(command::closeForm);
            ASSERT_FALSE(app.hasForm());
            app.deleteClosedWindows();
        }
    }
};

TEST_F(Memory, DoesNotGrowWithOpensAndCloses) {
    app.newForm(Template("Order")
                    .field("Qty", integer())
                    .field("Twice", integer().formula("Source.Value = Qty.Value * 2"))
                    .field("Kind", comboBox({"a", "b"}))
                    .table("T", {.columns = {{"", integer()}}, .grows = true, .columnTotals = true})
                    .button("Go", "Go", "Beep"));
    app.enter("Qty", "4");
    app.enter("T_A1", "5");
    app.saveAs("Saved.VFM");
    app.command(command::closeForm);
    // Painting a large window would take most of the time.
    app.frame().setInsideSize({400, 400});

    constexpr int untilCachesAreFull = 30;
    openAndClose(untilCachesAreFull);
    const size_t before = bytesInUse();
    constexpr int times = 1000;
    openAndClose(times);
    constexpr size_t smallestHeapBlock = 32;
    EXPECT_LT(bytesInUse(), before + times * smallestHeapBlock);
}

TEST_F(Memory, AFieldThatAScriptWritesOftenHoldsOneValue) {
    for (const auto& [written, name] : {std::pair{"N", "Number"}, {"\"same\"", "Text"}}) {
        std::vector<size_t> sizes;
        for (const int writes : {1, 5000}) {
            // Counting down, so that every run leaves the same value. Undo runs the script again, on an empty Start.
            app.newForm(Template("Writes").field("A").field(
                "Start",
                anyValue().afterEdit("Dim N As Long\nIf Start.Value = \"go\" Then\nFor N = " + std::to_string(writes) +
                                     " To 1 Step -1\nA.Value = " + written + "\nNext\nEnd If")));
            app.enter("A", "typed");
            const size_t before = bytesInUse();
            app.enter("Start", "go");
            // One value and its undo, with room for what the window does meanwhile. A record of each write takes
            // megabytes.
            constexpr size_t heldForOneValue = 64 * 1024;
            EXPECT_LT(bytesInUse(), before + heldForOneValue) << written << " " << writes << " times";
            app.pick(command::undo);
            EXPECT_EQ(app.value("A"), "typed");

            app.enter("Start", "go");
            const std::string file = name + std::string(writes == 1 ? "Once" : "Many") + ".VFM";
            app.saveAs(file);
            sizes.push_back(platform::readFile(app.path(file))->size());
            app.command(command::closeForm);
        }
        EXPECT_LE(sizes[1], sizes[0]) << written;
    }
}

}  // namespace
}  // namespace vireo
