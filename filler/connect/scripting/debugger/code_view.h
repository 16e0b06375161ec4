#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/gui/window.h"

namespace vireo {

/// Shows lines of text, of which one may be marked, and scrolls through them.
class CodeView : public platform::Window {
public:
    explicit CodeView(platform::Window& parent);

    /// Scrolls only if the marked line would not be seen.
    void showLines(std::vector<std::string> text, int marked);
    void unmark();
    /// The text of the marked line; empty when there is none.
    std::string text() const override;

    void onPaint(platform::Canvas& canvas, platform::Rect area) override;
    void onSize(platform::Size inside) override;
    void onScroll(const platform::ScrollEvent& event) override;
    void onKeyDown(const platform::KeyEvent& event) override;

private:
    /// One direction of the view, in lines or in characters.
    struct Axis {
        int first = 0;
        int total = 0;
        int shown = 1;
    };

    void scrollTo(platform::Orientation bar, int first);
    Axis& axis(platform::Orientation bar);

    std::vector<std::string> lines;
    std::optional<int> markedLine;
    Axis rows, columns;
};

}  // namespace vireo
