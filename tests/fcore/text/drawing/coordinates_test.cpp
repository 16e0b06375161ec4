/*
 * Checks the arithmetic that turns reals, physical lengths and sheet sizes into integer page
 * coordinates, in units of 1/1000 inch, 1/100 millimetre or 1/1440 inch.
 */
#include "fcore/text/drawing/coordinates.h"

#include <utility>

#include <gtest/gtest.h>

namespace vireo {
namespace {

using enum CoordinateSystem;

TEST(Coordinates, RoundAwayFromZeroAndClamp) {
    const std::pair<double, Coord> cases[] = {{0.5, 1}, {-0.5, -1}, {-0.4, 0}, {3e9, maxCoord}, {-3e9, -maxCoord}};
    for (const auto& [real, coord] : cases) EXPECT_EQ(makeCoord(real), coord) << real;
    // The limits are crossed here, 10 below and 1 above, and the upper one wins.
    EXPECT_EQ(coerceBounds(5, 10, 1), 1);
    EXPECT_EQ(coerceToInt(-70000), -32000);
}

TEST(Coordinates, LengthsConvertInEverySystem) {
    const struct {
        // Lengths go through inches and are rounded: 10 mm is 0.3937 inch, hence 394, 1000 and
        // 567.
        CoordinateSystem system;
        Coord tenPoints, halfInch, tenMillimetres, twelveUserUnits;
    } cases[] = {{standard, 139, 500, 394, 12000}, {metric, 353, 1270, 1000, 1200}, {twips, 200, 720, 567, 240}};
    for (const auto& expected : cases) {
        // The argument counts tenths of a point, so 100 means 10/72 inch, which is 138.9 and thus
        // 139 in standard units.
        EXPECT_EQ(points_to_internal(expected.system, 100), expected.tenPoints);
        EXPECT_EQ(convert_inches_to_coord(expected.system, 0.5), expected.halfInch);
        EXPECT_EQ(convert_coord_to_inches(expected.system, expected.halfInch), 0.5);
        EXPECT_EQ(convert_mms_to_coord(expected.system, 10), expected.tenMillimetres);
        EXPECT_EQ(convert_user_to_coord(expected.system, 12), expected.twelveUserUnits);
        EXPECT_EQ(convert_coord_to_user(expected.system, expected.twelveUserUnits), 12);
    }
    // The target system comes first: 2540 / 1000 is 2.54, and below 1440 / 2540 is 0.5669.
    EXPECT_FLOAT_EQ(getCoordSystemConversion(metric, english), 2.54F);
    EXPECT_FLOAT_EQ(getCoordSystemConversion(twips, metric), 0.5669292F);
}

TEST(Coordinates, SheetsHaveTheirSizes) {
    const auto sheet = [](bool portrait, CoordinateSystem system, PageSize size) {
        std::pair<Coord, Coord> extent = {5000, 7000};
        getFormPageSize(portrait, system, size, extent.first, extent.second);
        return extent;
    };
    EXPECT_EQ(sheet(true, standard, PageSize::a4), std::pair(8268, 11693));
    EXPECT_EQ(sheet(true, metric, PageSize::letter), std::pair(21590, 27940));
    // An unknown size falls back to letter, whereas custom keeps the caller's 5000 by 7000.
    // Landscape then swaps the two sides in both cases.
    EXPECT_EQ(sheet(false, standard, PageSize{99}), std::pair(11000, 8500));
    EXPECT_EQ(sheet(false, standard, PageSize::custom), std::pair(7000, 5000));
}

}  // namespace
}  // namespace vireo
