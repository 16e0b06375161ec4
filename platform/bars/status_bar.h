#pragma once

#include <string>

#include "platform/bars/icon.h"
#include "platform/gui/window.h"

namespace platform {

class FrameWindow;

/// A row of cells along the foot of a frame, which makes room for it. It must be destroyed before its frame.
/// Derive from it and override the handlers.
class StatusBar : public Window {
public:
    struct Cell {
        int id = 0;
        /// What the cell is for, shown while the mouse rests on it.
        std::string name;
        /// The room for its text or icon, in pixels.
        int width = 0;
        /// It shows an arrow.
        bool opensList = false;
        /// It takes the spare room, and gives way in a narrow frame.
        bool stretches = false;
        /// A line parts it from the cell before.
        bool startsGroup = false;
        Icon icon{};
    };

    explicit StatusBar(FrameWindow& frame);

    /// Puts a cell after the others.
    void addCell(const Cell& cell);
    /// Has the cell painted again when the program is next idle, which is when its text is asked for.
    void redraw(int id);
    void enableCell(int id, bool enabled);
    /// Within the bar.
    Rect cellBounds(int id) const;

    virtual std::string cellText(int /*id*/) { return {}; }
    /// Comes through the queue. Two quick clicks are two clicks.
    virtual void onCellClicked(int /*id*/) {}
};

}  // namespace platform
