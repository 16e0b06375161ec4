#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "fcore/text/drawing/coordinates.h"

namespace vireo {

/// The choices that a template makes for its window and for saving.
struct FormOptions {
    /// Kept for the designer.
    bool spare = true;
    bool startMaximised = true;
    bool writeQueriesOnSave = true;
    bool saveToFile = true;
    /// Also gives the window its scroll bars.
    bool minimiseBox = true;
    bool maximiseBox = true;
    bool sizingFrame = true;
};

/// The plain values that a template sets for the whole form.
struct FormSettings {
    FormOptions options;
    /// The print dialog keeps its choice of colour in this bit.
    bool printOrientation = false;
    int16_t printFirstPage = 1;
    /// 0 stands for the last page.
    int16_t printLastPage = 0;
    int16_t printCopies = 1;

    /// The unit of all coordinates.
    CoordinateSystem measurement = CoordinateSystem::standard;
    bool useVerticalLeadingGrid = false;
    Coord verticalLeadingGrid = 0;
    std::array<Coord, 5> lineThicknesses{};

    /// Holds the help topics of the fields.
    std::string helpFile;
    std::vector<std::string> scriptLibraries;

    // Kept for the designer and for scripts.
    uint16_t formWord = 0;
    uint32_t formLong = 0;
    std::array<int32_t, 16> longTable{};
    std::array<int16_t, 3> shortTriple{};
};

}  // namespace vireo
