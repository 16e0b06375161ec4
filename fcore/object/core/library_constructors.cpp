#include "fcore/object/containers/collect.h"
#include "fcore/object/core/registry.h"
#include "fcore/object/restrictions/number_restrict.h"
#include "fcore/object/restrictions/text_restrictions.h"
#include "fcore/object/restrictions/time_restrictions.h"
#include "fcore/object/restrictions/yes_no_restrict.h"
#include "fcore/object/scripts/script.h"
#include "fcore/object/values/date_time_value.h"
#include "fcore/text/font/font_position.h"
#include "fcore/text/font/font_style.h"
#include "fcore/text/rich/multi_paragraph.h"

namespace vireo {
namespace {

constexpr Factory new_Font = construct<Font>;
constexpr Factory new_FontPosition = construct<FontPosition>;
constexpr Factory new_FontStyle = construct<FontStyle>;
constexpr Factory new_Collect = construct<Collect>;

template <class Kind>
void registerRestriction(TypeId oldId) {
    registerConstructor(construct<Kind>, Kind::classTypeId);
    registerConstructor(construct<Kind>, oldId);
}

/// Runs when the library is loaded.
[[gnu::constructor]] void LIBMAIN() {
    registerDLLConstructors();
}

}  // namespace

void registerDLLConstructors() {
    registerConstructor(new_Font, type::font);
    registerConstructor(new_FontPosition, type::fontPosition);
    registerConstructor(new_FontStyle, type::fontStyle);
    registerConstructor(new_Collect, type::collect);
}

void registerValueConstructors() {
    registerConstructor(construct<String>, type::string);
    registerConstructor(newNumber, type::number);
    registerConstructor(newDateTimeValue, type::dateTimeValue);
    registerConstructor(newTimeIntervalValue, type::timeIntervalValue);
    registerConstructor(construct<FontString>, type::fontString);
    registerConstructor(construct<Paragraph>, type::paragraph);
    registerConstructor(construct<MultiParagraph>, type::multiParagraph);
    registerConstructor(construct<Script>, type::script);
    registerRestriction<StringRestrict>(type::oldStringRestrict);
    registerRestriction<NumberRestrict>(type::oldNumberRestrict);
    registerRestriction<DateTimeRestrict>(type::oldDateTimeRestrict);
    registerRestriction<TimeIntervalRestrict>(type::oldTimeIntervalRestrict);
    registerRestriction<TemplateRestrict>(type::oldTemplateRestrict);
    registerRestriction<YesNoRestrict>(type::oldYesNoRestrict);
}

}  // namespace vireo
