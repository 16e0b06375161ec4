#pragma once

#include <functional>
#include <string>

#include "platform/gui/window.h"

namespace vireo {

/// Where a scroll bar's request leads from `position`. The answer may lie outside the bar's range.
int scrolledPosition(const platform::ScrollEvent& event, int position, int page, int maximum);

/// A list that holds no entries: it knows their number, and asks for the texts of the lines that it paints.
class VirtualList : public platform::Window {
public:
    static int lineHeight();

    /// Fills `frame`.
    explicit VirtualList(platform::Window& frame);

    /// Starts again at the first of that many entries.
    void VIRTLB_SETTOTAL(int count);
    /// Scrolls an entry to the first line, or as near as the end of the list lets it. The caret stays.
    void VIRTLB_SETTOPINDEX(int index);
    int VIRTLB_GETTOPINDEX() const { return top; }
    /// The lines that show whole; at least 1.
    int VIRTLB_GETLINES() const;
    int caret() const { return caretIndex; }

    std::function<std::string(int index)> textOf;
    std::function<void()> caretMoved;
    /// A double click, or Enter.
    std::function<void()> chosen;
    std::function<void(char letter)> letterTyped;
    std::function<void(bool backwards)> tabPressed;

    void onPaint(platform::Canvas& canvas, platform::Rect area) override;
    void onSize(platform::Size inside) override;
    void onFocus(bool gained) override;
    void onKeyDown(const platform::KeyEvent& event) override;
    void onChar(char character) override;
    void onMouseDown(const platform::MouseEvent& event) override;
    void onDoubleClick(const platform::MouseEvent& event) override;
    void onScroll(const platform::ScrollEvent& event) override;

private:
    int highestTop() const;
    void VIRTLB_ADJUSTVSCROLLEXTENT();
    void moveCaret(int index);
    bool moveCaretTo(platform::Point point);

    int total = 0;
    int top = 0;
    int caretIndex = 0;
};

}  // namespace vireo
