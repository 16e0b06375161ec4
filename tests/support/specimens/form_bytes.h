#pragma once

// The building blocks of form files, for those that are put together by hand so that a reader cannot share a mistake
// with a writer.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace test::formBytes {

inline std::string byte(unsigned number) {
    return {static_cast<char>(number)};
}

inline std::string le16(size_t number) {
    return byte(number) + byte(number >> 8);
}

inline std::string le32(size_t number) {
    return le16(number) + le16(number >> 16);
}

inline std::string coords(std::initializer_list<int> numbers) {
    std::string bytes;
    for (const int n : numbers) bytes += byte(n >> 16) + byte(n >> 8) + byte(n);
    return bytes;
}

inline std::string counted(std::string_view text) {
    return le16(text.size()) + std::string(text);
}

/// An attribute with a short length.
inline std::string small(int tag, const std::string& data) {
    return le16(tag) + byte(0x80 | data.size()) + data;
}

/// An attribute with a long length, or a record.
inline std::string large(int tag, const std::string& data) {
    return le16(tag) + '\0' + coords({static_cast<int>(data.size())}) + data;
}

inline std::string oldAttribute(int tag, const std::string& data) {
    return le16(tag) + le32(data.size()) + data;
}

}  // namespace test::formBytes
