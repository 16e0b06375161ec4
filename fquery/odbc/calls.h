#pragma once

#include <optional>
#include <string>

#include <sql.h>
#include <sqlext.h>

namespace vireo::odbc {

/// The calls take no constant text.
inline SQLCHAR* charsOf(std::string& text) {
    return reinterpret_cast<SQLCHAR*>(text.data());
}

inline SQLCHAR* charsOf(std::optional<std::string>& text) {
    return text ? charsOf(*text) : nullptr;
}

inline SQLSMALLINT lengthOf(const std::optional<std::string>& text) {
    return text ? SQL_NTS : 0;
}

/// Room for a text that a call gives. The length that comes with it may be that of the uncut text, so it is not used.
template <SQLSMALLINT capacity>
struct TextBuffer {
    static constexpr SQLSMALLINT size = capacity;

    std::string text() const { return reinterpret_cast<const char*>(chars); }

    SQLCHAR chars[capacity + 1] = {};
    SQLSMALLINT length = 0;
};

}  // namespace vireo::odbc
