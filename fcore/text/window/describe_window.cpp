/*
 * Keeps one message window for the whole library, made by the first call that needs it, even one
 * that only adds a line. After destroyDescribeWindow, the next such call makes a new one.
 */
#include "fcore/text/window/describe_window.h"

#include "fcore/text/window/message_window.h"
#include "fcore/text/window/window_utilities.h"

namespace vireo {
namespace {

Owned<MessageWindow> _DescribeWindow;

MessageWindow& description() {
    if (!_DescribeWindow) _DescribeWindow = makeOwned<MessageWindow>(messageMenu(), memoryMainWindow());
    return *_DescribeWindow;
}

}  // namespace

void showDescription() {
    description().show();
}
void toggleShowDescription() {
    description().toggleShow();
}
void addDescribeLine(std::string_view text) {
    description().addLine(text);
}
void destroyDescribeWindow() {
    _DescribeWindow.reset();
}

}  // namespace vireo
