#pragma once

#include <cstdint>

#include "fcore/object/restrictions/restriction.h"

namespace vireo {

enum class YesNoFormat : uint8_t { yesNo, oneZero, onOff };

/// Yes or no. The words of every format are accepted, and those of one are shown.
class YesNoRestrict : public Restriction {
public:
    VIREO_OBJECT(type::yesNoRestrict);

    explicit YesNoRestrict(YesNoFormat format = YesNoFormat::yesNo) : Restriction(format) {}

    Verdict parse(MultiParagraph& text, TextSource source) const override;
    Ref<MultiParagraph> printObject(const Value* value) const override;
    Verdict verifyValueVirtual(Value* value) const override;

    Owned<Object> copyObject() const override;
};

}  // namespace vireo
