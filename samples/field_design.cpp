#include "samples/field_design.h"

#include "fcore/object/restrictions/number_restrict.h"
#include "fcore/object/restrictions/text_restrictions.h"
#include "fcore/object/restrictions/time_restrictions.h"
#include "fcore/object/restrictions/yes_no_restrict.h"
#include "filler/document/signing/signature_restrict.h"

namespace vireo::samples {
namespace {

Field number(NumberRestrictType format, int places, std::optional<double> minimum, std::optional<double> maximum) {
    Field field = restricted([=] {
        Owned<NumberRestrict> restriction = makeOwned<NumberRestrict>(format);
        restriction->decimals = static_cast<int16_t>(places);
        if (minimum) restriction->minimum = makeRef<Number>(*minimum);
        if (maximum) restriction->maximum = makeRef<Number>(*maximum);
        return restriction;
    });
    return field.alignRight();
}

Field choice(Field::Kind kind, std::vector<std::string> choices) {
    Field field;
    field.kind = kind;
    field.choices = std::move(choices);
    return field;
}

}  // namespace

Field& Field::editable(int maximumLength) {
    makeRestriction = text(maximumLength).makeRestriction;
    return editable();
}

Field anyValue() {
    return {};
}

Field restricted(std::function<Owned<Restriction>()> makeRestriction) {
    Field field;
    field.makeRestriction = std::move(makeRestriction);
    return field;
}

Field text(std::optional<int> maximumLength) {
    return restricted([=] {
        Owned<StringRestrict> restriction = makeOwned<StringRestrict>();
        restriction->maximumLength = static_cast<int16_t>(maximumLength.value_or(StringRestrict::noLimit));
        return restriction;
    });
}

Field pattern(std::string pattern) {
    return restricted([pattern = std::move(pattern)] { return makeOwned<TemplateRestrict>(pattern); });
}

Field integer(std::optional<int> minimum, std::optional<int> maximum) {
    return number(NumberRestrictType::integer, 0, minimum, maximum);
}

Field decimal(int places, std::optional<double> minimum, std::optional<double> maximum) {
    return number(NumberRestrictType::decimal, places, minimum, maximum);
}

Field money(std::optional<double> minimum, std::optional<double> maximum) {
    return number(NumberRestrictType::internationalCurrency, 2, minimum, maximum);
}

Field date() {
    return restricted([] { return makeOwned<DateTimeRestrict>(DateTimeRestrictType::namedDate); });
}

Field yesNo() {
    return restricted([] { return makeOwned<YesNoRestrict>(); });
}

Field listBox(std::vector<std::string> choices) {
    return choice(Field::Kind::listBox, std::move(choices));
}

Field comboBox(std::vector<std::string> choices) {
    return choice(Field::Kind::comboBox, std::move(choices));
}

Field checkBoxes(std::vector<std::string> choices) {
    return choice(Field::Kind::checkBoxes, std::move(choices));
}

Field radioButtons(std::vector<std::string> choices) {
    return choice(Field::Kind::radioButtons, std::move(choices));
}

Field signature(std::vector<std::string> signedFields, SIGNATUREACTION action) {
    Field field = restricted([=] { return makeOwned<SIGNATURERESTRICT>(action); });
    field.signedFields = std::move(signedFields);
    return field;
}

}  // namespace vireo::samples
