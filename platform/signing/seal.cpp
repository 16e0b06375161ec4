/*
 * Forwards signing and checking to the crypto module and supplies an answer for each call when
 * that module is absent. An Identity holds one opened ID file from construction to destruction,
 * and its methods pass that handle to the module's functions. The fallbacks all refuse: nothing
 * verifies, unlocks or signs without the module.
 */
#include "platform/signing/seal.h"

#include "platform/signing/crypto_module.h"
#include "platform/system/library.h"

namespace platform::seal {

const CryptoModule* cryptoModule() {
    static const CryptoModule* const module = Library::moduleTable<CryptoModule>("vireocrypto", cryptoModuleEntry);
    return module;
}

std::string_view errorText(Status status) {
    // There is no default case, so a compiler can warn when a new status has no sentence here.
    switch (status) {
    case Status::ok: break;
    case Status::noIdFile: return "The ID file cannot be found";
    case Status::badIdFile: return "The ID file holds no key and certificate";
    case Status::wrongPassword: return "The password does not open the ID file";
    case Status::cannotSign: return "The key of the ID file cannot sign";
    case Status::badCredential: return "The signer's certificate is damaged";
    case Status::badBlock: return "The signature is damaged";
    case Status::badSignature: return "The signature was not made by its signer";
    case Status::dataChanged: return "The signed values have changed";
    }
    return "No error";
}

// Without the module nothing can be signed or checked, and no digest matches a stored one.

std::string digest(std::string_view data) {
    return cryptoModule() ? cryptoModule()->digest(data) : std::string();
}

struct Identity::Contents {
    // openIdFile never returns null, so a null handle means just one thing: no module. The methods
    // below therefore test the handle alone before they use the table.
    explicit Contents(const Path& idFile) : opened(cryptoModule() ? cryptoModule()->openIdFile(idFile) : nullptr) {}
    ~Contents() {
        if (opened) cryptoModule()->closeIdFile(opened);
    }

    OpenedIdFile* const opened;
};

// A file that cannot be read does not show here; callers learn of it from status().
Identity::Identity(const Path& idFile) : contents(std::make_unique<Contents>(idFile)) {}

// Defined here because unique_ptr needs the complete Contents to delete it, and the header only
// declares that type.
Identity::~Identity() = default;

Status Identity::status() const {
    return contents->opened ? cryptoModule()->status(*contents->opened) : Status::cannotSign;
}

std::string Identity::signerName() const {
    return contents->opened ? cryptoModule()->signerName(*contents->opened) : std::string();
}

bool Identity::locked() const {
    // Reports locked without the module, which agrees with the empty credential() below.
    return !contents->opened || cryptoModule()->locked(*contents->opened);
}

Status Identity::unlock(std::string_view password) {
    return contents->opened ? cryptoModule()->unlock(*contents->opened, password) : Status::cannotSign;
}

std::string Identity::credential() const {
    return contents->opened ? cryptoModule()->credential(*contents->opened) : std::string();
}

Status Identity::sign(std::string_view digest, std::string& signature) const {
    // Without the module, `signature` is left as it was.
    return contents->opened ? cryptoModule()->sign(*contents->opened, digest, signature) : Status::cannotSign;
}

Status verify(std::string_view credential, std::string_view digest, std::string_view signature) {
    return cryptoModule() ? cryptoModule()->verify(credential, digest, signature) : Status::badSignature;
}

std::string certifiedName(std::string_view credential, const Path& trustedFolder) {
    // Without the module the result is empty, the same as for a damaged credential.
    return cryptoModule() ? cryptoModule()->certifiedName(credential, trustedFolder) : std::string();
}

}  // namespace platform::seal
