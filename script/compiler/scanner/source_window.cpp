/*
 * Reads a source on demand: a peek beyond the buffered text pulls characters from the reader with
 * line ends turned into '\n', and skipping discards text behind the cursor in large steps.
 */
#include "script/compiler/scanner/source_window.h"

#include <algorithm>

#include "script/compiler/scanner/characters.h"

namespace vss {
namespace {

constexpr size_t keptBehindCursor = 4096;

}  // namespace

char SourceWindow::peekUnread(size_t ahead) {
    while (!ended && cursor + ahead >= text.size()) readCharacter();
    return cursor + ahead < text.size() ? text[cursor + ahead] : endOfText;
}

bool SourceWindow::holds(std::string_view word, size_t ahead) {
    return std::all_of(word.begin(), word.end(), [&](char c) { return upperAscii(peek(ahead++)) == c; });
}

std::string SourceWindow::take(size_t count) {
    std::string taken = text.substr(cursor, count);
    skip(count);
    return taken;
}

void SourceWindow::skip(size_t count) {
    cursor = std::min(cursor + count, text.size());
    if (cursor > keptBehindCursor) {
        text.erase(0, cursor);
        cursor = 0;
    }
}

void SourceWindow::readCharacter() {
    const char c = read();
    if (c == '\0' || c == endOfText) {
        ended = true;
        // A last line without an end gets one. endOfText itself is not stored, because peekUnread
        // answers with it once the text runs out.
        if (lastRead != '\n' && lastRead != '\r') text += '\n';
    } else if (c != '\n' || lastRead != '\r') {
        // Of "\r\n", the '\r' has already become '\n', so the '\n' after it is dropped.
        text += c == '\r' ? '\n' : c;
    }
    lastRead = c;
}

}  // namespace vss
