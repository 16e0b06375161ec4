#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fquery/links/table.h"

namespace vireo {

class FORMFIELD;

enum class DBOPERATORTYPE : uint16_t {
    equal = 0,
    greater = 1,
    greaterOrEqual = 2,
    less = 3,
    lessOrEqual = 4,
    like = 5,
    /// The column takes no part.
    none = 6,
    isNull = 23,
    isNotNull = 24,
};

/// As it stands in SQL, without blanks around it.
std::string_view operatorName(DBOPERATORTYPE relation);
bool takesValue(DBOPERATORTYPE relation);

/// One condition of a query by form.
class QUERYPAIR {
public:
    /// Starts from what the column's field holds in the row. `typeInformation` may be null.
    QUERYPAIR(const DBATTRIBUTE& column, int row, const TypeInformation* typeInformation);

    /// Takes the operator, and the text unless it is empty or the field refuses it.
    void EDIT(DBOPERATORTYPE chosen, std::string_view text);
    void WRITE(SqlStatement& sql) const;

    /// The line for the dialog's list.
    std::string description() const;
    /// Empty without an operator or a value.
    std::string valueText() const;

    DBOPERATORTYPE relation = DBOPERATORTYPE::none;
    bool likeAllowed = true;

private:
    const DBATTRIBUTE* attribute;
    /// May be null.
    const FORMFIELD* field;
    Ref<Value> value;
};

/// One for each attribute.
std::vector<QUERYPAIR> CREATEQUERYPAIRS(DBTABLE& table, int row);

SqlStatement queryStatement(const DBTABLE& table, const std::vector<QUERYPAIR>& pairs);

}  // namespace vireo
