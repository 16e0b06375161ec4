/*
 * Keeps a capped log of text lines and draws the part that starts at topLine. The log works
 * without any window; the first show calls InitMessage, which makes a frame and a display inside
 * it, and both pass their events back to the MessageWindow. Additions, clearing and scrolling
 * change the log or the position and then call updateDisplay, which asks for a repaint that reads
 * the log again. DebuggerWindow extends the creation and sizing steps to make room for a button.
 */
#include "fcore/text/window/message_window.h"

#include <algorithm>
#include <utility>

#include "fcore/text/window/window_utilities.h"
#include "platform/gui/canvas.h"
#include "platform/system/strings.h"

namespace vireo {
namespace {

using namespace platform;

constexpr Rect firstBounds = Rect::at({16, 16}, {400, 200});
constexpr int scrollBoxRange = 100;
constexpr int widestOffset = 3000;
constexpr int offsetStep = 100;
constexpr int textMargin = 4;

constexpr int buttonColumnWidth = 100;
constexpr Point stepButtonInColumn{20, 40};
constexpr Size stepButtonSize{60, 24};

int lineHeight() {
    const TextMetrics metrics = textMetrics(interfaceFont());
    // At least 1, because visibleLines divides by it.
    return std::max(1, metrics.height + metrics.externalLeading);
}

MenuItem windowMenu() {
    return MenuItem::submenu("&Window", {{"Lines", messageCommand::lines}, {"Clear", messageCommand::clear}});
}

}  // namespace

Menu messageMenu() {
    return {{{"&Close!", messageCommand::close}, windowMenu(), {"&Help", messageCommand::help}}};
}

Menu debuggerMenu() {
    using namespace messageCommand;
    return {{
        {"&Close!", messageCommand::close},
        {"&Run!", run},
        {"&Step!", step},
        {"&Trace...", trace},
        MenuItem::submenu("&Data", {{"&Evaluate...", evaluate}, {"&Inspect", inspect}, {"&Watch", watch}}),
        windowMenu(),
        {"&Help", help},
    }};
}

// The Close command and the window's own close both end in toggleShow, so the frame is hidden and
// the log and windows stay for the next show.
class MessageWindow::Frame : public FrameWindow {
public:
    explicit Frame(MessageWindow& log) : FrameWindow("Message Window", log.owner.get()), log(log) {}

    void onSize(Size inside) override { log.sizeWindows(inside.width, inside.height); }
    void onClose() override { log.toggleShow(); }

    void onCommand(const CommandEvent& event) override {
        if (event.id == messageCommand::clear) {
            log.clear();
        } else if (event.id == messageCommand::close) {
            log.toggleShow();
        } else if (log.callback) {
            log.callback(event.id);
        }
    }

private:
    MessageWindow& log;
};

class MessageWindow::Display : public Window {
public:
    explicit Display(MessageWindow& log) : Window(log.window.get(), {.scrollBars = true}), log(log) {}

