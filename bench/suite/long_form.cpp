/*
 * Builds the forms that the benchmarks open, laid out in two columns under a coloured band on each
 * page.
 */
#include "bench/suite/long_form.h"

namespace bench {

using namespace vireo::samples;

Template longForm(int fields, bool formulas) {
    constexpr int columns = 2, columnWidth = 3700, rowHeight = 380, bandHeight = 300, gap = 30;
    // With 50 fields a page this is 50 - 2 * 5 = 40: places 40 to 49 get names, and the odd ones
    // among them the formulas.
    constexpr int firstNamed = fieldsPerPage - 2 * (fieldsPerPage / 10);

    Template design("Form" + std::to_string(fields));
    for (int i = 0; i < fields; ++i) {
        const int place = i % fieldsPerPage;
        if (place == 0 && i > 0) design.page();
        if (place == 0) design.panel({0, 0, columns * columnWidth, bandHeight}, bandColor);

        Field field = integer().title("Item " + std::to_string(place + 1)).byDefault("42");
        // Place 3, for example, lies in column 1 of row 1, at x = 3700 and y = 300 + 30 + 380 =
        // 710.
        field.at({place % columns * columnWidth, bandHeight + gap + place / columns * rowHeight, columnWidth - gap,
                  rowHeight - gap});
        const bool named = formulas && place >= firstNamed;
        if (named && place % 2 == 1) field.formula("Source.Value = F" + std::to_string(i - 1) + ".Value * 2");
        design.field(named ? "F" + std::to_string(i) : "", field);
    }
    return design;
}

}  // namespace bench
