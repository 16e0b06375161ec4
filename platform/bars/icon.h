#pragma once

#include <string>

#include "platform/gui/image.h"

namespace platform {

/// The picture on a button of a bar: artwork that is drawn anew for each size, or else pixels.
struct Icon {
    std::string svg;
    /// Its white counts as transparent.
    Image pixels;

    explicit operator bool() const { return !svg.empty() || pixels; }
    /// As a square for the screen, at its pixel ratio.
    Image image(int side) const;
    /// The same with exactly that many pixels each way.
    Image bitmap(int side) const;
};

}  // namespace platform
