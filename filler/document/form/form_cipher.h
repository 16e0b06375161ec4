#pragma once

// The arithmetic of protected form files. It is part of the file format, and it keeps out casual readers only: the
// key stands in the file's header.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace vireo {

using PasswordKey = std::array<uint8_t, 16>;
using FileDigest = std::array<uint8_t, 128>;

/// The data pass through the cipher in pieces of this size. Only a shorter piece comes out changed.
constexpr size_t cipherPieceSize = 32768;

/// The bytes that fill the key of a password shorter than 16 characters.
const PasswordKey& GET_PWPAD();

/// Derives the key from a password's first 16 characters and answers their checksum. An empty password has no key: it
/// answers 0 and clears the key's first byte, which is never 0 in a real key.
uint16_t PASSWORDKEYCALC(std::string_view password, PasswordKey& key, uint16_t* checkWord = nullptr);

/// Enciphers or deciphers everything that follows the key in a file, in place.
void PASSWORDENCODE(const PasswordKey& key, std::span<char> data);
void PASSWORDDECODE(const PasswordKey& key, std::span<char> data);

/// Byte i is the sum of all bytes whose position leaves the remainder i when divided by 128.
FileDigest COMPUTEDIGEST(std::string_view bytes);

/// Whether the bytes end with the digest of all that comes before it.
bool VERIFYDIGEST(std::string_view bytes);

}  // namespace vireo
