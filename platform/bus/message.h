#pragma once

// What travels over the bus.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/system/code_page.h"
#include "platform/system/path.h"

namespace platform::bus {

struct Bytes {
    std::string data;
};

/// One argument or result. Text goes in and comes out in the code page, and is UTF-8 on the way.
class Value {
public:
    /// In the notation of D-Bus: b, u, d, s, ay, as and an.
    using Content =
        std::variant<bool, uint32_t, double, std::string, Bytes, std::vector<std::string>, std::vector<int16_t>>;

    Value(bool flag) : content(flag) {}
    Value(uint32_t number) : content(number) {}
    Value(double real) : content(real) {}
    Value(std::string_view text) : content(toUtf8(text)) {}
    Value(const std::string& text) : Value(std::string_view(text)) {}
    Value(const char* text) : Value(std::string_view(text)) {}
    /// A text that keeps all its characters.
    Value(const Path& path) : content(path.native()) {}
    Value(Bytes bytes) : content(std::move(bytes)) {}
    /// A list of ASCII names.
    Value(std::vector<std::string> names) : content(std::move(names)) {}
    Value(std::vector<int16_t> parts) : content(std::move(parts)) {}

    // The connection has checked the signature, so a reader knows which of these to use.
    bool flag() const { return std::get<bool>(content); }
    uint32_t number() const { return std::get<uint32_t>(content); }
    double real() const { return std::get<double>(content); }
    std::string text() const { return fromUtf8(std::get<std::string>(content)); }
    Path path() const { return Path(std::get<std::string>(content)); }
    const std::string& bytes() const { return std::get<Bytes>(content).data; }
    const std::vector<std::string>& names() const { return std::get<std::vector<std::string>>(content); }
    const std::vector<int16_t>& parts() const { return std::get<std::vector<int16_t>>(content); }

    Content content;
};

using Values = std::vector<Value>;

/// A call that has arrived.
struct Call {
    /// The unique name of the caller's connection.
    std::string sender;
    Values arguments;

    const Value& operator[](size_t index) const { return arguments.at(index); }
};

/// Whom a call is for.
struct Target {
    std::string peer;
    std::string_view path;
    std::string_view interface;
};

}  // namespace platform::bus
