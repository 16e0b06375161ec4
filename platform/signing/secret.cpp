/*
 * Turns a secret into printable text and back with a key kept in the settings folder. Sealing
 * makes the key if its file does not exist, encrypts under a fresh nonce and writes marker, nonce,
 * tag and ciphertext as one string. Opening takes that string apart by the same fixed sizes and
 * lets the cipher check the tag. Failures on either way give nothing.
 */
#include "platform/signing/secret.h"

#include <charconv>
#include <cstdlib>
#include <memory>

#include <unistd.h>

#include "platform/signing/crypto_module.h"
#include "platform/system/descriptor.h"
#include "platform/system/files.h"
#include "platform/system/folders.h"

namespace platform {
namespace {

constexpr std::string_view marker = "{sealed}";
constexpr size_t keySize = 32;
constexpr size_t nonceSize = 12;
constexpr size_t tagSize = 16;

std::string toHex(std::string_view bytes) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    // The byte is unsigned so that values from 0x80 up give valid indexes: 0xA7 becomes "a7".
    for (const unsigned char byte : bytes) text += {digits[byte >> 4], digits[byte & 0xF]};
    return text;
}

/// Ends at the first pair that is no number.
std::string fromHex(std::string_view text) {
    std::string bytes;
    for (unsigned char byte = 0; text.size() >= 2; text.remove_prefix(2)) {
        // Both characters must be used up: for "4g" the parse stops after the 4, and the loop
        // ends.
        if (std::from_chars(text.data(), text.data() + 2, byte, 16).ptr != text.data() + 2) break;
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

std::optional<std::string> randomBytes(size_t count) {
    std::string bytes(count, '\0');
    if (!seal::cryptoModule() || !seal::cryptoModule()->fillRandom(bytes)) return std::nullopt;
    return bytes;
}

Path keyFile() {
    return settingsFolder() / "secrets.key";
}

std::optional<std::string> readKey() {
    std::optional<std::string> key = readFile(keyFile());
    // A key file of another length counts as no key. sealSecret() does not replace it, since it
    // only looks whether the file exists.
    return key && key->size() == keySize ? key : std::nullopt;
}

/// The key gets its name only when it is complete, and never replaces one that another program has just made.
void makeKey() {
    const std::optional<std::string> key = randomBytes(keySize);
    std::string draft = keyFile().native() + ".XXXXXX";
    // mkstemp opens the draft for its owner alone, and the link below names the same file, so the
    // key keeps those permissions.
    const Descriptor file(key ? mkstemp(draft.data()) : -1);
    if (!file) return;
    if (write(file.get(), key->data(), keySize) == keySize && fsync(file.get()) == 0) {
        // Unlike rename, link fails when the name is taken, so the first key stays. The result can
        // be ignored because sealSecret() reads back whichever key is there.
        [[maybe_unused]] const int linked = link(draft.c_str(), keyFile().c_str());
    }
    unlink(draft.c_str());
}

enum class Direction { open, seal };

/// Sealing fills `tag`, and opening checks it.
std::optional<std::string> runCipher(Direction direction, std::string_view key, std::string_view nonce,
                                     std::string_view purpose, std::string_view input, std::string& tag) {
    if (!seal::cryptoModule()) return std::nullopt;
    return seal::cryptoModule()->runCipher(direction == Direction::seal, key, nonce, purpose, input, tag);
}

}  // namespace

std::optional<std::string> sealSecret(std::string_view secret, std::string_view purpose) {
    if (!exists(keyFile())) makeKey();
    const std::optional<std::string> key = readKey();
    // Each call draws a new nonce, as GCM must never use one twice under the same key.
    const std::optional<std::string> nonce = randomBytes(nonceSize);
    if (!key || !nonce) return std::nullopt;

    std::string tag(tagSize, '\0');
    const std::optional<std::string> hidden = runCipher(Direction::seal, *key, *nonce, purpose, secret, tag);
    if (!hidden) return std::nullopt;
    // A secret of 5 bytes gives 12 + 16 + 5 = 33 bytes, so 66 hex digits after the 8 characters of
    // the marker.
    return std::string(marker) + toHex(*nonce + tag + *hidden);
}

bool isSealedSecret(std::string_view text) {
    return text.starts_with(marker);
}

std::optional<std::string> openSecret(std::string_view sealed, std::string_view purpose) {
    if (!isSealedSecret(sealed)) return std::nullopt;
    const std::optional<std::string> key = readKey();
    const std::string bytes = fromHex(sealed.substr(marker.size()));
    // At least 28 bytes are needed, or the substr calls below could throw; exactly 28 is a sealed
    // empty secret.
    if (!key || bytes.size() < nonceSize + tagSize) return std::nullopt;

    std::string tag = bytes.substr(nonceSize, tagSize);
    return runCipher(Direction::open, *key, bytes.substr(0, nonceSize), purpose, bytes.substr(nonceSize + tagSize),
                     tag);
}

}  // namespace platform
