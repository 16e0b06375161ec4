#pragma once

#include <memory>
#include <string_view>

#include "platform/gui/dialog.h"
#include "platform/help/help_book.h"

namespace platform {

/// Shows a help book a page at a time, beside its contents and a search. Its title starts with the page's.
class HelpWindow : public Dialog {
public:
    enum class Kind {
        full,
        /// Narrow and without the contents, to stand beside the work that it explains.
        compact,
    };

    /// The window stays above `owner`, or above the modal dialog that is running, so that it can be used meanwhile.
    HelpWindow(std::string_view name, std::string_view title, HelpBook book, Kind kind, Window* owner);
    ~HelpWindow() override;

    const HelpBook& book() const;
    /// False when its owner has gone, or a modal dialog now keeps the user from it.
    bool isReachable() const;

    // Both bring the window to the front.
    void showPage(size_t index);
    void showSearch();

private:
    void comeForward();

    class Browser;
    std::unique_ptr<Browser> browser;
};

}  // namespace platform
