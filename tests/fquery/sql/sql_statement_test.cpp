/*
 * Checks the two texts that a statement gives for the same pieces: the one that is sent, with
 * question marks and separate parameters, and the one with the values written in as literals. It
 * also checks the clause that a column adds for its sort order.
 */
#include "fquery/sql/sql_statement.h"

#include <gtest/gtest.h>

#include "fcore/object/values/number.h"
#include "fcore/object/values/simple_values.h"
#include "fquery/links/attribute.h"

namespace test {
namespace {

using namespace vireo;

TEST(SqlText, OnlyPlainNamesStayBare) {
    // A dot may join plain parts, but an empty part, as in "a..b" or "a.", puts the whole name in
    // quotes. A quote inside the name is doubled, and the byte E9 is sent as é.
    const std::pair<const char*, const char*> cases[] = {
        {"order_lines2", "order_lines2"},
        {"sales.orders", "sales.orders"},
        {"order lines", "`order lines`"},
        {"t; delete from k", "`t; delete from k`"},
        {"a`b", "`a``b`"},
        {"2nd", "`2nd`"},
        {"a..b", "`a..b`"},
        {"a.", "`a.`"},
        {"", "``"},
        {"caf\xE9", "`café`"},
    };
    for (const auto& [name, sent] : cases) EXPECT_EQ(SqlStatement().name(name).sentText('`'), sent);
}

TEST(SqlText, ValuesAreSentAsParametersAndShownAsLiterals) {
    // In a numeric column a text stays bare only if it reads as a number: "-1.5e3" does, "1 OR
    // 1=1" is quoted. The column also decides for a logical value, which is 1 for a bit and '0' in
    // quotes for a character.
    const struct {
        Ref<Value> value;
        SqlType column;
        const char* literal;
        const char* parameter;
    } cases[] = {
        {makeRef<StringValue>("O'Hara"), SqlType::varChar, "'O''Hara'", "O'Hara"},
        {makeRef<StringValue>("-1.5e3"), SqlType::decimal, "-1.5e3", "-1.5e3"},
        {makeRef<StringValue>("1 OR 1=1"), SqlType::decimal, "'1 OR 1=1'", "1 OR 1=1"},
        {makeRef<Number>(1234567.89), SqlType::numeric, "1234567.89", "1234567.89"},
        {makeRef<Number>(1e15), SqlType::bigInteger, "1000000000000000", "1000000000000000"},
        {makeRef<LogicalValue>(true), SqlType::bit, "1", "1"},
        {makeRef<LogicalValue>(false), SqlType::character, "'0'", "0"},
    };
    for (const auto& [value, column, literal, parameter] : cases) {
        const SqlStatement sql = SqlStatement().value(value.get(), column);
        EXPECT_EQ(sql.literalText(), literal);
        EXPECT_EQ(sql.sentText('"'), "?");
        EXPECT_EQ(sql.parameters().at(0).bytes, parameter);
    }
    // A null value takes no question mark but stands in the sent text itself.
    EXPECT_EQ(SqlStatement().value(nullptr).sentText('"'), "NULL");
}

TEST(SqlText, AColumnSortsInItsOwnOrder) {
    DBATTRIBUTE column(nullptr, "price");
    const char* clauses[] = {"", " ORDER BY price ASC", " ORDER BY price DESC", " ORDER BY price"};
    // The index is also the number of the sort order: 0 adds nothing, 1 ascends, 2 descends, and 3
    // names the column without a direction.
    for (uint8_t order = 0; order < std::size(clauses); ++order) {
        column.sortOrder = SortOrder{order};
        SqlStatement sql;
        column.QUERYSORT(sql);
        EXPECT_EQ(sql.literalText(), clauses[order]);
    }
}

}  // namespace
}  // namespace test
