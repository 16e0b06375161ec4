#pragma once

// Scripts name a cell by its table, its column's letters and its row's number, as in "Orders_B3".

#include <optional>
#include <string>
#include <string_view>

namespace vireo {

class Form;
class TABLEFIELD;

struct CellName {
    /// Without one, any table will do.
    std::optional<std::string> tableName;
    /// Both count from 1.
    int row = 0;
    int column = 0;
};

/// Nothing for a text that names no cell.
std::optional<CellName> PARSETABLEFIELDNAME(std::string_view name);

/// The cell of that name in the first table of the form that has it, or null.
TABLEFIELD* GETTABLEFIELD(const Form& form, std::string_view name);

}  // namespace vireo
