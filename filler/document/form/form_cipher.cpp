/*
 * Turns a password into a 16-byte key, runs file data through a cipher with it, and computes and
 * checks a 128-byte digest. Encoding and decoding share one loop. The results are stored in files,
 * so changing any step here would make existing ones unreadable.
 */
#include "filler/document/form/form_cipher.h"

#include <algorithm>
#include <cstring>

namespace vireo {
namespace {

// Keeps an index within 0 to 15, the positions of a `PasswordKey`.
constexpr size_t keyMask = 0x0F;

/// CRC-16/CCITT-FALSE.
uint16_t checksum(std::string_view text) {
    constexpr uint16_t polynomial = 0x1021;
    // "123456789" gives 0x29B1; an empty text gives 0xFFFF.
    uint16_t crc = 0xFFFF;
    for (const char c : text) {
        crc ^= static_cast<uint16_t>(static_cast<uint8_t>(c) << 8);
        for (int bit = 0; bit < 8; ++bit) crc = static_cast<uint16_t>(crc << 1) ^ ((crc & 0x8000) ? polynomial : 0);
    }
    return crc;
}

enum class Direction { encode, decode };

void runCipher(const PasswordKey& key, std::span<char> data, Direction direction) {
    // Of 40000 bytes the last 7232 are changed; of exactly 32768, none.
    const std::span<char> lastPiece = data.last(data.size() % cipherPieceSize);
    size_t index = 0;
    uint8_t step = key[13] & keyMask;
    // The length takes part, so data must be deciphered at the length at which they were
    // enciphered.
    auto accumulator = static_cast<uint8_t>(lastPiece.size());
    for (char& byte : lastPiece) {
        const auto before = static_cast<uint8_t>(byte);
        const uint8_t after = before ^ key[index];
        byte = static_cast<char>(after);
        // Both directions take the enciphered byte here, and so walk through the key in the same
        // order.
        index = ((direction == Direction::encode ? after : before) + accumulator) & keyMask;
        accumulator += step++;
    }
}

}  // namespace

const PasswordKey& GET_PWPAD() {
    // Changing a byte would lock users out of every form that has a short password.
    static constexpr PasswordKey pad = {0x9D, 0x41, 0xE7, 0x2C, 0xB8, 0x56, 0x0F, 0xC3,
                                        0x7A, 0xF4, 0x18, 0xAE, 0x63, 0xD9, 0x85, 0x3B};
    return pad;
}

uint16_t PASSWORDKEYCALC(std::string_view password, PasswordKey& key, uint16_t* checkWord) {
    key[0] = 0;
    if (password.empty()) return 0;

    password = password.substr(0, key.size());
    std::copy(password.begin(), password.end(), key.begin());
    std::copy_n(GET_PWPAD().begin(), key.size() - password.size(), key.begin() + password.size());

    const uint16_t crc = checksum(password);
    // Even positions take the low byte, odd ones the high byte: with 0x29B1, key[0] is combined
    // with 0xB1 and key[1] with 0x29.
    for (size_t i = 0; i < key.size(); ++i) key[i] ^= static_cast<uint8_t>(i % 2 ? crc >> 8 : crc);
    // Zero here means that there is no key.
    if (key[0] == 0) key[0] = 1;
    if (checkWord) *checkWord = static_cast<uint16_t>(crc ^ (key[7] << 8 | key[13]));
    return crc;
}

void PASSWORDENCODE(const PasswordKey& key, std::span<char> data) {
    runCipher(key, data, Direction::encode);
}

void PASSWORDDECODE(const PasswordKey& key, std::span<char> data) {
    runCipher(key, data, Direction::decode);
}

FileDigest COMPUTEDIGEST(std::string_view bytes) {
    FileDigest digest{};
    for (size_t i = 0; i < bytes.size(); ++i) digest[i % digest.size()] += static_cast<uint8_t>(bytes[i]);
    return digest;
}

bool VERIFYDIGEST(std::string_view bytes) {
    // Without this the unsigned subtraction below would wrap around.
    if (bytes.size() < sizeof(FileDigest)) return false;
    const size_t covered = bytes.size() - sizeof(FileDigest);
    return std::memcmp(COMPUTEDIGEST(bytes.substr(0, covered)).data(), bytes.data() + covered, sizeof(FileDigest)) == 0;
}

}  // namespace vireo
