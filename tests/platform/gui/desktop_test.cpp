#include <gmock/gmock.h>

#include "platform/gui/clipboard.h"
#include "platform/gui/single_instance.h"
#include "tests/support/ui.h"

namespace platform {
namespace {

TEST(Clipboard, CarriesTextWithPrivateFormatsAndRendersLate) {
    int renderings = 0;
    setClipboard({.text = "5 \x80\r\nnet",
                  .formats = {{"RudozIver", ""}},
                  .delayedFormats = {{"Native", [&] { return std::to_string(++renderings); }}}});
    EXPECT_EQ(clipboardText(), "5 \x80\nnet");
    EXPECT_TRUE(ownsClipboard() && clipboardHas("RudozIver") && clipboardHas("Native"));
    EXPECT_EQ(renderings, 0);
    EXPECT_EQ(clipboardData("Native"), "1");

    setClipboard({.image = [] { return Image::fromPixels({1, 1}, std::array{color::red}); }});
    EXPECT_FALSE(clipboardHas("RudozIver") || clipboardHasText());
    EXPECT_EQ(clipboardImage().pixel({0, 0}), color::red);
}

TEST(SingleInstance, LaterStartsHandOverUntilTheFirstEnds) {
    test::Ui ui;
    std::vector<std::string> requests;
    auto first = std::make_unique<SingleInstance>("filler");
    first->onRequest = [&](const std::string& request) { requests.push_back(request); };
    ASSERT_TRUE(first->isFirst());
    for (const char* request : {"/forms/a.vfm", ""}) {
        SingleInstance later("filler");
        EXPECT_FALSE(later.isFirst());
        EXPECT_TRUE(later.handOver(request));
    }
    ui.waitUntil([&] { return requests.size() == 2; });
    EXPECT_THAT(requests, testing::UnorderedElementsAre("/forms/a.vfm", ""));
    first.reset();
    EXPECT_TRUE(SingleInstance("filler").isFirst());
}

}  // namespace
}  // namespace platform
