#pragma once

#include <cstdint>
#include <string_view>

#include "script/services/arena.h"
#include "script/services/memory.h"

namespace vss {

/// The longest text that a string can hold.
constexpr size_t longestString = 65512;

/// The handle of a counted, NUL-terminated script string. Copying a handle adds no reference. The null handle reads
/// as the empty string and is never counted, so zero-filled storage holds empty strings.
struct [[gnu::packed]] Str {
    struct Header {
        uint16_t tag;
        uint16_t length;
        uint16_t references;
    };
    static constexpr uint16_t handleTag = 0x494C;
    static constexpr uint16_t permanent = 0xFFFF;

    Far<char> text;

    explicit operator bool() const { return bool(text); }
    Header& header() const { return reinterpret_cast<Header*>(&*text)[-1]; }
    size_t size() const { return text ? header().length : 0; }
    const char* c_str() const { return text ? &*text : ""; }
    std::string_view view() const { return {c_str(), size()}; }
    /// The bytes of a string that nobody shares yet.
    char* data() const { return &*text; }
};

/// Where a session's strings live. Destroying the pool frees them all.
class StrPool {
public:
    StrPool();

    MemHeap& heap() { return *literalHeap; }
    /// The permanent string of length 0.
    Str empty() const { return emptyString; }

private:
    OwnedHeap literalHeap;
    Str emptyString;
};

/// A new string with one reference. These raise "Out of string space".
Str StrCreate(std::string_view text, StrPool& pool);
/// As above, with bytes that the caller fills in.
Str StrCreate(size_t length, StrPool& pool);
/// The string at a new length, in the caller's place as its holder. Other holders keep the text that they had.
Str StrResize(Str string, size_t length, StrPool& pool);

inline Str StrAddRef(Str string) {
    if (string && string.header().references != Str::permanent) ++string.header().references;
    return string;
}

inline void StrRelease(Str string) {
    if (!string) return;
    Str::Header& header = string.header();
    if (header.references == Str::permanent || --header.references > 0) return;
    header.tag = 0;
    MemHeap::free(&header);
}

// A host may pass plain text wherever it may pass a string.

bool StrIsHandle(const char* text);
/// The handle itself, with no reference added; else a new string of the text.
Str StrFromText(const char* text, StrPool& pool);
/// The handle with one more reference; else a new string of the text.
Str StrAddRef(const char* text, StrPool& pool);
/// 0 for plain text.
size_t StrLength(const char* text);

}  // namespace vss
