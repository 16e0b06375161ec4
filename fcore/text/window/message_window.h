#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "fcore/object/core/object.h"
#include "platform/gui/control.h"
#include "platform/gui/frame_window.h"

namespace vireo {

namespace messageCommand {
constexpr int clear = 800;
constexpr int lines = 801;
constexpr int close = 802;
constexpr int help = 803;
constexpr int step = 830;
constexpr int run = 831;
constexpr int watch = 832;
constexpr int inspect = 833;
constexpr int evaluate = 834;
constexpr int trace = 837;
}  // namespace messageCommand

platform::Menu messageMenu();
platform::Menu debuggerMenu();

/// A window that shows the last lines of a log. Lines can be added before it is first shown; closing only hides it.
class MessageWindow : public Object {
public:
    VIREO_OBJECT(type::messageWindow);

    static constexpr size_t maximumLines = 100;
    /// Gets each menu command other than Clear and Close.
    using Callback = std::function<void(int command)>;

    MessageWindow(platform::Menu menu, platform::Window* owner, Callback callback = {});
    ~MessageWindow() override;

    void show();
    /// Gives the new state.
    bool toggleShow();

    /// Each piece between line feeds that is not empty becomes a line.
    void addLine(std::string_view text);
    /// The same, but the first piece goes on the end of the last line.
    void add(std::string_view text);
    void clear();
    const std::deque<std::string>& lines() const { return log; }

protected:
    /// Makes the windows.
    virtual void InitMessage();
    virtual void sizeWindows(int width, int height);

    std::unique_ptr<platform::FrameWindow> window;
    std::unique_ptr<platform::Window> display;

private:
    class Frame;
    class Display;

    void addPieces(std::string_view text, bool extendLast);
    void addLineInternal(std::string_view line);
    void addInternal(std::string_view text);
    void showLastLine();
    int visibleLines() const;
    void paint(platform::Canvas& canvas) const;
    void scroll(const platform::ScrollEvent& event);
    void updateDisplay();

    std::deque<std::string> log;
    int topLine = 0;
    int offset = 0;  ///< Pixels scrolled to the left.
    platform::Menu menu;
    platform::WindowWatch owner;
    Callback callback;
};

/// A message window with a "Step" button.
class DebuggerWindow : public MessageWindow {
public:
    VIREO_OBJECT(type::debuggerWindow);

    using MessageWindow::MessageWindow;

protected:
    void InitMessage() override;
    void sizeWindows(int width, int height) override;

private:
    std::unique_ptr<platform::Control> stepButton;
};

}  // namespace vireo
