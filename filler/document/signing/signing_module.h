#pragma once

// The only place where forms meet the signing layer. It makes and checks signature blocks, whose bytes
// docs/file-format.md gives. The signed data stay in memory.

#include <optional>
#include <string>
#include <string_view>

#include "platform/signing/seal.h"

namespace vireo {

using SignatureStatus = platform::seal::Status;

/// The user's ID for one act of signing. The key is forgotten with the object.
class Signer {
public:
    /// From the ID file that the settings name.
    Signer();
    explicit Signer(const platform::Path& idFile) : identity(idFile) {}

    /// None when there is no usable ID file.
    std::optional<std::string> GETUSERNAME() const;
    bool _ISQUORINPASSWORDNEEDED() const { return identity.locked(); }
    /// The right password makes the key usable.
    bool CHECKPASSWORD(std::string_view password);

    /// Makes the block that signs the data. `signerText` receives what the signature field is to show.
    SignatureStatus SIGNMEMORYBLOCK(std::string_view data, std::string& block, std::string& signerText) const;

private:
    platform::seal::Identity identity;
};

struct Verification {
    SignatureStatus status = SignatureStatus::ok;
    /// Says so when nobody trusted vouches for the name.
    std::string signer;

    bool good() const { return status == SignatureStatus::ok; }
};

/// Checks that a block signs just these data. Needs no ID file and asks nothing.
Verification VERIFYSIGNATURE(std::string_view block, std::string_view data);

std::string_view LOADSIGNATUREERROR(SignatureStatus status);

}  // namespace vireo
