#pragma once

// Every length and position of a form is a whole number of the units of the form's coordinate system. The origin
// is the form's top left corner and y grows downwards.

#include <cstdint>

namespace vireo {

using Coord = int32_t;

constexpr Coord maxCoord = 2147483646;

/// The unit of a form. The numbers are stored in files; one that is not listed counts as twips.
enum class CoordinateSystem : uint16_t {
    standard = 0,  ///< thousandths of an inch
    english = 1,   ///< thousandths of an inch
    metric = 2,    ///< hundredths of a millimetre
    twips = 3,     ///< twentieths of a point
};

/// The standard sheets. The numbers are stored in files.
enum class PageSize : uint16_t {
    letter = 0,
    legal = 1,
    custom = 2,
    ledger = 3,
    tabloid = 4,
    statement = 5,
    executive = 6,
    folio = 7,
    a3 = 8,
    a4 = 9,
    a5 = 10,
    b4 = 11,
    b5 = 12,
    envelope9 = 13,
    envelope10 = 14,
    envelope11 = 15,
    envelope12 = 16,
    envelope14 = 17,
};

/// Rounds half away from zero and clamps to plus or minus `maxCoord`. Not-a-number gives 0.
Coord makeCoord(double value);

/// Clamps to plus or minus 32000.
Coord coerceToInt(Coord value);

/// Raises the value to `low`, then lowers it to `high`: where the bounds cross, `high` wins.
Coord coerceBounds(Coord value, Coord low, Coord high);
/// The same on a variable; answers its new value.
Coord coerceBounds(Coord* value, Coord low, Coord high);

/// The factor that turns a length in `from` units into one in `to` units.
float getCoordSystemConversion(CoordinateSystem to, CoordinateSystem from);

// The unit conversions. `SimpleWindow` offers each of them for its own coordinate system.

Coord points_to_internal(CoordinateSystem system, int32_t tenthsOfPoint);
Coord convert_inches_to_coord(CoordinateSystem system, float inches);
Coord convert_mms_to_coord(CoordinateSystem system, float millimetres);
float convert_coord_to_inches(CoordinateSystem system, Coord length);
/// The user's unit is the one that dialogs show: inches, millimetres or points.
Coord convert_user_to_coord(CoordinateSystem system, double userUnits);
float convert_coord_to_user(CoordinateSystem system, Coord length);

/// Sets `width` and `height` to the size of a sheet. The custom size keeps the values handed in, an unknown one is
/// letter, and landscape exchanges the two.
void getFormPageSize(bool portrait, CoordinateSystem system, PageSize size, Coord& width, Coord& height);

}  // namespace vireo
