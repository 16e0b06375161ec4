/*
 * Checks the password key, the cipher and the file digest against fixed values and by round trips.
 * The key from PASSWORDKEYCALC drives both PASSWORDENCODE and PASSWORDDECODE, which change the
 * data in place; the digest needs no key.
 */
#include "filler/document/form/form_cipher.h"

#include <gtest/gtest.h>

#include "tests/support/hex.h"

namespace vireo {
namespace {

PasswordKey keyOf(std::string_view password) {
    PasswordKey key{};
    PASSWORDKEYCALC(password, key);
    return key;
}

TEST(FormCipher, KeyComesFromTheFirstSixteenCharacters) {
    const PasswordKey key = keyOf("0123456789ABCDEF");
    EXPECT_EQ(test::toHex(std::string(key.begin(), key.end())), "2F 1D 2D 1F 2B 19 29 1B 27 15 5E 6E 5C 68 5A 6A");
    EXPECT_EQ(keyOf("0123456789ABCDEF and more"), key);

    PasswordKey digits{};
    EXPECT_EQ(PASSWORDKEYCALC("123456789", digits), 0x29B1);
    // Of these eight bytes only the first has a password character behind it; the rest are filled
    // in all the same.
    EXPECT_EQ(test::toHex(std::string(digits.begin() + 8, digits.end())), "88 B4 F0 CE 9D 91 E7 26");
}

TEST(FormCipher, EachCipherByteChoosesTheNextKeyByte) {
    // By hand: the accumulator runs 3, 11, 20, so the key bytes used are 0, 2 and 8.
    std::string data(3, '\0');
    // Zeros let the key show through: 2F, 2D and 27 are its bytes 0, 2 and 8.
    PASSWORDENCODE(keyOf("0123456789ABCDEF"), data);
    EXPECT_EQ(test::toHex(data), "2F 2D 27");
}

TEST(FormCipher, OnlyALastShorterPieceChanges) {
    const PasswordKey key = keyOf("secret");
    for (const size_t length : {size_t{1}, cipherPieceSize - 1, cipherPieceSize, size_t{70000}}) {
        const std::string plain(length, 'x');
        const size_t whole = length - length % cipherPieceSize;
        std::string data = plain;
        PASSWORDENCODE(key, data);
        EXPECT_EQ(data.compare(0, whole, plain, 0, whole), 0) << length;
        // The data stays unchanged exactly when the length is a multiple of the piece size.
        EXPECT_EQ(data == plain, whole == length) << length;
        PASSWORDDECODE(key, data);
        EXPECT_TRUE(data == plain) << length;
    }
}

TEST(FormCipher, DigestSumsEveryHundredAndTwentyEighthByte) {
    std::string bytes(300, '\1');
    const FileDigest digest = COMPUTEDIGEST(bytes);
    // Positions 43, 171 and 299 lie within the 300 bytes; from 44 on, the third would be 300.
    EXPECT_EQ(digest[43], 3);
    EXPECT_EQ(digest[44], 2);

    bytes.append(digest.begin(), digest.end());
    EXPECT_TRUE(VERIFYDIGEST(bytes));
    ++bytes[299];
    EXPECT_FALSE(VERIFYDIGEST(bytes));
    EXPECT_FALSE(VERIFYDIGEST("short"));
}

}  // namespace
}  // namespace vireo
