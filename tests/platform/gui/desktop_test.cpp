/*
 * Checks what programs share on a desktop: the clipboard, and the hand-over of a request from a
 * later start of a program to the one already running. A hand-over is answered only when the first
 * instance's events are delivered. These tests play both sides in one process, so they either wait
 * on another thread while this one delivers events, or hold the events back on purpose.
 */
#include <chrono>
#include <future>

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
    // The line end comes back as a bare \n, while the byte 80 is unchanged.
    EXPECT_EQ(clipboardText(), "5 \x80\nnet");
    EXPECT_TRUE(ownsClipboard() && clipboardHas("RudozIver") && clipboardHas("Native"));
    // Asking whether a format is there must not render it. The counter reaches 1 only when the
    // data is read on the next line.
    EXPECT_EQ(renderings, 0);
    EXPECT_EQ(clipboardData("Native"), "1");

    // New contents replace the old ones as a whole, so the private format and the text are gone.
    setClipboard({.image = [] { return Image::fromPixels({1, 1}, std::array{color::red}); }});
    EXPECT_FALSE(clipboardHas("RudozIver") || clipboardHasText());
    EXPECT_EQ(clipboardImage().pixel({0, 0}), color::red);
}

/// Hands the request over from another thread, while the first instance's events are delivered on this one.
SingleInstance::HandedOver handOverWhileRunning(test::Ui& ui, SingleInstance& later, const std::string& request) {
    // The launch policy matters: a deferred call would start only at get(), so its state would
    // never be ready and the wait below would not see it end.
    std::future<SingleInstance::HandedOver> handedOver =
        std::async(std::launch::async, [&] { return later.handOver(request); });
    ui.waitUntil([&] { return handedOver.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    return handedOver.get();
}

TEST(SingleInstance, LaterStartsHandOverUntilTheFirstEnds) {
    test::Ui ui;
    std::vector<std::string> requests;
    // Held by pointer so that the first instance can end in the middle of the test.
    auto first = std::make_unique<SingleInstance>("filler");
    first->onRequest = [&](const std::string& request) { requests.push_back(request); };
    ASSERT_TRUE(first->isFirst());
    // An empty request is passed on like one with a path.
    for (const char* request : {"/forms/a.vfm", ""}) {
        SingleInstance later("filler");
        EXPECT_FALSE(later.isFirst());
        EXPECT_EQ(handOverWhileRunning(ui, later, request), SingleInstance::HandedOver::yes);
    }
    // The answer may reach the later instance before onRequest has run for it, so the test waits
    // for both requests and does not rely on their order.
    ui.waitUntil([&] { return requests.size() == 2; });
    EXPECT_THAT(requests, testing::UnorderedElementsAre("/forms/a.vfm", ""));
    first.reset();
    EXPECT_TRUE(SingleInstance("filler").isFirst());
}

TEST(SingleInstance, AFirstInstanceThatDoesNotAnswerTakesNothing) {
    test::Ui ui;
    std::vector<std::string> requests;
    SingleInstance first("filler");
    first.onRequest = [&](const std::string& request) { requests.push_back(request); };
    // It lives in the same process and is still the later one, since the name is already taken.
    SingleInstance later("filler");
    // The first instance's events wait meanwhile, as those of one that hangs.
    EXPECT_EQ(later.handOver("/forms/unanswered.vfm", {}, std::chrono::milliseconds(500)),
              SingleInstance::HandedOver::unanswered);

    // The same object can try again after a failure. The check at the end shows that the
    // unanswered request is not delivered late, once events flow again.
    EXPECT_EQ(handOverWhileRunning(ui, later, "/forms/answered.vfm"), SingleInstance::HandedOver::yes);
    ui.waitUntil([&] { return !requests.empty(); });
    EXPECT_THAT(requests, testing::ElementsAre("/forms/answered.vfm"));
}

TEST(SingleInstance, AWaitThatTheUserSeesDeliversTheEventsUntilTheAnswerComesOrTheUserStops) {
    test::Ui ui;
    std::vector<std::string> requests;
    SingleInstance first("filler");
    first.onRequest = [&](const std::string& request) { requests.push_back(request); };
    SingleInstance later("filler");
    // Nothing delivers the first instance's events before the wait is shown, so it cannot have answered by then.
    int shown = 0;
    // The stop is asked for from the start, so the wait ends before an answer and the request must
    // not arrive.
    EXPECT_EQ(later.handOver("/forms/stopped.vfm", {.begins = [&] { ++shown; }, .stopped = [] { return true; }}),
              SingleInstance::HandedOver::stopped);
    // No second thread is needed here, because a wait that is shown delivers the events of this
    // thread itself.
    EXPECT_EQ(later.handOver("/forms/awaited.vfm", {.begins = [&] { ++shown; }}), SingleInstance::HandedOver::yes);
    EXPECT_EQ(shown, 2);
    ui.waitUntil([&] { return !requests.empty(); });
    EXPECT_THAT(requests, testing::ElementsAre("/forms/awaited.vfm"));
}

}  // namespace
}  // namespace platform
