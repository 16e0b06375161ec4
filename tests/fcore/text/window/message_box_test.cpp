#include "fcore/text/window/message_box.h"

#include <gmock/gmock.h>

#include "fcore/object/settings/messages.h"
#include "fcore/text/window/choose_from_list.h"
#include "fcore/text/window/control_text.h"
#include "fcore/text/window/window_utilities.h"
#include "platform/gui/application.h"
#include "tests/support/message_log.h"
#include "tests/support/ui.h"

namespace vireo {
namespace {

using platform::Dialog;
using testing::ElementsAre;

class Messages : public testing::Test {
protected:
    test::MessageLog restoresTheHook;
    test::Ui ui;
};

TEST_F(Messages, EnterPressesTheButtonThatTheFlagsPrefer) {
    const std::pair<uint16_t, MessageButton> cases[] = {
        {0x00, MessageButton::ok},  {0x101, MessageButton::cancel}, {0x202, MessageButton::ignore},
        {0x34, MessageButton::yes}, {0x134, MessageButton::no},     {0x205, MessageButton::retry},
    };
    for (const auto& [flags, button] : cases) {
        ui.onDialog("Title", [&](Dialog&) { ui.press("Enter"); });
        EXPECT_EQ(vireoMessageBox(nullptr, "<b>R&D</b>", "Title", flags), button) << flags;
        EXPECT_EQ(ui.takeMessage(), "<b>R&D</b>");
    }
    EXPECT_EQ(vireoMessageBox(nullptr, "Text", "Title", 6), MessageButton::failed);
    EXPECT_EQ(ui.takeMessage(), "Can't bring up message dialog box");
}

TEST_F(Messages, EscAnswersCancelOrTheOnlyOkAndElseLeavesTheBoxOpen) {
    const std::pair<uint16_t, MessageButton> answered[] = {
        {messageBox::ok, MessageButton::ok},
        {messageBox::okCancel, MessageButton::cancel},
        {messageBox::yesNoCancel, MessageButton::cancel},
        {messageBox::retryCancel, MessageButton::cancel},
    };
    for (const auto& [flags, button] : answered) {
        ui.onDialog("Title", [&](Dialog& box) {
            ui.press("Esc");
            EXPECT_FALSE(box.isShown());
        });
        EXPECT_EQ(vireoMessageBox(nullptr, "Text", "Title", flags), button) << flags;
        ui.takeMessage();
    }
    for (const uint16_t flags : {messageBox::yesNo, messageBox::abortRetryIgnore}) {
        ui.onDialog("Title", [&](Dialog& box) {
            ui.press("Esc");
            ui.close(box);
            EXPECT_TRUE(box.isShown()) << flags;
            ui.press("Enter");
        });
        EXPECT_NE(vireoMessageBox(nullptr, "Text", "Title", flags), MessageButton::cancel) << flags;
        ui.takeMessage();
    }
}

TEST_F(Messages, ALongRunWrapsAndEveryBoxStaysWithinTheScreen) {
    const auto heightOf = [&](const std::string& text) {
        int height = 0;
        ui.onDialog("Database Error", [&](Dialog& box) {
            const platform::Rect shown = box.screenBounds();
            const platform::Size screen = platform::screenSize();
            EXPECT_GE(shown.left, 0);
            EXPECT_GE(shown.top, 0);
            EXPECT_LE(shown.right, screen.width);
            EXPECT_LE(shown.bottom, screen.height);
            height = shown.height();
            ui.press("Enter");
        });
        vireoMessageBox(nullptr, text, "Database Error", messageBox::ok);
        EXPECT_EQ(ui.takeMessage(), text);
        return height;
    };
    const int threeLines = heightOf("one\ntwo\nthree");
    const std::string statement = "INSERT INTO Orders(" + std::string(400, 'x') + ")";
    EXPECT_GT(heightOf(statement), threeLines);
    std::string lines;
    for (int line = 0; line < 200; ++line) lines += "A line of its own\n";
    heightOf(lines);
}

TEST_F(Messages, LibraryErrorsBeepUnlessThatIsOffAndOfferHelp) {
    DLLSetMemoryMainWnd(nullptr);
    std::vector<HelpId> topics;
    registerMemoryHelpFile(platform::Path("guide"));
    setHelpViewer([&](const platform::Path&, std::string_view, HelpId id) { topics.push_back(id); });
    ui.onDialog("Vireo Forms", [&](Dialog& box) {
        ui.press("F1");
        ui.clickButton(box, "OK");
    });
    DLLErrorMessage(libraryText::spliceError);
    SetBeepOnError(false);
    DllErrorMessageString(nullptr, "Quiet");
    SetBeepOnError(true);
    setHelpViewer({});
    EXPECT_THAT(ui.takeMessages(), ElementsAre("Error in Collect Splice", "Quiet"));
    EXPECT_EQ(ui.takeBeeps(), 1);
    EXPECT_THAT(topics, ElementsAre(generalHelp));
}

TEST_F(Messages, AQuestionThatIsClosedOrCannotBeAskedIsCancelled) {
    ui.answer("Yes");
    EXPECT_EQ(askQuestion(nullptr, true, "Title", "Save?"), Answer::yes);
    ui.answer("No");
    EXPECT_EQ(askQuestion(nullptr, true, "Title", "Save?"), Answer::no);
    ui.onDialog("MESSAGE", [&](Dialog& box) {
        EXPECT_FALSE(box[platform::idCancel].isShown());
        ui.close(box);
    });
    EXPECT_EQ(askQuestion(nullptr, false, "Title", "Save?"), Answer::cancel);

    platform::quit();
    EXPECT_EQ(askQuestion(nullptr, false, "Title", "Save?"), Answer::cancel);
    EXPECT_FALSE(messageToUser(nullptr, "Title", "Text"));
}

TEST_F(Messages, EnterAnswersAQuestionWithTheAnswerThatTheCallerPrefers) {
    for (const Answer onEnter : {Answer::yes, Answer::no}) {
        ui.onDialog("MESSAGE", [&](Dialog&) { ui.press("Enter"); });
        EXPECT_EQ(askQuestion(nullptr, true, "Title", "Delete?", generalHelp, {}, onEnter), onEnter);
        EXPECT_EQ(ui.takeMessage(), "Delete?");
    }
}

TEST_F(Messages, ANumberQueryAsksAgainWithTheRejectedText) {
    ui.onDialog("QUERYUSER", [&](Dialog&) { ui.type("abc\n"); });
    ui.onDialog("QUERYUSER", [&](Dialog& query) {
        EXPECT_EQ(getStringFromControl(query, 102), "abc");
        ui.type("-12.9\n");
    });
    EXPECT_EQ(queryUserInt(nullptr, "Page", "Which page?", "1"), -12);
    EXPECT_THAT(ui.takeMessages(), ElementsAre("Answer must be a Number"));
    ui.answer("Cancel");
    EXPECT_EQ(queryUserInt(nullptr, "Page", "Which page?", "1"), std::nullopt);
}

TEST_F(Messages, TheChoiceListGivesALineOrNewAndStartsEmptyAgain) {
    const auto choose = [&](const test::Ui::Script& script) {
        for (const char* text : {"one", "two"}) addChooseFromList(text);
        ui.onDialog("Pick", script);
        return chooseFromList(true, 0, "Pick", nullptr);
    };
    EXPECT_EQ(choose([&](Dialog&) { ui.press("Enter"); }), 0);
    EXPECT_EQ(choose([&](Dialog& list) { ui.choose(list[100], "two", true); }), 1);
    EXPECT_EQ(choose([&](Dialog& list) { ui.clickButton(list, "New"); }), chooseNew);
    ui.answer("OK");
    EXPECT_EQ(chooseFromList(false, 0, "Pick", nullptr), chooseCancelled);
}

TEST(ControlText, NumbersPassOverBlanksAndStopAtAnythingElse) {
    Dialog dialog("ANY", "Any", platform::layout::edit(100));
    for (const auto& [text, number, valid] :
         {std::tuple{" 1 2 3 ", 123, true}, {"12a", 12, false}, {"", 0, true}, {"99999999999", 999999999, false}}) {
        bool ok;
        setStringIntoControl(text, dialog, 100);
        EXPECT_EQ(getLongFromControl(dialog, 100, ok), number);
        EXPECT_EQ(ok, valid) << text;
    }
}

}  // namespace
}  // namespace vireo
