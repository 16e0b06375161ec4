#include "filler/connect/database/field_values.h"

#include "fcore/object/restrictions/number_restrict.h"
#include "fcore/object/restrictions/text_restrictions.h"
#include "fcore/object/restrictions/time_restrictions.h"
#include "fcore/object/values/date_time_value.h"
#include "fcore/object/values/number.h"
#include "fcore/object/values/simple_values.h"
#include "fcore/text/rich/multi_paragraph.h"
#include "filler/document/fields/form_field.h"
#include "fquery/sql/sql_types.h"

namespace vireo {
namespace {

/// The value as the kind that the field takes, where it can be had.
Ref<Value> adapted(const FORMFIELD& field, Value* fetched) {
    const Restriction* restriction = field.restriction.get();
    if (const auto* plain = as<StringValue>(fetched)) {
        if (plain->text.empty()) return nullptr;
        // Decimals arrive as text, with a '.' that the user's settings may take for a thousands separator.
        const auto number = as<NumberRestrict>(restriction) ? numericLiteral(plain->text) : std::nullopt;
        if (number) return makeRef<Number>(*number);
        const auto interval = as<TimeIntervalRestrict>(restriction) ? parseInterval(plain->text) : std::nullopt;
        if (interval) return makeRef<TimeIntervalValue>(*interval);
    }
    const bool takesText = as<StringRestrict>(restriction) || as<TemplateRestrict>(restriction);
    if (takesText && (as<Number>(fetched) || as<DateTimeValue>(fetched))) return Value::print(fetched);
    return fetched;
}

/// Null when the field refuses it.
Ref<Value> accepted(const FORMFIELD& field, Value* fetched) {
    const Verdict verdict = Restriction::verifyValue(field.restriction.get(), adapted(field, fetched).get());
    return verdict.ok() ? verdict.value : nullptr;
}

}  // namespace

void setFromDatabase(FORMFIELD& field, Value* fetched) {
    // What an earlier record has left must not pass for this one's.
    if (field.VALUEP() && !accepted(field, fetched)) field.CLEARVALUE();
    if (const Ref<Value> value = adapted(field, fetched)) field.VERIFYANDSETVALUE(value);
}

bool showsFetchedValue(const FORMFIELD& field, const Value* held, Value* fetched) {
    return field.PRINTVALUE(held)->plainText() == field.PRINTVALUE(accepted(field, fetched).get())->plainText();
}

}  // namespace vireo
