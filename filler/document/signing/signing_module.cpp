/*
 * Makes signature blocks and checks them. Signing takes a digest of the data, has the user's
 * identity sign it, and packs credential, digest and signature into one string. Verification
 * unpacks that string, checks the signature over the digest and then compares the digest with one
 * of the present data. The two functions must agree on the layout byte by byte.
 */
#include "filler/document/signing/signing_module.h"

#include "fcore/object/file/file.h"
#include "filler/document/host/application.h"
#include "platform/system/code_page.h"
#include "platform/system/folders.h"

namespace vireo {
namespace {

namespace seal = platform::seal;

constexpr size_t reservedSize = 10;
// The reserved bytes and the three lengths make 16. The 4 bytes of the leading total are not
// counted: parts of 300, 32 and 64 bytes give a total of 412 in a block of 416 bytes.
constexpr size_t blockHeaderSize = reservedSize + 3 * sizeof(uint16_t);

std::string signerOf(std::string_view credential) {
    return platform::fromUtf8(seal::certifiedName(credential, platform::settingsFolder() / "trusted"));
}

}  // namespace

Signer::Signer() : Signer(GETQUORINIDFILE()) {}

std::optional<std::string> Signer::GETUSERNAME() const {
    if (identity.status() != SignatureStatus::ok) return std::nullopt;
    return platform::fromUtf8(identity.signerName());
}

bool Signer::CHECKPASSWORD(std::string_view password) {
    return identity.unlock(platform::toUtf8(password)) != SignatureStatus::wrongPassword;
}

SignatureStatus Signer::SIGNMEMORYBLOCK(std::string_view data, std::string& block, std::string& signerText) const {
    const std::string digest = seal::digest(data);
    std::string signature;
    if (const SignatureStatus status = identity.sign(digest, signature); status != SignatureStatus::ok) return status;
    const std::string credential = identity.credential();

    File file;
    file.write<uint32_t>(blockHeaderSize + credential.size() + digest.size() + signature.size());
    file.writeBytes(std::string(reservedSize, '\0'));
    // The lengths stand in another order than the parts they measure. The size check below also
    // ensures that none of them was cut to 16 bits, since each part is smaller than the whole
    // block.
    file.write<uint16_t>(digest.size());
    file.write<uint16_t>(signature.size());
    file.write<uint16_t>(credential.size());
    file.writeBytes(credential + digest + signature);
    // A form file gives the block a 16-bit length.
    if (file.failed() || file.getLength() > UINT16_MAX) return SignatureStatus::cannotSign;

    // Both results are written on success alone, so a failure leaves the caller's strings as they
    // were.
    block = file.contents();
    signerText = signerOf(credential);
    return SignatureStatus::ok;
}

Verification VERIFYSIGNATURE(std::string_view block, std::string_view data) {
    File file{std::string(block)};
    const File::Extent body(file, file.read<uint32_t>());
    file.skip(reservedSize);
    const size_t digestLength = file.read<uint16_t>();
    const size_t signatureLength = file.read<uint16_t>();
    const std::string_view credential = file.readBytes(file.read<uint16_t>());
    const std::string_view digest = file.readBytes(digestLength);
    const std::string_view signature = file.readBytes(signatureLength);
    // One check after the reads covers them all, so a block that is too short is reported before
    // its parts are used.
    if (file.failed()) return {SignatureStatus::badBlock};

    const SignatureStatus status = seal::verify(credential, digest, signature);
    if (status != SignatureStatus::ok) return {status};
    // The signature vouches for the digest in the block and not for the data, so the digest must
    // also match the data at hand. A bad signature is reported ahead of changed data.
    if (digest != seal::digest(data)) return {SignatureStatus::dataChanged};
    return {status, signerOf(credential)};
}

std::string_view LOADSIGNATUREERROR(SignatureStatus status) {
    return seal::errorText(status);
}

}  // namespace vireo
