#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "filler/connect/scripting/debugger/code_view.h"
#include "platform/gui/control.h"
#include "platform/gui/frame_window.h"

namespace vireo {

/// The debugger's window: a tab for the script that has stopped, one for the calls that led to it, and the buttons
/// that let it go on.
class DebuggerFrame : public platform::FrameWindow {
public:
    struct Break {
        std::string object;
        std::string event;
        std::vector<std::string> code;
        /// Of the statement that comes next, counted from 0.
        int line;
        /// Outermost first.
        std::vector<std::string> procedures;
    };

    /// Gets the VSS_DEBUG_ mode that the user chooses, or nothing for the same again.
    using GoOn = std::function<void(std::optional<int> mode)>;

    DebuggerFrame(platform::Window& owner, GoOn goOn, std::function<void()> close);

    void showBreak(Break stop);
    /// The last script stays to be seen, without a mark.
    void showRunning();

    void onSize(platform::Size inside) override;
    void onCommand(const platform::CommandEvent& event) override;
    void onDrawItem(const platform::DrawItemEvent& item) override;
    void onClose() override { close(); }

private:
    void showTab(int id);

    platform::Window& owner;
    GoOn goOn;
    std::function<void()> close;

    platform::Window tabStrip;
    platform::Control codeTab, stackTab;
    platform::Control objectLabel, eventLabel, objectName, eventName;
    CodeView codeView, stackView;
    platform::Control stepOver, stepInto, resume;
};

}  // namespace vireo
