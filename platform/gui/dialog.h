#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/gui/control.h"
#include "platform/gui/layout.h"
#include "platform/gui/window.h"

namespace platform {

/// A dialog. Its controls exist from the start, so it is filled, run and read in plain order:
///
///     Dialog dialog("GETPASSWORD", "Get Password", column({password(101), okCancel()}));
///     if (dialog.run(owner) == Dialog::accepted) use(dialog[101].text());
///
/// show() opens it without waiting, as a modeless dialog.
class Dialog : public Window {
public:
    static constexpr int failed = -1;
    static constexpr int refused = 0;
    static constexpr int accepted = 1;

    /// `name` is never shown; tests and accessibility tools know the dialog by it.
    Dialog(std::string_view name, std::string_view title, const Layout& layout);
    ~Dialog() override;

    /// The control with this id, which must have been declared.
    Control& operator[](int id) const;
    Control* find(int id) const;

    /// Shows the dialog modally over `owner`, or over the dialog that is running, and gives what end() was given.
    /// Gives `failed` when it cannot be shown: it is running already, the program has been told to quit, or the user
    /// would not see it (see showToUser).
    int run(Window* owner = nullptr);
    /// Closes the dialog. The first result counts.
    void end(int result);
    /// Keeps a modeless dialog above `owner`; `blocking` also keeps the user from all other windows.
    void setOwner(Window* owner, bool blocking = false);
    /// Gives the dialog the size that its shown controls need.
    void fitToContents();
    /// Shows a modeless dialog as show() does. In a program that found the desktop but could not start Qt there for
    /// want of threads, a dialog shows in a window of the X display that mirrors it and needs no thread; false when
    /// there is no such display to be reached, and the dialog stays hidden.
    bool showToUser();

    /// Sees every command first and takes it by answering true. Otherwise idOk ends the dialog with `accepted` and
    /// idCancel with `refused`. Esc and closing the window send idCancel, with or without such a button.
    std::function<bool(const CommandEvent&)> procedure;
    std::function<void(const DrawItemEvent&)> drawItem;
    /// F1.
    std::function<void()> help;

    /// Has a click on one button, a change of one control's selection or text, or a double click in one list, call
    /// `action` in place of the above. With idOk, it is for the action to end the dialog.
    void on(int id, std::function<void()> action);
    void on(int id, Notification notification, std::function<void()> action);

    void onCommand(const CommandEvent& event) override;
    void onDrawItem(const DrawItemEvent& event) override;
    void onClose() override;

protected:
    Dialog(std::unique_ptr<Native> native, std::string_view name, std::string_view title);
};

enum class StockIcon { stop, question, exclamation, information, application };

/// At the size that message boxes use.
Image stockIcon(StockIcon icon);

/// The toolkit's own message box, for when ours cannot be shown.
void showPlainError(std::string_view title, std::string_view text);

}  // namespace platform
