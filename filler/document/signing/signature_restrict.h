#pragma once

#include <cstdint>
#include <vector>

#include "fcore/object/restrictions/restriction.h"
#include "filler/document/form/type_ids.h"
#include "filler/document/signing/signature_action.h"

namespace vireo {

class Form;
class FORMFIELD;

/// Makes a field a signature field, and names the fields that its signature covers. It accepts any value.
class SIGNATURERESTRICT : public Restriction {
public:
    VIREO_OBJECT(type::signatureRestrict);

    explicit SIGNATURERESTRICT(SIGNATUREACTION action = SIGNATUREACTION::lock) : Restriction(action) {}

    SIGNATUREACTION action() const { return static_cast<SIGNATUREACTION>(setting); }
    bool covers(uint16_t fieldId) const;
    /// Those of the listed fields that the form has. A table cell brings the cells that were added below it.
    std::vector<FORMFIELD*> coveredFields(const Form& form) const;

    Verdict parse(MultiParagraph& text, TextSource source) const override;
    Ref<MultiParagraph> printObject(const Value* value) const override;
    Verdict verifyValueVirtual(Value* value) const override;

    Owned<Object> copyObject() const override;
    void newwrite(File& file, uddword flags) const override;
    bool readAttrib(File& file, Tag tag) override;

    /// In the order in which their values are signed.
    std::vector<uint16_t> coveredFieldIds;
};

}  // namespace vireo
