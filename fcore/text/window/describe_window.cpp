#include "fcore/text/window/describe_window.h"

#include "fcore/text/window/message_window.h"
#include "fcore/text/window/window_utilities.h"

namespace vireo {
namespace {

Owned<MessageWindow> describeWindow;

MessageWindow& description() {
    if (!describeWindow) describeWindow = makeOwned<MessageWindow>(messageMenu(), memoryMainWindow());
    return *describeWindow;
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
    describeWindow.reset();
}

}  // namespace vireo
