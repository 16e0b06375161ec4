// What a field has to do with signatures: making one, and being covered by one.

#include <algorithm>

#include "fcore/object/core/scoped.h"
#include "fcore/object/file/file.h"
#include "fcore/object/settings/international.h"
#include "fcore/object/strings/text.h"
#include "filler/document/fields/form_field.h"
#include "filler/document/fields/input_field.h"
#include "filler/document/form/form.h"
#include "filler/document/host/messages.h"
#include "filler/document/signing/field_signature.h"
#include "filler/document/signing/signature_dialogs.h"
#include "filler/document/signing/signature_restrict.h"
#include "filler/document/tables/table_field.h"
#include "filler/document/tables/table_parts.h"

namespace vireo {
namespace {

/// Fixes the bytes under which a value is signed and, from then on, saved.
void keepValueBytes(FORMFIELD& field) {
    // Bytes that are already kept stay as they are, so a second signature over the same field
    // signs the same bytes as the first. A field without a value keeps none.
    if (!field.VALUEP() || !field.keptValueBytes.empty()) return;
    File record;
    Restriction::newwriteValues(field.restriction.get(), field.value.get(), record);
    field.keptValueBytes = record.contents();
}

const TABLEFIELD* modelCellOf(const FORMFIELD& field) {
    const auto* cell = as<TABLEFIELD>(&field);
    return cell ? cell->modelCell() : nullptr;
}

/// The id under which a template lists the field among the covered ones. An added cell is covered like its model.
uint16_t listedId(const FORMFIELD& field) {
    const TABLEFIELD* model = modelCellOf(field);
    return model ? model->fieldId : field.fieldId;
}

/// An added cell's id does not fix its place, so the place is signed too. Empty ones count for nothing, because a
/// table may gain rows after it was signed.
void writeAddedCell(File& data, const TABLEFIELD& cell) {
    // Writes the model's id, the distance from the model's row and then the value. A cell in row 4
    // whose model is in row 2 is written with distance 2.
    if (!cell.VALUEP()) return;
    data.write<uint16_t>(listedId(cell));
    data.write<uint16_t>(cell.row->index - cell.modelCell()->row->index);
    cell.newwriteValues(data);
}

}  // namespace

bool FORMFIELD::SIGNATUREFIELDP() const {
    return typep(restriction.get(), type::signatureRestrict);
}

// Looks through the form's signatures for those that cover this field. A lock is returned at once,
// as nothing is stricter; an invalidating one is remembered while the search goes on for a lock.
// Any other action number counts for nothing. The result is empty when the field has no form or no
// such signature covers it.
std::optional<SIGNATUREACTION> FORMFIELD::SIGNATUREPROTECTEDFIELDP() const {
    const Form* form = GETFORM();
    if (!form) return std::nullopt;
    std::optional<SIGNATUREACTION> strictest;
    for (const Owned<FIELDSIGNATURE>& signature : form->signatures) {
        if (!signature->SIGNATUREPROTECTEDFIELDP(*form, listedId(*this))) continue;
        // terms is not null here, since the signature has just found the field covered by them.
        const SIGNATUREACTION action = signature->terms(*form)->action();
        if (action == SIGNATUREACTION::lock) return action;
        if (action == SIGNATUREACTION::invalidate) strictest = action;
    }
    return strictest;
}

bool FORMFIELD::signedSignatureFieldP() const {
    const Form* form = SIGNATUREFIELDP() ? GETFORM() : nullptr;
    return form && std::any_of(form->signatures.begin(), form->signatures.end(),
                               [&](const Owned<FIELDSIGNATURE>& signature) { return signature->fieldId == fieldId; });
}

bool FORMFIELD::EDITABLEFIELDP() const {
    // An empty result differs from lock, so an uncovered field stays editable. So does one whose
    // change merely takes the signature off.
    return enabled && visibility && SIGNATUREPROTECTEDFIELDP() != SIGNATUREACTION::lock;
}

void FORMFIELD::SIGNALSIGNEDFIELD() {
    // A field without such a control has nothing to bring up to date.
    if (INPUTFIELD* list = GETLISTBOX()) list->updateControlState();
}

void FORMFIELD::INVALIDATESIGNATURES() {
    // Each invalidation may take further signatures off, so the search starts anew.
    for (const FieldWatch alive(*this); alive;) {
        const Form* form = GETFORM();
        if (!form) return;
        const auto found = std::find_if(form->signatures.begin(), form->signatures.end(), [&](auto& signature) {
            // Takes both the signatures that this field made and those that cover it. Coverage is
            // asked by the listed id, so an added table cell finds the signatures of its model.
            return signature->fieldId == fieldId || signature->SIGNATUREPROTECTEDFIELDP(*form, listedId(*this));
        });
        if (found == form->signatures.end()) return;
        FORMFIELD* signatureField = form->GETFIELD((*found)->fieldId);
        (signatureField ? signatureField : this)->INVALIDATESIGNATURE(**found);
    }
}

// Runs on the signature field. The signature must be in the form's list, and its reference is dead
// after the erase.
void FORMFIELD::INVALIDATESIGNATURE(FIELDSIGNATURE& signature) {
    Form& form = *GETFORM();
    // Collected before the erase, which destroys the signature that knows the fields.
    const std::vector<FORMFIELD*> covered = signature.coveredFields(form);
    std::erase_if(form.signatures, [&](auto& each) { return each.get() == &signature; });
    // Comes after the erase, so that the controls see the fields as they are without this
    // signature.
    for (FORMFIELD* field : covered) field->SIGNALSIGNEDFIELD();
    // Last, because clearing the value can set off changes elsewhere, and nothing of this field is
    // used after it.
    CLEARVALUE();
}

void FORMFIELD::runSignatureDialog() {
    const FieldWatch alive(*this);
    // Lives for this one call, so a key that the dialog unlocks does not outlast it.
    Signer signer;
    const SignatureChoice choice = SIGNATUREDLGPROC(*this, signer);
    // The dialog runs for as long as the user likes, and the field may be gone when it returns.
    if (!alive) return;
    if (choice == SignatureChoice::sign) HANDLESIGNFIELD(signer);
    if (choice == SignatureChoice::unsign) INVALIDATESIGNATURES();
}

void FORMFIELD::HANDLESIGNFIELD(Signer& signer) {
    const FieldWatch alive(*this);
    // Takes off the field's former signature, and those that cover it, before the new signer's
    // text changes its value. The field itself may go in the process, hence the check of alive
    // below.
    INVALIDATESIGNATURES();
    std::string signerText;
    Owned<FIELDSIGNATURE> signature = alive ? SIGNFIELD(signer, signerText) : nullptr;
    // When signing fails, the field stays without a signature; SIGNFIELD has told the user of a
    // failed status.
    if (!signature) return;

    Form& form = *GETFORM();
    form.ADDSIGNATURE(std::move(signature));
    form.signatures.front()->INFORMFIELDSOFSIGNATURE(form);
    // The flag is raised just while the signer's text is put in, and gets its former value back at
    // the end of the method.
    const Scoped showing(showingSigner, true);
    SETVALUE(makeRef<MultiParagraph>(signerText), nullptr, true);
}

Owned<FIELDSIGNATURE> FORMFIELD::SIGNFIELD(Signer& signer, std::string& text) {
    const auto* terms = as<SIGNATURERESTRICT>(restriction.get());
    if (!terms) return nullptr;
    // What is signed is the text that the file will hold, whoever saves it.
    Form& form = *GETFORM();
    {
        // The values are fixed under the form's recorded settings. This must happen before the
        // data are built below, so that verification later meets the same bytes.
        const ValueSettingsScope notation(&form.recordValueSettings());
        for (FORMFIELD* covered : terms->coveredFields(form)) keepValueBytes(*covered);
    }

    std::string block;
    const SignatureStatus status = signer.SIGNMEMORYBLOCK(CREATEDATAFILEFORSIGNATURE(), block, text);
    if (status == SignatureStatus::ok) return makeOwned<FIELDSIGNATURE>(fieldId, std::move(block));
    ERRORMESSAGESTRING(fillIn("Failed to Verify\n%s", LOADSIGNATUREERROR(status)));
    return nullptr;
}

// Builds the bytes that a signature stands for. Signing and verifying both call it, so a change to
// its order or markers makes existing signatures fail. A field with a value followed by an empty
// one gives the leading name, the first field's value and then "Null".
std::string FORMFIELD::CREATEDATAFILEFORSIGNATURE() const {
    const Form* form = GETFORM();
    const ValueSettingsScope notation(form && form->valueSettings ? &*form->valueSettings : nullptr);
    File data;
    data.writeBytes("VireoFormsSignature");
    if (const auto* terms = as<SIGNATURERESTRICT>(restriction.get())) {
        // A field with a signature restriction must belong to a form here, because the form is
        // used without a check.
        for (const FORMFIELD* covered : terms->coveredFields(*form)) {
            // Added cells are told apart first, as an empty one must leave no trace, while an
            // empty ordinary field leaves a marker.
            if (modelCellOf(*covered)) {
                writeAddedCell(data, static_cast<const TABLEFIELD&>(*covered));
            } else if (covered->VALUEP() && covered != this) {
                covered->newwriteValues(data);
            } else {
                data.writeBytes("Null");
            }
        }
    }
    return data.contents();
}

}  // namespace vireo
