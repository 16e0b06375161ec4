#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fcore/object/core/object.h"
#include "filler/document/form/type_ids.h"
#include "filler/document/signing/signing_module.h"

namespace vireo {

class Form;
class FORMFIELD;
class SIGNATURERESTRICT;

/// One signature of a filled form.
class FIELDSIGNATURE : public Object {
public:
    VIREO_OBJECT(type::fieldSignature);

    FIELDSIGNATURE() = default;
    FIELDSIGNATURE(uint16_t fieldId, std::string block) : fieldId(fieldId), signatureBytes(std::move(block)) {}

    /// The restriction of the signature field that made it; null when the form has no such signature field.
    const SIGNATURERESTRICT* terms(const Form& form) const;
    std::vector<FORMFIELD*> coveredFields(const Form& form) const;
    /// The signature field that made it, if it covers the field with that id; else null. It never covers itself.
    FORMFIELD* SIGNATUREPROTECTEDFIELDP(const Form& form, uint16_t coveredId) const;
    /// Has the controls of the covered fields follow whether they are locked now.
    void INFORMFIELDSOFSIGNATURE(const Form& form) const;

    /// Checks the block, and that the covered fields still have the values that were signed.
    Verification VERIFYSIGNATURE(const Form& form) const;
    /// What the user is told of a signature that has verified.
    std::string verifiedText(const Form& form, const Verification& verification) const;

    void newwrite(File& file, uddword flags) const override;
    bool readAttrib(File& file, Tag tag) override;

    /// The signature field that made it.
    uint16_t fieldId = 0;
    /// The block that the signing module made.
    std::string signatureBytes;
};

}  // namespace vireo
