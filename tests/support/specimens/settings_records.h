#pragma once

// Records of a filled form's number and date notation, changed by hand, as a damaged file or another writer has them.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/specimens/form_bytes.h"

namespace test::formBytes {

/// The file with other records of settings in its header, or with none, as a writer that records none writes it.
inline std::string withSettingsRecords(std::string bytes, const std::vector<std::string>& records) {
    constexpr size_t headerLength = 15;
    constexpr size_t headerStart = headerLength + 4;
    const auto bigEndian = [&](size_t at) {
        size_t number = 0;
        for (size_t i = 0; i < 4; ++i) number = number << 8 | static_cast<uint8_t>(bytes[at + i]);
        return number;
    };
    const size_t headerEnd = headerStart + bigEndian(headerLength);
    for (size_t at = headerStart; at < headerEnd;) {
        const size_t tag = static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8;
        const bool isShort = bytes[at + 2] & 0x80;
        const size_t length = isShort ? bytes[at + 2] & 0x7F : bigEndian(at + 2);
        const size_t size = 2 + (isShort ? 1 : 4) + length;
        if (tag == 556) {
            std::string replacement;
            for (const std::string& record : records) replacement += large(556, record);
            bytes.replace(at, size, replacement);
            const size_t newLength = headerEnd - headerStart - size + replacement.size();
            bytes.replace(headerLength, 4, large(0, std::string(newLength, ' ')).substr(2, 4));
            return bytes;
        }
        at += size;
    }
    ADD_FAILURE() << "The file records no settings";
    return bytes;
}

/// What a writer records: a count, then the entries.
inline std::string settingsRecord(const std::vector<std::string>& entries) {
    std::string record = le16(entries.size());
    for (const std::string& entry : entries) record += counted(entry);
    return record;
}

/// The entries with that key given another value.
inline std::vector<std::string> with(std::vector<std::string> entries, std::string_view key, std::string_view value) {
    for (std::string& entry : entries) {
        if (entry.starts_with(std::string(key) + "=")) entry = std::string(key) + "=" + std::string(value);
    }
    return entries;
}

}  // namespace test::formBytes
