#include "platform/help/help_book.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;

constexpr std::string_view text =
    "<!-- file: a.md -->\r\n# Trips\r\nMileage counts.\r\n"
    "## Mileage, in miles\n<!-- topics: 10, 11 -->\n```\n# no heading\n<!-- topics: 12 -->\n```\n### Tolls\n"
    "<!-- file: b.md -->\n# Meals\n<!-- topics: 20 10 -->\nCAF\xC3\x89 bills\n### Tolls\n";

TEST(HelpBook, HeadingsOutsideCodeStartPagesThatTopicsAndLinksLeadTo) {
    const HelpBook book = HelpBook::parse(text).value();
    ASSERT_EQ(book.pages().size(), 3U);
    EXPECT_EQ(book.pages()[0].title, "Trips");
    EXPECT_EQ(book.pageOfTopic(10), 1U);
    EXPECT_EQ(book.pageOfTopic(20), 2U);
    EXPECT_FALSE(book.pageOfTopic(12));

    EXPECT_EQ(book.pageOfLink("#tolls", 0), 1U);
    EXPECT_EQ(book.pageOfLink("#tolls", 2), 2U);
    EXPECT_EQ(book.pageOfLink("../a.md#mileage-in-miles", 2), 1U);
    EXPECT_EQ(book.pageOfLink("b.md", 0), 2U);
    EXPECT_FALSE(book.pageOfLink("file:///etc/passwd", 0));
}

TEST(HelpBook, SearchWantsAllWordsAndPrefersTitles) {
    const HelpBook book = HelpBook::parse(text).value();
    EXPECT_THAT(book.search("mileage"), ElementsAre(1, 0));
    EXPECT_THAT(book.search(" tolls  caf\xC3\xA9"), ElementsAre(2));
}

TEST(HelpBook, OtherFilesAreRefused) {
    for (const std::string_view other :
         {""sv, "# Title only\n"sv, "<!-- topics: 1 -->\n"sv, "# A\n<!-- topics: 1 -->\n\0"sv}) {
        EXPECT_FALSE(HelpBook::parse(other));
    }
}

}  // namespace
}  // namespace platform
