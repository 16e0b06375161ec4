/*
 * Links a stored signature block to the form it belongs to. The signature keeps just the id of its
 * signature field, and looks up that field's restriction through the form each time it needs to
 * know what is covered. When the field or its restriction is gone, the signature covers nothing
 * and does not verify. Verification rebuilds the signed data from the form's present values and
 * hands them to the signing module with the block.
 */
#include "filler/document/signing/field_signature.h"

#include "fcore/object/file/file.h"
#include "filler/document/fields/form_field.h"
#include "filler/document/form/form.h"
#include "filler/document/host/messages.h"
#include "filler/document/signing/signature_restrict.h"

namespace vireo {
namespace {

namespace tag {
constexpr Tag fieldId = 1280;
constexpr Tag block = 1281;
}  // namespace tag

}  // namespace

const SIGNATURERESTRICT* FIELDSIGNATURE::terms(const Form& form) const {
    const FORMFIELD* field = form.GETFIELD(fieldId);
    return field ? as<SIGNATURERESTRICT>(field->restriction.get()) : nullptr;
}

FORMFIELD* FIELDSIGNATURE::SIGNATUREPROTECTEDFIELDP(const Form& form, uint16_t coveredId) const {
    const SIGNATURERESTRICT* restriction = terms(form);
    // A signature field may list itself, so its own id is ruled out before the list is asked.
    return restriction && coveredId != fieldId && restriction->covers(coveredId) ? form.GETFIELD(fieldId) : nullptr;
}

std::vector<FORMFIELD*> FIELDSIGNATURE::coveredFields(const Form& form) const {
    const SIGNATURERESTRICT* restriction = terms(form);
    return restriction ? restriction->coveredFields(form) : std::vector<FORMFIELD*>();
}

void FIELDSIGNATURE::INFORMFIELDSOFSIGNATURE(const Form& form) const {
    for (FORMFIELD* covered : coveredFields(form)) covered->SIGNALSIGNEDFIELD();
}

Verification FIELDSIGNATURE::VERIFYSIGNATURE(const Form& form) const {
    // A template that has lost the signature field no longer tells what was signed.
    if (!terms(form)) return {SignatureStatus::dataChanged};
    // GETFIELD cannot be null here, because terms found the same field. The qualifier is needed:
    // inside the class the plain name would find this method instead of the function that checks
    // blocks.
    return vireo::VERIFYSIGNATURE(signatureBytes, form.GETFIELD(fieldId)->CREATEDATAFILEFORSIGNATURE());
}

// The signature field must still be in the form, as it is after a good verification. It is named
// by its display name, else by its script name, else by nothing.
std::string FIELDSIGNATURE::verifiedText(const Form& form, const Verification& verification) const {
    const FORMFIELD& field = *form.GETFIELD(fieldId);
    const std::string what = field.GETDISPLAYNAME().value_or(field.getScriptName().value_or(""));
    return NEWRCSTRING(Msg::verifiedSignature, what, verification.signer);
}

void FIELDSIGNATURE::newwrite(File& file, uddword) const {
    file.writeNumberAttrib<uint16_t>(tag::fieldId, fieldId);
    file.writeStringAttrib(tag::block, signatureBytes);
}

bool FIELDSIGNATURE::readAttrib(File& file, Tag tag) {
    switch (tag) {
    case tag::fieldId: fieldId = file.read<uint16_t>(); return true;
    case tag::block: signatureBytes = file.readString(); return true;
    default: return false;
    }
}

void Form::ADDSIGNATURE(Owned<FIELDSIGNATURE> signature) {
    // The newest signature goes to the front. HANDLESIGNFIELD relies on this when it takes the
    // front one right after adding it.
    signatures.insert(signatures.begin(), std::move(signature));
}

void Form::VERIFYSIGNATURES() const {
    // Each signature gets a message of its own, the newest first, and a failed one does not stop
    // the rest.
    for (const Owned<FIELDSIGNATURE>& signature : signatures) {
        const Verification verification = signature->VERIFYSIGNATURE(*this);
        if (verification.good()) {
            ERRORMESSAGESTRING(signature->verifiedText(*this, verification));
        } else {
            ERRORMESSAGE(Msg::failedToVerify, true, LOADSIGNATUREERROR(verification.status));
        }
    }
}

}  // namespace vireo
