#include "script/compiler/strings/script_string.h"

#include <algorithm>
#include <cstring>

#include "script/compiler/session/errors.h"
#include "script/services/sam.h"

namespace vss {
namespace {

constexpr std::string_view literalHeapName = "VSLitPool";

constexpr size_t blockSize(size_t length) {
    return sizeof(Str::Header) + length + 1;
}

Str terminated(Str string, size_t length) {
    string.header().length = uint16_t(length);
    string.data()[length] = '\0';
    return string;
}

}  // namespace

StrPool::StrPool() : literalHeap(_VASMMHEAPCREATE(nullptr, literalHeapName.data(), asset::unrecorded)) {
    emptyString = StrCreate(size_t(0), *this);
    emptyString.header().references = Str::permanent;
}

Str StrCreate(size_t length, StrPool& pool) {
    void* block = length <= longestString ? pool.heap().tryAllocate(blockSize(length)) : nullptr;
    if (!block) raise(Error::outOfStringSpace);
    auto* header = static_cast<Str::Header*>(block);
    *header = {Str::handleTag, 0, 1};
    return terminated({Far<char>::to(reinterpret_cast<char*>(header + 1))}, length);
}

Str StrCreate(std::string_view text, StrPool& pool) {
    const Str string = StrCreate(text.size(), pool);
    std::copy(text.begin(), text.end(), string.data());
    return string;
}

Str StrResize(Str string, size_t length, StrPool& pool) {
    const bool unshared = string && string.header().references == 1;
    if (unshared && length <= longestString && MemHeap::resizeInPlace(&string.header(), blockSize(length)))
        return terminated(string, length);

    const Str resized = StrCreate(length, pool);
    std::memcpy(resized.data(), string.c_str(), std::min(length, string.size()));
    StrRelease(string);
    return resized;
}

bool StrIsHandle(const char* text) {
    // Blocks start at multiples of 8, which rules out most pointers into the middle of a string.
    const auto start = uintptr_t(text) - sizeof(Str::Header);
    const MemHeap* heap = heapAt(text);
    if (!heap || start % 8 != 0 || heap->name() != literalHeapName) return false;
    const auto* header = reinterpret_cast<const Str::Header*>(start);
    return header->tag == Str::handleTag && MemHeap::sizeOf(header) == blockSize(header->length);
}

Str StrFromText(const char* text, StrPool& pool) {
    if (!text) return pool.empty();
    return StrIsHandle(text) ? Str{Far<char>::to(text)} : StrCreate(std::string_view(text), pool);
}

Str StrAddRef(const char* text, StrPool& pool) {
    return StrIsHandle(text) ? StrAddRef(Str{Far<char>::to(text)}) : StrFromText(text, pool);
}

size_t StrLength(const char* text) {
    return StrIsHandle(text) ? Str{Far<char>::to(text)}.size() : 0;
}

}  // namespace vss
