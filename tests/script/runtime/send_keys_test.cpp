#include "tests/script/script_fixture.h"

namespace test {
namespace {

class SendKeys : public ScriptTest {
protected:
    SendKeys() {
        answers[VSS_REQUEST_SEND_KEYS] = [](void*, void* request) {
            static_cast<VSSSENDKEYS*>(request)->startPlayback = [](VSSINSTANCE) {};
            return 0;
        };
    }

    /// A key's code, "v" for down or "^" for up, and "!" for a system key.
    std::string play() {
        std::string events;
        for (VSSKEYEVENT event; VSIKEYSNEXTEVENT(session, &event) == VSI_OK;) {
            events += std::to_string(event.key) + (event.down ? "v" : "^") + (event.systemKey ? "! " : " ");
        }
        return events;
    }
};

TEST_F(SendKeys, TextsBecomeEvents) {
    const Case cases[] = {
        {"+(ab)", "16v 65v 65^ 66v 66^ 16^ "},
        {"+ab", "16v 65v 65^ 16^ 66v 66^ "},
        {"+A", "16v 65v 65^ 16^ "},
        {"{left 2}~", "37v 37^ 37v 37^ 13v 13^ "},
        {"{}}{+}", "16v 221v 221^ 16^ 16v 187v 187^ 16^ "},
        {"%f^%{F4}", "18v! 70v! 70^! 18^ 17v 18v 115v 115^ 18^ 17^ "},
        {"\xe9", "231v 231^ "},
    };
    for (const Case& entry : cases) {
        EXPECT_EQ(runStatements("SENDKEYS \"" + entry.source + '"'), "");
        EXPECT_EQ(play(), entry.expected) << entry.source;
    }
}

TEST_F(SendKeys, ABadTextQueuesNothing) {
    for (const std::string& text : std::vector<std::string>{"a(b", "a{TAB", "a{NONE}", "a{TAB 0}", "a{TAB }", "a+",
                                                            "{a 99999999999}", repeated("(", 9000)}) {
        EXPECT_EQ(runStatements("SENDKEYS \"" + text + '"'), "error 5\n") << text;
        EXPECT_EQ(play(), "");
    }
}

TEST_F(SendKeys, AWaitingScriptGoesOnOnceItsKeysHaveBeenPlayed) {
    answers[VSS_REQUEST_YIELD] = [this](void*, void*) {
        output += play();
        return 0;
    };
    EXPECT_EQ(runStatements(R"(SENDKEYS "a": PRINT "sent": SENDKEYS "b", TRUE: PRINT "played")"),
              "sent\n65v 65^ 66v 66^ played\n");
}

TEST_F(SendKeys, AHostMayTakeTheKeysOverOrBeUnableToPlayThem) {
    answers[VSS_REQUEST_SEND_KEYS] = [](void*, void*) { return 1; };
    EXPECT_EQ(runStatements(R"(SENDKEYS "a", TRUE)"), "");
    answers.clear();
    EXPECT_EQ(runStatements(R"(SENDKEYS "": PRINT "nothing to send": SENDKEYS "a")"), "nothing to send\nerror 51\n");
    EXPECT_EQ(play(), "");
}

}  // namespace
}  // namespace test
