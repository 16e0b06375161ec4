#pragma once

#include <string>
#include <string_view>

#include "script/compiler/compile.h"

namespace vss {

/// The part of one source text that lies ahead of the scanner. Every line ends in '\n', the last one too, and
/// endOfText follows for ever.
class SourceWindow {
public:
    static constexpr char endOfText = 26;

    explicit SourceWindow(SourceReader read) : read(std::move(read)) {}

    char peek(size_t ahead = 0) { return cursor + ahead < text.size() ? text[cursor + ahead] : peekUnread(ahead); }
    /// Whether the letters of the word stand at that distance, in either case.
    bool holds(std::string_view word, size_t ahead = 0);
    /// Moves the cursor over characters that were peeked, and returns them.
    std::string take(size_t count);
    void skip(size_t count = 1);

private:
    /// Reads up to the character that lies that far ahead, which has not been read yet.
    char peekUnread(size_t ahead);
    void readCharacter();

    SourceReader read;
    std::string text;
    size_t cursor = 0;
    char lastRead = '\n';
    bool ended = false;
};

}  // namespace vss
