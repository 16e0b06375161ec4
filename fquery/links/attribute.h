#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "fquery/library/library.h"
#include "fquery/library/type_ids.h"
#include "fquery/sql/sql_types.h"

namespace vireo {

class DBTABLE;
class SqlStatement;

/// Files may also hold 3.
enum class SortOrder : uint8_t { none, ascending, descending };

/// The plain settings of a column's link, which a copy takes over as they are.
struct AttributeSettings {
    std::optional<std::string> columnName;
    SqlType sqlType = SqlType::character;
    bool key = false;
    SortOrder sortOrder = SortOrder::none;
    /// How many cells of a form table the column fills, from the linked one on; 1 for a plain field.
    uint16_t rowCount = 1;
    /// Those cells lie along a row of the form table, not down a column.
    bool runsAcross = false;

    // Kept for the designer.
    uint16_t length = 254;
    uint8_t precisionLow = 15;
    uint8_t precisionHigh = 15;
    uint8_t keyByte = 0;
    bool spareOption = false;
    bool spareOption2 = true;
};

/// One column of a linked table, and the field that it fills, if any.
class DBATTRIBUTE : public Object, public AttributeSettings {
public:
    VIREO_OBJECT(type::dbAttribute);

    DBATTRIBUTE() = default;
    DBATTRIBUTE(DBTABLE* owner, std::string_view column);

    /// The copy belongs to no table.
    Owned<Object> copyObject() const override { return copyFor(nullptr); }
    Owned<DBATTRIBUTE> copyFor(DBTABLE* owner) const;

    bool LINKEDP() const { return linkedField != nullptr; }
    bool GETKEYP() const { return key; }
    std::string name() const { return columnName.value_or(""); }

    /// The column's name, if asked behind its table's correlation name.
    void PRINTQUERYSQL(SqlStatement& sql, bool withCorrelation) const;
    /// An ORDER BY clause, if the column has a sort order.
    void QUERYSORT(SqlStatement& sql) const;

    void newwrite(File& file, uddword flags) const override;
    bool readAttrib(File& file, Tag tag) override;

    DBTABLE* table = nullptr;
    /// May be null.
    std::unique_ptr<FieldLink> linkedField;

private:
    uint16_t packedWord() const;
    void unpack(uint16_t word);
};

Owned<Object> NEWDBATTRIBUTE();

}  // namespace vireo
