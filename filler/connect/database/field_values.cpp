#include "filler/connect/database/field_values.h"

#include "fcore/object/restrictions/number_restrict.h"
#include "fcore/object/restrictions/text_restrictions.h"
#include "fcore/object/restrictions/time_restrictions.h"
#include "fcore/object/strings/text.h"
#include "fcore/object/values/date_time_value.h"
#include "fcore/object/values/number.h"
#include "fcore/object/values/simple_values.h"
#include "fcore/text/rich/multi_paragraph.h"
#include "filler/document/fields/form_field.h"
#include "filler/document/host/messages.h"
#include "fquery/sql/sql_types.h"

namespace vireo {
namespace {

/// A stored line break of CR LF is one line break in a field, as one of LF is.
std::string withFieldLineBreaks(std::string_view text) {
    std::string lines;
    for (size_t index = 0; index < text.size(); ++index) {
        if (text[index] != '\r' || index + 1 == text.size() || text[index + 1] != '\n') lines += text[index];
    }
    return lines;
}

/// The beginning that a field holds of a text too long for it, with the field's line breaks.
Ref<Value> cutToFit(Value* text) {
    const auto* rich = as<MultiParagraph>(text);
    const bool crLf = rich && rich->plainText().find("\r\n") != std::string::npos;
    if (textLength(text) <= longestFieldText && !crLf) return text;
    if (const auto* plain = as<StringValue>(text)) return makeRef<StringValue>(plain->text.substr(0, longestFieldText));
    return makeMPForDatabase(withFieldLineBreaks(rich->plainText()).substr(0, longestFieldText));
}

/// Whether the field's format shows a date, which a time of day alone lacks.
bool showsDate(const Restriction* restriction) {
    using enum DateTimeRestrictType;
    const auto* dates = as<DateTimeRestrict>(restriction);
    return dates && dates->format() != time12 && dates->format() != time24 && dates->format() != internationalTime;
}

/// The value as the kind that the field takes, where it can be had.
Ref<Value> adapted(const FORMFIELD& field, Value* whole) {
    Ref<Value> fitted = cutToFit(whole);
    Value* fetched = fitted.get();
    const Restriction* restriction = field.restriction.get();
    // A date column may hold a time of day alone, of which a field that shows dates shows nothing.
    if (const auto* time = as<DateTimeValue>(fetched); time && !time->parts.hasDate() && showsDate(restriction)) {
        return nullptr;
    }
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
    return fitted;
}

/// Null when the field refuses it.
Ref<Value> accepted(const FORMFIELD& field, Value* fetched) {
    const Verdict verdict = Restriction::verifyValue(field.restriction.get(), adapted(field, fetched).get());
    return verdict.ok() ? verdict.value : nullptr;
}

}  // namespace

size_t textLength(const Value* value) {
    if (const auto* plain = as<StringValue>(value)) return plain->text.size();
    if (const auto* rich = as<MultiParagraph>(value)) return static_cast<size_t>(rich->endOffset());
    return 0;
}

void setFromDatabase(FORMFIELD& field, Value* fetched) {
    const bool taken = static_cast<bool>(accepted(field, fetched));
    // What an earlier record has left must not pass for this one's.
    if (field.VALUEP() && !taken) field.CLEARVALUE();
    if (const Ref<Value> value = adapted(field, fetched)) field.VERIFYANDSETVALUE(value);
    if (taken && textLength(fetched) > longestFieldText) {
        ERRORMESSAGESTRING(
            fillIn(LOADRCSTRING(Msg::fieldHoldsPart), nameInMessages(field), longestFieldText, textLength(fetched)));
    }
}

bool showsFetchedValue(const FORMFIELD& field, const Value* held, Value* fetched) {
    // A record that no field has shown holds all that was read.
    if (held && Value::Eql(held, fetched)) return true;
    return field.PRINTVALUE(held)->plainText() == shownText(field, fetched);
}

std::string shownText(const FORMFIELD& field, Value* fetched) {
    return field.PRINTVALUE(accepted(field, fetched).get())->plainText();
}

std::string nameInMessages(const FORMFIELD& field) {
    const std::optional<std::string> title = field.GETDISPLAYNAME();
    if (title && !title->empty()) return *title;
    return field.getScriptName().value_or(std::string(LOADRCSTRING(Msg::field)));
}

}  // namespace vireo
