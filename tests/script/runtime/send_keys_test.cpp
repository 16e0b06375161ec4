#include <algorithm>

#include "script/runtime/keys/key_queue.h"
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

TEST_F(SendKeys, AScriptThatSendsFasterThanTheKeysArePlayedWaitsForThem) {
    constexpr size_t room = vss::KeyQueue::mostQueuedKeys;
    const auto keysIn = [](const std::string& events) { return size_t(std::ranges::count(events, 'v')); };
    struct Case {
        std::string statements;
        size_t keys;
        /// The most that one wait may find queued.
        size_t mostAtAWait;
    };
    const Case cases[] = {
        {"DIM I AS LONG: FOR I = 1 TO 5000: SENDKEYS \"a\": NEXT", 5000, room + 1},
        {"SENDKEYS \"{a 3000}\": SENDKEYS \"{a 3000}\": SENDKEYS \"{a 3000}\"", 9000, 3000},
    };
    for (const Case& test : cases) {
        size_t played = 0;
        size_t mostAtAWait = 0;
        answers[VSS_REQUEST_YIELD] = [&](void*, void*) {
            const size_t keys = keysIn(play());
            played += keys;
            mostAtAWait = std::max(mostAtAWait, keys);
            return 0;
        };
        EXPECT_EQ(runStatements(test.statements + ": PRINT \"sent\""), "sent\n");
        const size_t left = keysIn(play());
        EXPECT_LE(left, room) << test.statements;
        EXPECT_EQ(played + left, test.keys) << test.statements;
        EXPECT_LE(mostAtAWait, test.mostAtAWait) << test.statements;
    }
}

TEST_F(SendKeys, ScriptsThatWaitForTheirKeysGoOnWhenTheHostDropsThem) {
    int waits = 0;
    answers[VSS_REQUEST_YIELD] = [&](void*, void*) {
        ++waits;
        VSIKEYSCANCEL(session);
        return 0;
    };
    EXPECT_EQ(runStatements("DIM I AS LONG: FOR I = 1 TO 5000: SENDKEYS \"a\": NEXT: SENDKEYS \"b\", TRUE: PRINT I"),
              " 5001 \n");
    EXPECT_EQ(waits, 5);
    EXPECT_EQ(play(), "");
}

TEST_F(SendKeys, AScriptGoesOnAtOnceWhenTheHostPlaysNoKeyBeforeItsEnd) {
    answers[VSS_REQUEST_SEND_KEYS] = [](void*, void* request) {
        auto& keys = *static_cast<VSSSENDKEYS*>(request);
        keys.startPlayback = [](VSSINSTANCE) {};
        keys.mayWait = 0;
        return 0;
    };
    int waits = 0;
    answers[VSS_REQUEST_YIELD] = [&](void*, void*) {
        ++waits;
        return 0;
    };
    EXPECT_EQ(runStatements(R"(SENDKEYS "a", TRUE: SENDKEYS "{b 2000}": PRINT "sent")"), "sent\n");
    EXPECT_EQ(waits, 0);
    EXPECT_EQ(std::ranges::count(play(), 'v'), 2001);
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
