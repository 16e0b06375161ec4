/*
 * Reports to the user of a start that opens no frame. handOverToRunningFiller passes the file on
 * and waits, with a notice that is driven by callbacks of the wait. A failure ends in
 * tellWhyNotStarted, or on the error output alone when the user broke off the wait. Windows are
 * opened only where userSeesWindows allows it.
 */
#include "filler/shell/app/start_notices.h"

#include <cstdio>
#include <memory>

#include "fcore/text/window/message_box.h"
#include "filler/document/host/application.h"
#include "platform/gui/application.h"
#include "platform/gui/dialog.h"
#include "platform/gui/single_instance.h"

namespace vireo {
namespace {

using namespace platform::layout;

constexpr char unanswered[] = "Vireo Forms is running already, but does not answer.";
constexpr char waitingForAnswer[] = "Vireo Forms is running already, waiting for it to answer.";
constexpr int idText = 101;

/// Where Qt shows nothing by intent, as on its offscreen platform, a message box would wait for ever.
bool userSeesWindows() {
    return platform::showsWindows() || platform::desktopLacksThreads();
}

/// Stop Waiting is the dialog's Cancel, so Esc and closing its window stop the wait too.
std::unique_ptr<platform::Dialog> waitingNotice() {
    constexpr platform::Size gap{4, 1};
    platform::Layout stop = button(platform::idCancel, "Stop Waiting");
    stop.isDefault = true;
    auto notice = std::make_unique<platform::Dialog>(
        "WAITFORANSWER", _SZAPPNAME,
        column({row({picture(platform::stockIcon(platform::StockIcon::information)), label("").size(gap),
                     paragraph(idText, waitingForAnswer), space()}),
                buttons({std::move(stop)})}));
    (*notice)[platform::idCancel].setFocus();
    return notice;
}

}  // namespace

void tellWhyNotStarted(std::string_view text) {
    // The view need not end in a null byte, so its length is passed along.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    if (userSeesWindows()) DllErrorMessageString(static_cast<platform::Window*>(nullptr), text, _SZAPPNAME);
}

bool handOverToRunningFiller(platform::SingleInstance& running, const std::string& file) {
    using HandedOver = platform::SingleInstance::HandedOver;
    std::unique_ptr<platform::Dialog> notice;
    platform::SingleInstance::Waiting waiting;
    if (userSeesWindows()) {
        waiting.begins = [&] {
            notice = waitingNotice();
            // A notice that could not be shown is dropped. Kept, it would look to the stopped
            // callback like one that the user has closed, and the wait would be broken off.
            if (!notice->showToUser()) notice.reset();
        };
        waiting.stopped = [&] { return notice && !notice->isShown(); };
    }
    const HandedOver handedOver = running.handOver(file, waiting);
    // The notice goes before a message box can open, so the two do not stand side by side.
    notice.reset();
    if (handedOver == HandedOver::yes) return true;
    // One who stopped waiting knows already.
    if (handedOver == HandedOver::stopped) {
        std::fprintf(stderr, "%s\n", unanswered);
    } else {
        tellWhyNotStarted(unanswered);
    }
    return false;
}

}  // namespace vireo
