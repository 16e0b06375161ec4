/*
 * Converts lengths between physical units and the whole-number units of a form, and looks up sheet
 * sizes in those units. The conversions multiply or divide by a system's units per inch or per
 * user unit, and a computed Coord passes through makeCoord, which rounds and clamps it. The sheet
 * tables stay in inches or millimetres and are converted on request.
 */
#include "fcore/text/drawing/coordinates.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <tuple>
#include <utility>

namespace vireo {
namespace {

constexpr double millimetresPerInch = 25.4;
constexpr double pointsPerInch = 72;
constexpr double thousandthsPerInch = 1000;
constexpr double hundredthsPerMillimetre = 100;
constexpr double twipsPerInch = 1440;
constexpr double twipsPerPoint = 20;

bool englishP(CoordinateSystem system) {
    return system == CoordinateSystem::standard || system == CoordinateSystem::english;
}

double unitsPerInch(CoordinateSystem system) {
    if (englishP(system)) return thousandthsPerInch;
    // Metric gives 25.4 * 100 = 2540 units to the inch. The last branch takes unlisted systems
    // along with twips.
    return system == CoordinateSystem::metric ? millimetresPerInch * hundredthsPerMillimetre : twipsPerInch;
}

double unitsPerUserUnit(CoordinateSystem system) {
    if (englishP(system)) return thousandthsPerInch;
    return system == CoordinateSystem::metric ? hundredthsPerMillimetre : twipsPerPoint;
}

struct Sheet {
    PageSize size;
    float width;
    float height;
};

/// In inches.
constexpr Sheet _PageSizeEnglish[] = {
    {PageSize::letter, 8.5, 11},         {PageSize::legal, 8.5, 14},          {PageSize::ledger, 17, 11},
    {PageSize::tabloid, 11, 17},         {PageSize::statement, 5.5, 8.5},     {PageSize::executive, 7.5, 10},
    {PageSize::folio, 8.5, 13},          {PageSize::envelope9, 3.875, 8.875}, {PageSize::envelope10, 4.125, 9.5},
    {PageSize::envelope11, 4.5, 10.375}, {PageSize::envelope12, 4.5, 11},     {PageSize::envelope14, 5, 11.5},
};

/// In millimetres.
constexpr Sheet _PageSizeMetric[] = {
    {PageSize::a3, 297, 420}, {PageSize::a4, 210, 297}, {PageSize::a5, 148, 210},
    {PageSize::b4, 250, 354}, {PageSize::b5, 182, 257},
};

const Sheet* findSheet(std::span<const Sheet> sheets, PageSize size) {
    const auto found = std::ranges::find(sheets, size, &Sheet::size);
    return found == sheets.end() ? nullptr : &*found;
}

// Tries the table in inches, then the one in millimetres. A4 is 210 mm wide, which gives 8268 in
// thousandths of an inch and 21000 in the metric system.
std::pair<Coord, Coord> sheetSize(CoordinateSystem system, PageSize size) {
    if (const Sheet* sheet = findSheet(_PageSizeEnglish, size)) {
        return {convert_inches_to_coord(system, sheet->width), convert_inches_to_coord(system, sheet->height)};
    }
    if (const Sheet* sheet = findSheet(_PageSizeMetric, size)) {
        return {convert_mms_to_coord(system, sheet->width), convert_mms_to_coord(system, sheet->height)};
    }
    // Letter is in the first table, so this call goes only one level deep.
    return sheetSize(system, PageSize::letter);
}

}  // namespace

Coord makeCoord(double value) {
    // Clamping would let a not-a-number through, and converting one to an integer is undefined, so
    // it is caught first.
    if (std::isnan(value)) return 0;
    // The clamp has to come before the cast, because a double outside the range of the integer
    // type has no defined conversion.
    return static_cast<Coord>(std::clamp<double>(std::round(value), -maxCoord, maxCoord));
}

Coord coerceToInt(Coord value) {
    constexpr Coord limit = 32000;
    return std::clamp(value, -limit, limit);
}

Coord coerceBounds(Coord value, Coord low, Coord high) {
    // Unlike std::clamp, which requires ordered bounds, this stays defined when they cross: value
    // 5 with low 10 and high 3 gives 3.
    return std::min(std::max(value, low), high);
}

Coord coerceBounds(Coord* value, Coord low, Coord high) {
    return *value = coerceBounds(*value, low, high);
}

float getCoordSystemConversion(CoordinateSystem to, CoordinateSystem from) {
    // Relies on twips having the highest listed number. A factor of 1 leaves the length as it is.
    if (to > CoordinateSystem::twips || from > CoordinateSystem::twips) return 1;
    return static_cast<float>(unitsPerInch(to) / unitsPerInch(from));
}

Coord points_to_internal(CoordinateSystem system, int32_t tenthsOfPoint) {
    if (system > CoordinateSystem::twips) return tenthsOfPoint;
    // An inch has 720 tenths of a point, so 120 (12 points) becomes 240 twips, or 167 thousandths
    // of an inch.
    return makeCoord(tenthsOfPoint * unitsPerInch(system) / (10 * pointsPerInch));
}

Coord convert_inches_to_coord(CoordinateSystem system, float inches) {
    return makeCoord(inches * unitsPerInch(system));
}

Coord convert_mms_to_coord(CoordinateSystem system, float millimetres) {
    // Multiplying directly avoids going through inches and back, with the rounding error that
    // could bring.
    if (system == CoordinateSystem::metric) return makeCoord(millimetres * hundredthsPerMillimetre);
    return makeCoord(millimetres * unitsPerInch(system) / millimetresPerInch);
}

float convert_coord_to_inches(CoordinateSystem system, Coord length) {
    return static_cast<float>(length / unitsPerInch(system));
}

Coord convert_user_to_coord(CoordinateSystem system, double userUnits) {
    // 1.5 user units are 1500 in an English system, 150 in metric and 30 in twips.
    return makeCoord(userUnits * unitsPerUserUnit(system));
}

float convert_coord_to_user(CoordinateSystem system, Coord length) {
    return static_cast<float>(length / unitsPerUserUnit(system));
}

void getFormPageSize(bool portrait, CoordinateSystem system, PageSize size, Coord& width, Coord& height) {
    // The custom size is in neither table, so looking it up would replace the caller's values with
    // letter.
    if (size != PageSize::custom) std::tie(width, height) = sheetSize(system, size);
    // The exchange applies to custom values too: 3000 by 5000 handed in for landscape comes back
    // as 5000 by 3000.
    if (!portrait) std::swap(width, height);
}

}  // namespace vireo
