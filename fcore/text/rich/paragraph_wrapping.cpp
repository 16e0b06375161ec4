/*
 * Keeps a paragraph's lines broken to the width at hand. justifyLine looks for the first line that
 * is too long or has room for the next word, and reflow then deals with that line and the rest of
 * the paragraph in one go. It joins them into one string, works out the new lines as offsets into
 * it, cuts the string there and carries the cursor over by the same offsets. joinLines, unWrap and
 * mergeParagraphs only join, so their result may be too long for the width until justifyLine has
 * run.
 */
#include <algorithm>
#include <functional>
#include <iterator>
#include <span>
#include <utility>
#include <vector>

#include "fcore/text/rich/paragraph.h"

namespace vireo {
namespace {

/// A line's characters within a longer string.
struct Stretch {
    const FontString& string;
    int from;
    int to;
};

Stretch whole(const FontString& line) {
    return {line, 0, line.length()};
}

/// Where the line has to end: before its own end when it is too long.
int breakIndex(const SimpleWindow& window, Stretch line, Coord available) {
    // One blank at the end may hang over the edge: its width is left out, so "word " stays whole
    // wherever "word" fits.
    const int visibleEnd = line.to > line.from && line.string.at(line.to - 1) == ' ' ? line.to - 1 : line.to;
    if (line.string.widthBelow(window, available, line.from, visibleEnd)) return line.to;
    return line.string.findMaxIndexWithinBounds(window, available, line.from, line.to);
}

bool firstWordFitsP(const SimpleWindow& window, Stretch line, Stretch next, Coord available) {
    const int wordEnd = next.string.getEndWordIndex(next.from, next.to);
    // Where no word is found, as in an empty next line, nothing needs room and the line is taken
    // in.
    if (wordEnd == next.from) return true;
    // The last blank of the line counts here, since it will stand before the word.
    const auto used = line.string.widthBelow(window, available, line.from, line.to);
    return used && next.string.widthBelow(window, available - *used, next.from, wordEnd);
}

Owned<FontString> join(std::span<const Owned<FontString>> lines) {
    std::string characters;
    FontString::Runs runs;
    for (const auto& line : lines) {
        // An empty line would put its run at the same offset as the line after it.
        if (line->getChars().empty()) continue;
        const int offset = static_cast<int>(characters.size());
        runs.push_back(makeOwned<FontPosition>(offset, copyFontForForm(line->getFontAt(true, 0))));
        for (const auto& run : line->getRuns()) {
            // A run at 0 would double the one just added for the start of the line.
            if (run->index > 0 && run->index < line->length()) {
                runs.push_back(makeOwned<FontPosition>(*run, offset + run->index));
            }
        }
        characters += line->getChars();
    }
    auto joined = makeOwned<FontString>(characters, copyFontForForm(lines.front()->getBaseFont()), std::move(runs));
    joined->minimizeFonts();
    return joined;
}

/// The offsets at which the lines start, and the one at which the last ends.
using Bounds = std::vector<int>;

// Lines of 10 and 4 characters give {0, 10, 14}, one entry more than there are lines.
Bounds boundsOf(std::span<const Owned<FontString>> lines) {
    Bounds bounds = {0};
    for (const auto& line : lines) bounds.push_back(bounds.back() + line->length());
    return bounds;
}

/// Each line in turn takes in the following ones while their first words fit, and hands what is then too much on to
/// the next. Only offsets move here, so no character is copied from line to line.
Bounds findBounds(const SimpleWindow& window, const FontString& string, const Bounds& old, bool skipFirstUnwrap,
                  const std::function<Coord(int line)>& availableWidth) {
    Bounds bounds = {0};
    const size_t last = old.size() - 1;
    // `taken` counts the old lines taken in so far. With old {0, 10, 14} and a first line that
    // breaks at 6, the next turn has from = 6 and taken = 2. The left-over 6 to 10 is thus laid
    // out together with the old second line, giving {0, 6, 14} if that fits.
    for (size_t taken = 1;; taken = std::min(taken + 1, last)) {
        const int from = bounds.back();
        const Coord available = availableWidth(static_cast<int>(bounds.size()) - 1);
        while (!skipFirstUnwrap && taken < last &&
               firstWordFitsP(window, {string, from, old[taken]}, {string, old[taken], old[taken + 1]}, available)) {
            ++taken;
        }
        skipFirstUnwrap = false;
        bounds.push_back(breakIndex(window, {string, from, old[taken]}, available));
        // The last old line may itself need several breaks, so turns go on with `taken` held at
        // `last` until the end is reached.
        if (taken == last && bounds.back() == old[last]) return bounds;
    }
}

}  // namespace

bool Paragraph::wrapLineP(const SimpleWindow& window, int line, Coord width) const {
    const FontString& string = *lines[line];
    const Coord available = getLineMaxWidth(line, width);
    // Only a line that fills the room needs its break looked for. One that is over by its last
    // blank alone gives false.
    return string.drawSize(window).width >= available &&
           breakIndex(window, whole(string), available) != string.length();
}

bool Paragraph::unwrapLineP(const SimpleWindow& window, int line, Coord width) const {
    return line >= 0 && line + 1 < lineCount() &&
           firstWordFitsP(window, whole(*lines[line]), whole(*lines[line + 1]), getLineMaxWidth(line, width));
}

void Paragraph::justifyLine(SimpleWindow& window, Cursorpos& cursor, int line, int firstLineNumber, Coord width,
                            bool skipFirstUnwrap) {
    for (; line < lineCount(); ++line, skipFirstUnwrap = false) {
        if (wrapLineP(window, line, width) || (!skipFirstUnwrap && unwrapLineP(window, line, width))) {
            // reflow settles the following lines too, so the search ends here.
            reflow(window, cursor, line, firstLineNumber, width, skipFirstUnwrap);
            return;
        }
    }
}

void Paragraph::reflow(SimpleWindow& window, Cursorpos& cursor, int line, int firstLineNumber, Coord width,
                       bool skipFirstUnwrap) {
    std::vector<Owned<FontString>> old(std::make_move_iterator(lines.begin() + line),
                                       std::make_move_iterator(lines.end()));
    lines.resize(line);
    const Owned<FontString> joined = join(old);
    const Bounds oldBounds = boundsOf(old);
    const Bounds bounds = findBounds(window, *joined, oldBounds, skipFirstUnwrap,
                                     [&](int number) { return getLineMaxWidth(line + number, width); });

    // A line that comes out as it was stays the same object: it need not be repainted, and keeps a pending font.
    size_t same = 0;
    for (size_t number = 0; number + 1 < bounds.size(); ++number) {
        while (same + 1 < old.size() && oldBounds[same] < bounds[number]) ++same;
        // An empty line starts where the next one does, so `same` may still point at a line that
        // was already moved out. The test for null keeps it from being used twice.
        const bool unchanged =
            old[same] && oldBounds[same] == bounds[number] && oldBounds[same + 1] == bounds[number + 1];
        lines.push_back(unchanged ? std::move(old[same]) : joined->copySelection(bounds[number], bounds[number + 1]));
    }
    for (const auto& replaced : old) {
        if (replaced) replaced->forceInvalidate(window);
    }

    // Counted from the first line reflowed. A negative number means a cursor above it, which stays
    // as it is.
    const int cursorLine = cursor.line - firstLineNumber - line;
    if (cursorLine >= std::ssize(old)) {
        cursor.line += lineCount() - line - static_cast<int>(old.size());
    } else if (cursorLine >= 0) {
        const int offset = oldBounds[cursorLine] + cursor.index;
        // An offset on a boundary belongs to the end of the upper line, unless the cursor stood at
        // the start of a line. With bounds {0, 6, 14} and offset 6, it lands at index 6 of the
        // first line, or at index 0 of the second if cursor.index was 0.
        auto end = std::lower_bound(bounds.begin() + 1, bounds.end() - 1, offset);
        if (cursor.index == 0 && *end == offset && end + 1 != bounds.end()) ++end;
        cursor = {offset - end[-1], firstLineNumber + line + static_cast<int>(end - bounds.begin()) - 1};
    }
}

void Paragraph::rewrapAll(SimpleWindow& window, Coord width) {
    Cursorpos nowhere = Cursorpos::none();
    justifyLine(window, nowhere, 0, 0, std::max(width, 1), false);
}

void Paragraph::joinLines(SimpleWindow& window, int first, int last) {
    const auto begin = lines.begin() + first;
    const auto end = lines.begin() + last + 1;
    // This has to come first, as the old lines are destroyed by the two statements below.
    std::for_each(begin, end, [&](const auto& line) { line->forceInvalidate(window); });
    *begin = join({begin, end});
    lines.erase(begin + 1, end);
}

void Paragraph::unWrap(SimpleWindow& window, int line) {
    joinLines(window, line, line + 1);
}

void Paragraph::mergeParagraphs(SimpleWindow& window, Paragraph& second) {
    const int seam = lineCount() - 1;
    std::ranges::move(second.lines, std::back_inserter(lines));
    second.lines.clear();
    // The last line of this paragraph and the first of the other become one. There is no seam when
    // either had no lines.
    if (seam >= 0 && seam + 1 < lineCount()) unWrap(window, seam);
}

}  // namespace vireo
