#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "filler/document/form/type_ids.h"
#include "fquery/connection/database.h"

namespace vireo {

class Form;

/// The columns that a tracking table may have besides those of fields, as bits.
namespace trackingColumn {
constexpr uint32_t formId = 0x01;
constexpr uint32_t dateTime = 0x02;
constexpr uint32_t author = 0x04;
constexpr uint32_t status = 0x08;
constexpr uint32_t templateName = 0x10;
constexpr uint32_t routeStop = 0x20;
constexpr uint32_t fromName = 0x40;
constexpr uint32_t toName = 0x80;
constexpr uint32_t all = 0xFF;
}  // namespace trackingColumn

/// What a route writes into its tracking table for each mail.
class TRACKINGSCHEMA : public Object {
public:
    VIREO_OBJECT(type::trackingSchema);

    Owned<Object> copyObject() const override { return makeOwned<TRACKINGSCHEMA>(*this); }

    /// The INSERT for the mail that the form's last event records.
    SqlStatement GETSQLSTATEMENT(const Form& form) const;
    /// Writes that row. The user is told of a failure, and asked about a table that no trusted template names.
    void WRITETODB(Form& form);

    void newwrite(File& file, uddword flags) const override;
    bool readAttrib(File& file, Tag tag) override;

    uint32_t columns = trackingColumn::all;
    /// Each of these fields fills the column of its script name.
    std::vector<uint16_t> fieldIds;
    std::optional<std::string> dataSource;
    std::optional<DBOBJECTNAME> table;

private:
    std::string tableName() const { return table ? table->name.value_or("") : ""; }
    bool mayWrite(Form& form) const;

    Ref<DATABASE> connection;
};

}  // namespace vireo
