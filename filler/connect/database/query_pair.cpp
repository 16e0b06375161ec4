#include "filler/connect/database/query_pair.h"

#include "fcore/object/strings/stream.h"
#include "fcore/text/rich/multi_paragraph.h"
#include "filler/connect/database/field_links.h"
#include "filler/document/fields/form_field.h"

namespace vireo {
namespace {

bool allowsLike(const TypeInformation* typeInformation, const Value* value) {
    constexpr int unsearchable = 0, allButLike = 2;
    const int searchable = typeInformation ? typeInformation->searchable : TypeInformation::unknownSearchability;
    if (searchable == TypeInformation::unknownSearchability) return !typep(value, type::number);
    return searchable != unsearchable && searchable != allButLike;
}

std::string operatorText(DBOPERATORTYPE relation) {
    return " " + std::string(operatorName(relation)) + (takesValue(relation) ? " " : "");
}

}  // namespace

std::string_view operatorName(DBOPERATORTYPE relation) {
    switch (relation) {
    case DBOPERATORTYPE::equal: return "=";
    case DBOPERATORTYPE::greater: return ">";
    case DBOPERATORTYPE::greaterOrEqual: return ">=";
    case DBOPERATORTYPE::less: return "<";
    case DBOPERATORTYPE::lessOrEqual: return "<=";
    case DBOPERATORTYPE::like: return "LIKE";
    case DBOPERATORTYPE::isNull: return "IS NULL";
    case DBOPERATORTYPE::isNotNull: return "IS NOT NULL";
    case DBOPERATORTYPE::none: break;
    }
    return {};
}

bool takesValue(DBOPERATORTYPE relation) {
    return relation != DBOPERATORTYPE::isNull && relation != DBOPERATORTYPE::isNotNull;
}

QUERYPAIR::QUERYPAIR(const DBATTRIBUTE& column, int row, const TypeInformation* typeInformation)
    : attribute(&column), field(GETFIELDAT(column, row)), value(GETFIELDLINKVALUEPROC(column, row)) {
    if (const auto* text = as<MultiParagraph>(value.get())) value = text->removeExtraSpacing();
    likeAllowed = allowsLike(typeInformation, value.get());
    if (value) relation = likeAllowed ? DBOPERATORTYPE::like : DBOPERATORTYPE::equal;
}

void QUERYPAIR::EDIT(DBOPERATORTYPE chosen, std::string_view text) {
    relation = chosen;
    if (chosen == DBOPERATORTYPE::none || text.empty()) return;
    const Ref<MultiParagraph> typed = makeRef<MultiParagraph>(text);
    // Part of a date is a fine pattern, but no date.
    const bool asTyped = !field || (chosen == DBOPERATORTYPE::like && isDateOrTimeType(attribute->sqlType));
    if (const Ref<Value> checked = asTyped ? typed : field->VERIFYINPUT(*typed)) value = checked;
}

void QUERYPAIR::WRITE(SqlStatement& sql) const {
    sql.name(attribute->name()).write(operatorText(relation));
    if (relation == DBOPERATORTYPE::like) {
        sql.pattern(value.get());
    } else if (takesValue(relation)) {
        sql.value(value.get(), attribute->sqlType);
    }
}

std::string QUERYPAIR::description() const {
    if (relation == DBOPERATORTYPE::none) return "<" + attribute->name() + ">";
    const std::string start = attribute->name() + operatorText(relation);
    return takesValue(relation) ? start + (value ? valueText() : "NULL") : start;
}

std::string QUERYPAIR::valueText() const {
    Stream text;
    if (value && relation != DBOPERATORTYPE::none) text.write(value.get(), false, false);
    return text.getString();
}

std::vector<QUERYPAIR> CREATEQUERYPAIRS(DBTABLE& table, int row) {
    std::vector<QUERYPAIR> pairs;
    for (const Owned<DBATTRIBUTE>& attribute : table.attributes) {
        pairs.emplace_back(*attribute, row, table.GETDATATYPEINFORMATION(attribute->sqlType));
    }
    return pairs;
}

SqlStatement queryStatement(const DBTABLE& table, const std::vector<QUERYPAIR>& pairs) {
    SqlStatement sql("SELECT * FROM ");
    table.PRINTNAMEQUERYSQL(sql, false);
    std::string_view joint = " WHERE ";
    for (const QUERYPAIR& pair : pairs) {
        if (pair.relation != DBOPERATORTYPE::none) pair.WRITE(sql.write(std::exchange(joint, " AND ")));
    }
    return sql;
}

}  // namespace vireo
