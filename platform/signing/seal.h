#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/system/path.h"

/// Electronic signatures. Binary data travel in strings; names and passwords are UTF-8.
namespace platform::seal {

enum class Status {
    ok,
    noIdFile,
    badIdFile,
    wrongPassword,
    cannotSign,
    badCredential,
    badBlock,
    badSignature,
    dataChanged,
};

/// A sentence that explains the status to the user.
std::string_view errorText(Status status);

constexpr size_t digestSize = 16;

/// The first `digestSize` bytes of the data's SHA-256.
std::string digest(std::string_view data);

/// A signer's ID file: PKCS#12 with a private key and its certificate. The key stays sealed until `unlock` succeeds,
/// and is forgotten with the object.
class Identity {
public:
    explicit Identity(const Path& idFile);
    ~Identity();

    /// Whether the file could be read as an ID file.
    Status status() const;

    /// The name in the certificate; the file's name while the certificate is sealed.
    std::string signerName() const;

    /// False once the key is at hand, which for a file without a password is at once.
    bool locked() const;
    Status unlock(std::string_view password);

    /// The certificate in DER form, followed by the others of the ID file. Empty while locked.
    std::string credential() const;

    Status sign(std::string_view digest, std::string& signature) const;

private:
    struct Contents;
    std::unique_ptr<Contents> contents;
};

/// Checks that the owner of the credential made the signature over the digest. Needs no key and asks nothing.
Status verify(std::string_view credential, std::string_view digest, std::string_view signature);

/// The credential's common name, followed by " (not certified)" unless it chains to a certificate that the system
/// trusts or that lies in `trustedFolder`. Empty for a damaged credential.
std::string certifiedName(std::string_view credential, const Path& trustedFolder);

}  // namespace platform::seal
