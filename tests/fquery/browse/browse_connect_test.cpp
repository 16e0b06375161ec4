/*
 * Checks how a driver's browse request is split into items, and how browseConnect answers one
 * request after another until the driver connects. The fixture plays the driver: it notes each
 * attribute string it is sent and hands out the prepared requests in turn. The DBBROWSE handlers
 * play the user, and the saved properties come back as one string.
 */
#include "fquery/browse/browse_connect.h"

#include <gmock/gmock.h>

#include "fquery/browse/browse_info.h"
#include "tests/support/message_log.h"
#include "tests/support/ui.h"

namespace test {
namespace {

using namespace vireo;
using testing::ElementsAre;

// A question mark gives an item to type and braces give a list, which may be empty. A leading star
// makes the item optional.
TEST(BrowseRequests, GiveOneItemForEachAttribute) {
    const BrowseItems items = PARSEBROWSEINFO("UID:Login ID=?; *DATABASE:Database={sales,stock};APP:App={}").value();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].prompt, "Login ID");
    EXPECT_TRUE(items[0].required && !items[0].isList);
    EXPECT_EQ(items[1].name, "DATABASE");
    EXPECT_FALSE(items[1].required);
    EXPECT_THAT(items[1].values, ElementsAre("sales", "stock"));
    EXPECT_TRUE(items[2].isList && items[2].values.empty());

    // One bad part spoils the whole string, even a lone semicolon at the end.
    for (const char* wrong : {"A:B=db.example", "A=?", "A:B=", "A:B={x", "A:B={x,}", "A:B=?;", "*"}) {
        EXPECT_FALSE(PARSEBROWSEINFO(wrong)) << wrong;
    }
}

class Browsing : public testing::Test {
protected:
    /// Against a driver that makes these requests, and then connects. Gives the saved properties.
    std::optional<std::string> browse(const std::vector<std::string>& requests,
                                      const ConnectionProperties& known = {}) {
        const auto saved = browseConnect("Office", known, [&](const ConnectionProperties& attributes) -> BrowseReply {
            sent.push_back(CREATEBROWSESTRING(attributes));
            // The string is noted first, so the count is the number of this pass. With two
            // requests, passes 1 and 2 get them and pass 3 connects.
            if (sent.size() > requests.size()) return {.connected = true};
            return {.request = requests[sent.size() - 1]};
        });
        return saved ? std::optional(CREATEBROWSESTRING(*saved)) : std::nullopt;
    }

    const std::string login = "UID:Login ID=?;PWD:Password=?";
    Ui ui;
    std::vector<std::string> sent;
};

TEST_F(Browsing, AsksPassByPassAndSavesWhatIsTicked) {
    ui.onDialog("DBBROWSE", [&](platform::Dialog& dialog) {
        ui.fill(dialog[100], "ann");
        ui.click(dialog[200]);
        ui.fill(dialog[101], "x;DSN=other}");
        ui.clickButton(dialog, "OK");
    });
    // Control 100 is the database here, although LANG comes first in the request: a list with a
    // single value is not asked for.
    ui.onDialog("DBBROWSE", [&](platform::Dialog& dialog) {
        ui.choose(dialog[100], "stock");
        ui.clickButton(dialog, "OK");
    });
    EXPECT_EQ(browse({login, "*LANG:Language={en};*DATABASE:Database={sales,stock};ROLE:Role=?;*APP:App=?"}),
              "LANG=en;UID=ann");
    // The password holds a semicolon and a brace, so it goes out in braces with its own closing
    // brace doubled. A required item left empty is sent as ROLE=, an optional one is left out.
    EXPECT_THAT(sent, ElementsAre("DSN=Office", "UID=ann;PWD={x;DSN=other}}}", "LANG=en;DATABASE=stock;ROLE="));
}

TEST_F(Browsing, KnownPropertiesNeedNoDialogAndThePassesAreBounded) {
    const ConnectionProperties known = {{"uid", "ann"}, {"pwd", "secret"}};
    EXPECT_EQ(browse({login}, known), "");
    EXPECT_EQ(sent.back(), "UID=ann;PWD=secret");

    MessageLog messages;
    // The fixture still holds the two strings of the first call, so this one starts at the third
    // request; all are alike. The endless asking must stop with a single message.
    EXPECT_FALSE(browse(std::vector(100, login), known));
    EXPECT_EQ(messages.take().size(), 1u);
}

TEST_F(Browsing, AStoredPasswordIsNeverShownAndCancelGivesUp) {
    ui.onDialog("DBBROWSE", [&](platform::Dialog& dialog) {
        EXPECT_EQ(dialog[101].text(), "");
        ui.clickButton(dialog, "Cancel");
    });
    // The user name is missing, so the dialog still comes up although the password is known.
    EXPECT_FALSE(browse({login}, {{"PWD", "secret"}}));
    EXPECT_EQ(sent.size(), 1u);
}

}  // namespace
}  // namespace test
