/*
 * Defines the global switches and clip bounds under which drawing takes place, with the arithmetic
 * that goes with them: testing regions against the clip, snapping points and boxing turned text.
 */
#include "filler/document/host/drawing_state.h"

namespace vireo {

bool _PRINTINGFORM = false;
bool _PRINTBACKGROUND = true;
bool _PRINTACTIONBUTTONS = false;
bool _DISABLEREPAINTP = false;
Form* _FORMUNDERDISPLAY = nullptr;
Coord _HIGHLIGHTBOXTHICKNESS = 48;
bool _CLIPPAINT = false;
Coord _CLIPLEFT = 0, _CLIPTOP = 0, _CLIPRIGHT = 0, _CLIPBOTTOM = 0;

// Touching edges count as meeting, so a region whose right edge equals `_CLIPLEFT` is still drawn.
bool DISPLAYCLIPPED(const Region& region) {
    return !_CLIPPAINT || (region.left <= _CLIPRIGHT && region.right >= _CLIPLEFT && region.top <= _CLIPBOTTOM &&
                           region.bottom >= _CLIPTOP);
}

// Adding half a step rounds to the nearest: 14 becomes 19 / 10 * 10 = 10, and 15 becomes 20.
void COERCECOORD(Coord& x, Coord& y) {
    constexpr int64_t grid = 10;
    // NOLINTNEXTLINE(bugprone-integer-division): it is the division that snaps to the grid
    for (Coord* value : {&x, &y}) *value = makeCoord(static_cast<double>((*value + grid / 2) / grid * grid));
}

// Turns run counterclockwise: {0, 100, 200, 140} at 18 gives {0, -100, 40, 100}. Between quarters
// no sines are used; rotations 1 to 17, say, share one box.
Region ROTATE(const Region& region, int rotation) {
    constexpr int quarter = 18;
    const auto [l, t, r, b] = region;
    const Coord w = r - l;
    const Coord h = b - t;
    if (rotation == 0) return region;
    if (rotation < quarter) return {l, t - h - w, r + w, b};
    if (rotation == quarter) return {l, t - w, l + h, t};
    if (rotation < 2 * quarter) return {l - h - w, t - h - w, r + h, t};
    if (rotation == 2 * quarter) return {l - w, t - h, l, t};
    if (rotation < 3 * quarter) return {l - h - w, t - h, r, b + w};
    if (rotation == 3 * quarter) return {l - h, t, l, t + w};
    return {l - h, t, r + w, b + w};
}

}  // namespace vireo
