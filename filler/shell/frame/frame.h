#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gui/frame_window.h"
#include "platform/system/path.h"

namespace vireo {

/// The program's main window. It carries out the commands that need no form and hands the others to the active form
/// window. While it exists it is `_HMAINWND`.
class Frame : public platform::MdiFrame {
public:
    Frame();
    ~Frame() override;

    /// Has the user log in if that is required, and then opens the file or, without one, offers a new form.
    void start(const platform::Path& file, bool offerNewForm);
    /// Comes to the front for a later start of the program, and opens the file that it named, if any.
    void openFromInstance(const platform::Path& file);

    /// Shows a menu bar; null stands for the one of the empty frame.
    void installMenu(std::shared_ptr<platform::Menu> bar);
    /// Whether a command would be enabled if its menu were opened now. One that no menu has counts as enabled.
    bool commandEnabledP(int command);

    void onCommand(const platform::CommandEvent& event) override;
    void onAccelerator(int command) override;
    /// The start of an edit is posted, and keys may come before it. Delivers what was posted before such a key, so that
    /// the key finds the edit begun, as the user sees it.
    void letPostedEditStart();
    void onMenuOpening(platform::Menu& popup) override;
    void onMenuSelect(std::optional<int> command) override;
    bool onHelpKey() override;
    void onMessage(int message, int64_t argument) override;
    void onTimer(int id) override;
    void onClose() override;
    bool onQueryEndSession() override;
    void onProgramActivated() override;

private:
    /// False for a command that is not the frame's.
    bool runOwnCommand(int command);
    void logIn();
    void finishStartUp();
    void openRequestedFiles();
    void editWhenQuiet(uint16_t fieldId);

    std::shared_ptr<platform::Menu> _HMENUINIT;
    /// The command under the highlight while a menu is open.
    std::optional<int> _CURMAINMENUSELID;

    platform::Path _INPUTFILENAME;
    bool offersNewForm = false;
    bool started = false;
    /// What later starts have asked for, oldest first.
    std::vector<platform::Path> requestedFiles;
    int _DELAYEDCOUNT = 0;
};

/// Null while there is none.
Frame* theFrame();

}  // namespace vireo