    void onPaint(Canvas& canvas, Rect) override { log.paint(canvas); }
    void onScroll(const ScrollEvent& event) override { log.scroll(event); }

private:
    MessageWindow& log;
};

MessageWindow::MessageWindow(Menu menu, Window* owner, Callback callback)
    : menu(std::move(menu)), owner(owner ? WindowWatch(*owner) : WindowWatch()), callback(std::move(callback)) {}

// Members are destroyed in reverse order of declaration, so display goes before window, its
// parent.
MessageWindow::~MessageWindow() = default;

void MessageWindow::InitMessage() {
    window = std::make_unique<Frame>(*this);
    // Display takes window as its parent, so the frame must exist first. The bounds are set last
    // because sizeWindows uses display without a null check.
    display = std::make_unique<Display>(*this);
    display->setText("Msg Display");
    display->show();
    window->setMenu(std::make_shared<Menu>(menu));
    window->setBounds(firstBounds);
}

void MessageWindow::sizeWindows(int width, int height) {
    display->setBounds({0, 0, width, height});
}

void MessageWindow::show() {
    if (!window) InitMessage();
    window->show();
}

bool MessageWindow::toggleShow() {
    if (window && window->isShown()) {
        window->show(false);
        return false;
    }
    show();
    return true;
}

void MessageWindow::addLine(std::string_view text) {
    addPieces(text, false);
}
void MessageWindow::add(std::string_view text) {
    // An empty log has no last line to extend, so the first piece then starts one.
    addPieces(text, !log.empty());
}

// Empty pieces are skipped without using up extendLast. Adding "\nx" therefore puts x on the end
// of the last line, and "a\n\nb" passed to addLine makes two lines.
void MessageWindow::addPieces(std::string_view text, bool extendLast) {
    while (!text.empty()) {
        const std::string_view piece = platform::takeUntil(text, '\n');
        if (piece.empty()) continue;
        if (std::exchange(extendLast, false)) {
            addInternal(piece);
        } else {
            addLineInternal(piece);
        }
    }
}

void MessageWindow::addLineInternal(std::string_view line) {
    if (log.size() == maximumLines) {
        log.pop_front();
        // Everything moved up by one, so this keeps the same text at the top of the display.
        if (topLine > 0) --topLine;
    }
    log.emplace_back(line);
    showLastLine();
}

// Needs a log that is not empty; add sees to that.
void MessageWindow::addInternal(std::string_view text) {
    log.back() += text;
    showLastLine();
}

void MessageWindow::clear() {
    log.clear();
    topLine = 0;
    updateDisplay();
}

int MessageWindow::visibleLines() const {
    return display->insideSize().height / lineHeight();
}

void MessageWindow::showLastLine() {
    const auto count = static_cast<int>(log.size());
    // Scrolls only when the last line would reach the bottom, and then leaves two lines free so
    // that not every new line scrolls. With 10 visible lines and 30 in the log, topLine becomes 22
    // and moves again at 32. The cap at count - 1 keeps the last line in view when fewer than
    // three lines fit.
    if (display && count - topLine >= visibleLines()) topLine = std::min(count - visibleLines() + 2, count - 1);
    updateDisplay();
}

void MessageWindow::updateDisplay() {
    if (!display) return;
    display->invalidate();
    display->setScrollPosition(Orientation::vertical,
                               topLine * scrollBoxRange / std::max(1, static_cast<int>(log.size())));
    display->setScrollPosition(Orientation::horizontal, offset * scrollBoxRange / widestOffset);
}

void MessageWindow::paint(Canvas& canvas) const {
    canvas.setFont(interfaceFont());
    // One line more than fits, so a partly visible line at the bottom is drawn too.
    const int end = std::min(static_cast<int>(log.size()), topLine + visibleLines() + 1);
    for (int line = topLine; line < end; ++line)
        canvas.drawText({textMargin - offset, (line - topLine) * lineHeight()}, log[line]);
}

void MessageWindow::scroll(const ScrollEvent& event) {
    const auto move = [&](int& position, int maximum, int line, int page) {
        // No value from handleScrollAmount leaves the position as it was. Vertical positions count
        // lines, horizontal ones pixels.
        position = handleScrollAmount(event.code, event.position, position, maximum, line, page, scrollBoxRange)
                       .value_or(position);
    };
    if (event.orientation == Orientation::vertical) {
        move(topLine, static_cast<int>(log.size()), 1, visibleLines());
    } else {
        move(offset, widestOffset, offsetStep, display->insideSize().width);
    }
    updateDisplay();
}

void DebuggerWindow::InitMessage() {
    MessageWindow::InitMessage();
    stepButton = std::make_unique<Control>(*window, ControlKind::pushButton, messageCommand::step, "&Step");
    stepButton->show();
    // The base class may already have sized the windows while there was no button, so the layout
    // is repeated now that it exists.
    sizeWindows(window->insideSize().width, window->insideSize().height);
}

void DebuggerWindow::sizeWindows(int width, int height) {
    // An inside width of 400 leaves 300 for the log and puts the button at x 320.
    const int column = width - buttonColumnWidth;
    MessageWindow::sizeWindows(column, height);
    // Null while the base class is still making its windows.
    if (stepButton)
        stepButton->setBounds(Rect::at({column + stepButtonInColumn.x, stepButtonInColumn.y}, stepButtonSize));
}

}  // namespace vireo
