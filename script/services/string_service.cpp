/*
 * Compares, copies, searches and changes the case of single-byte texts for the calling script
 * code. The operations are thin layers over the C library and the platform's collation and case
 * functions. Results of comparisons pass through one helper that reduces them to a sign, and the
 * two folded byte comparisons share a template that takes the folding as a parameter. The service
 * object carries no data of its own and exists so that the tag can be started and counted like the
 * others.
 */
#include "script/services/string_service.h"

#include <algorithm>
#include <cstring>

#include "platform/system/code_page.h"

namespace vss {
namespace {

struct StringService final : VasService {
    StringService() : VasService(VAS_STRING) {}
};

int16_t signOf(int order) {
    // Reducing to a sign before narrowing matters: an int such as 65536 would become 0, meaning
    // equal, if it were cast directly.
    return static_cast<int16_t>((order > 0) - (order < 0));
}

template <class Fold>
int16_t compareFolded(const char* first, const char* second, size_t count, Fold fold) {
    const auto [a, b] = std::mismatch(first, first + count, second, [&](char x, char y) { return fold(x) == fold(y); });
    // The bytes are compared as unsigned, so 0xE9 ranks above 'z' even where char is signed.
    return a == first + count ? int16_t{0} : signOf(uint8_t(fold(*a)) - uint8_t(fold(*b)));
}

void change(char* bytes, size_t count, char (*toCase)(char)) {
    std::transform(bytes, bytes + count, bytes, toCase);
}

}  // namespace

VasService* createStringService(VasService*) {
    return new StringService;
}

int16_t _VASCLSSTRCMP(VasService*, const char* first, const char* second) {
    return signOf(platform::collate(first, second));
}

int16_t _VASCLSSTRICMP(VasService*, const char* first, const char* second) {
    return signOf(platform::collateIgnoringCase(first, second));
}

int16_t _VASCLSSTRNICMP(VasService*, const char* first, const char* second, uint16_t count) {
    // The limit takes in the NUL of the first text, so a shorter text ranks lower. For "ab" and
    // "abc" with count 5 it is 3, and NUL against 'c' gives -1. A shorter second text stops the
    // scan at its own NUL.
    return compareFolded(first, second, std::min<size_t>(count, strnlen(first, count) + 1),
                         [](char c) { return c >= 'A' && c <= 'Z' ? platform::toLower(c) : c; });
}

int16_t _VASCLSMEMCMP(VasService*, const char* first, const char* second, uint16_t count) {
    return signOf(std::memcmp(first, second, count));
}

int16_t _VASCLSMEMICMP(VasService*, const char* first, const char* second, uint16_t count) {
    return compareFolded(first, second, count, [](char c) { return platform::toUpper(c); });
}

uint16_t _VASCLSSTRLEN(VasService*, const char* text) {
    return static_cast<uint16_t>(std::strlen(text));
}

uint16_t _VASCLSCHARCOUNT(VasService*, const char*, uint16_t byteCount) {
    return byteCount;
}

char* _VASCLSSTRCPY(VasService*, char* destination, const char* source) {
    return std::strcpy(destination, source);
}

char* _VASCLSSTRNCPY(VasService*, char* destination, const char* source, uint16_t count) {
    return std::strncpy(destination, source, count);
}

const char* _VASCLSSTRCHR(VasService*, const char* text, const char* character) {
    // Only the first byte behind the pointer is sought. If that is NUL, the result is the end of
    // the text.
    return std::strchr(text, *character);
}

const char* _VASCLSSTRRCHR(VasService*, const char* text, const char* character) {
    return std::strrchr(text, *character);
}

char _VASCLSTOLOWER(VasService*, char character) {
    return platform::toLower(character);
}

char _VASCLSTOUPPER(VasService*, char character) {
    return platform::toUpper(character);
}

char* _VASCLSSTRLWR(VasService*, char* text) {
    change(text, std::strlen(text), platform::toLower);
    return text;
}

char* _VASCLSSTRUPR(VasService*, char* text) {
    change(text, std::strlen(text), platform::toUpper);
    return text;
}

uint16_t _VASCLSMEMLWR(VasService*, char* bytes, uint16_t count) {
    change(bytes, count, platform::toLower);
    return count;
}

uint16_t _VASCLSMEMUPR(VasService*, char* bytes, uint16_t count) {
    change(bytes, count, platform::toUpper);
    return count;
}

int16_t _VASCLSISLEADBYTE(VasService*, char) {
    return 0;
}

uint16_t _VASCLSCURRCHAR(VasService*, const char* position) {
    // Without the unsigned cast, a signed char 0xE9 would widen to 0xFFE9 instead of 0x00E9.
    return static_cast<uint8_t>(*position);
}

int16_t _VASCLSNEXTCHAR(VasService*, const char** cursor) {
    // The cursor moves even from the NUL, so a caller must stop at the first 0.
    return *(*cursor)++ != '\0';
}

int16_t _VASCLSPREVCHAR(VasService*, const char* start, const char** cursor) {
    // Read before the move, since the result describes where the cursor stood. From the end of
    // "ab" it gives 0 yet moves to 'b'; at the start the cursor stays put.
    const bool atCharacter = **cursor != '\0';
    if (*cursor > start) --*cursor;
    return atCharacter;
}

}  // namespace vss
