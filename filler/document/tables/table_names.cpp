/*
 * Splits a cell name such as "Orders_B3" into table, column and row, and finds the cell it stands
 * for. The parser works on a view that it shortens from the front, so the table part goes first,
 * then letters, then digits. The lookup turns the numbers from 1 into positions from 0.
 */
#include "filler/document/tables/table_names.h"

#include <algorithm>

#include "filler/document/form/form.h"
#include "filler/document/tables/table.h"
#include "platform/system/code_page.h"

namespace vireo {
namespace {

/// More rows or columns than any table has; counting stops here.
constexpr int tooMany = 1'000'000;

/// Takes a number in some base off the front of a text. Nothing when it starts with no digit of that number.
template <class DigitP, class ValueOf>
std::optional<int> takeNumber(std::string_view& text, int base, DigitP digitP, ValueOf valueOf) {
    std::optional<int> number;
    for (; !text.empty() && digitP(text.front()); text.remove_prefix(1)) {
        // The cap comes after each digit, so the next step reaches at most 26,000,026 and an int
        // cannot overflow, however long the text.
        number = std::min(number.value_or(0) * base + valueOf(text.front()), tooMany);
    }
    return number;
}

}  // namespace

std::optional<CellName> PARSETABLEFIELDNAME(std::string_view name) {
    std::optional<std::string> tableName;
    // The last underscore separates, so "Old_Orders_B3" means table "Old_Orders".
    if (const size_t separator = name.rfind('_'); separator != std::string_view::npos) {
        tableName = name.substr(0, separator);
        name.remove_prefix(separator + 1);
    }
    const auto column = takeNumber(name, 26, platform::isLetter,
                                   [](char c) { return static_cast<unsigned char>(platform::toUpper(c)) - 'A' + 1; });
    const auto row = takeNumber(name, 10, platform::isDigit, [](char c) { return c - '0'; });
    // Text left over also refuses the name: "B3x" stops at the x, and "3B" has no letter in front.
    if (!column || !row || !name.empty()) return std::nullopt;
    return CellName{std::move(tableName), *row, *column};
}

TABLEFIELD* GETTABLEFIELD(const Form& form, std::string_view name) {
    const std::optional<CellName> sought = PARSETABLEFIELDNAME(name);
    if (!sought) return nullptr;
    TABLEFIELD* found = nullptr;
    forEachTable(form, [&](const TABLE& table) {
        const bool named = !sought->tableName ||
                           (table.tableName && platform::equalsIgnoringCase(*table.tableName, *sought->tableName));
        // The walk goes on after a hit, so the test of found keeps the first one. A table with the
        // right name but without that cell leaves the search open for the next.
        if (!found && named) found = table.cell(sought->row - 1, sought->column - 1);
    });
    return found;
}

}  // namespace vireo
