#pragma once

namespace vireo {

class Form;
class FORMFIELD;
class Signer;

enum class SignatureChoice { cancel = 0, sign = 1, unsign = 2 };

/// Asks whether to sign a signature field or to take its signature off. After `sign` the signer's key is usable.
SignatureChoice SIGNATUREDLGPROC(const FORMFIELD& field, Signer& signer);

/// Lists those of the form's signatures that verify.
void VERIFIEDLISTDLGPROC(const Form& form);

}  // namespace vireo
