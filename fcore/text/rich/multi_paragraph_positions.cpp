/*
 * Converts between the ways to name a place in a text: line and index, paragraph and line within
 * it, and character offset from the beginning. Lines are numbered through all paragraphs, and
 * locate finds the paragraph that holds one. In offsets a paragraph break counts as one character
 * and a wrap as none. The spot where a paragraph is wrapped has two names, the end of one line and
 * the start of the next; incrementCursorpos and decrementCursorpos avoid the first.
 */
#include <algorithm>

#include "fcore/text/rich/multi_paragraph.h"

namespace vireo {

// A negative line or one past the last gives an empty place, which callers test before they use
// it.
MultiParagraph::LinePlace MultiParagraph::locate(int line) const {
    if (line < 0) return {};
    LinePlace place;
    for (const auto& paragraph : paragraphs) {
        if (line < place.firstLine + paragraph->lineCount()) {
            place.paragraph = paragraph.get();
            place.lineInParagraph = line - place.firstLine;
            return place;
        }
        place.firstLine += paragraph->lineCount();
        ++place.paragraphIndex;
    }
    return {};
}

void MultiParagraph::forEachPiece(Cursorpos from, Cursorpos to,
                                  const std::function<void(const LinePlace&, int start, int end)>& visit) const {
    LinePlace place;
    for (const auto& paragraph : paragraphs) {
        place.paragraph = paragraph.get();
        const int stop = std::min(paragraph->lineCount(), to.line - place.firstLine + 1);
        for (int line = std::max(0, from.line - place.firstLine); line < stop; ++line) {
            place.lineInParagraph = line;
            const int length = place.line().length();
            // The end is clamped to the line first, and the start then to that end, so a visitor
            // never gets a start beyond its end.
            const int end = place.number() == to.line && to.index != lineEnd ? std::clamp(to.index, 0, length) : length;
            visit(place, place.number() == from.line ? std::clamp(from.index, 0, end) : 0, end);
        }
        place.firstLine += paragraph->lineCount();
        ++place.paragraphIndex;
    }
}

int MultiParagraph::totalChars() const {
    int total = 0;
    for (const auto& paragraph : paragraphs) total += paragraph->totalChars();
    return total;
}

int MultiParagraph::totalLines() const {
    int total = 0;
    for (const auto& paragraph : paragraphs) total += paragraph->lineCount();
    return total;
}

int MultiParagraph::endOffset() const {
    // One break between each two paragraphs: three paragraphs of 5 characters end at offset 17.
    return paragraphs.empty() ? 0 : totalChars() + static_cast<int>(paragraphs.size()) - 1;
}

Paragraph* MultiParagraph::getParagraphForCursor(int line, int* firstLine) const {
    // `firstLine` is written only if the line exists, so the caller's value survives a miss.
    const LinePlace place = locate(line);
    if (place && firstLine) *firstLine = place.firstLine;
    return place.paragraph;
}

// Compares addresses, not text. A paragraph that is not in this text gives 0, just like the first
// one.
int MultiParagraph::getParagraphStart(const Paragraph& paragraph) const {
    int firstLine = 0;
    for (const auto& candidate : paragraphs) {
        if (candidate.get() == &paragraph) return firstLine;
        firstLine += candidate->lineCount();
    }
    return 0;
}

Paragraph* MultiParagraph::getNextParagraph(const Paragraph& paragraph) const {
    const auto found = std::ranges::find(paragraphs, &paragraph, &Owned<Paragraph>::get);
    // The distance is 1 for the last paragraph and 0 for one that was not found, so one test
    // covers both.
    return paragraphs.end() - found > 1 ? found[1].get() : nullptr;
}

Paragraph* MultiParagraph::getPreviousParagraph(const Paragraph& paragraph) const {
    const auto found = std::ranges::find(paragraphs, &paragraph, &Owned<Paragraph>::get);
    return found != paragraphs.end() && found != paragraphs.begin() ? found[-1].get() : nullptr;
}

FontString* MultiParagraph::getLine(int line) const {
    const LinePlace place = locate(line);
    return place ? &place.line() : nullptr;
}

FontString* MultiParagraph::getLastLine() const {
    // Looks at the last paragraph only: if that has no lines the answer is null, even when earlier
    // ones have some.
    return paragraphs.empty() || paragraphs.back()->lines.empty() ? nullptr : paragraphs.back()->lines.back().get();
}

int MultiParagraph::lineLength(int line) const {
    const FontString* found = getLine(line);
    return found ? found->length() : 0;
}

int MultiParagraph::findPositionFromBegin(Cursorpos position) const {
    int offset = 0;
    int number = 0;
    for (const auto& paragraph : paragraphs) {
        for (const auto& line : paragraph->lines) {
            if (number++ == position.line) return offset + position.index;
            offset += line->length();
        }
        ++offset;
    }
    return offset;
}

Cursorpos MultiParagraph::findCursorposPositionFromBegin(int offset) const {
    int number = 0;
    for (const auto& paragraph : paragraphs) {
        for (const auto& line : paragraph->lines) {
            if (offset <= line->length()) return {std::max(offset, 0), number};
            offset -= line->length();
            ++number;
        }
        --offset;
    }
    // Past the end, the answer is the line after the last one.
    return {0, number};
}

void MultiParagraph::incrementCursorpos(Cursorpos& position) const {
    if (position.index >= lineLength(position.line)) {
        position = {0, position.line + 1};
    } else {
        ++position.index;
        // Skips the end of a wrapped line, so one step from the last character leads straight to
        // the next line.
        verifyCursorposNotAtEnd(position);
    }
}

void MultiParagraph::decrementCursorpos(Cursorpos& position) const {
    if (position.index > 0) {
        --position.index;
    } else if (const LinePlace above = locate(position.line - 1)) {
        const int length = above.line().length();
        // Crossing a paragraph break lands after the last character above. Crossing a wrap lands
        // before it, since the end of that line is the place just left: from the start of "you"
        // the cursor goes to index 5 of "Hello ".
        position = {above.lastOfParagraphP() ? length : std::max(length - 1, 0), above.number()};
    }
}

Cursorpos MultiParagraph::endLine(Cursorpos position) const {
    return {lineLength(position.line), position.line};
}

Cursorpos MultiParagraph::beginParagraph(Cursorpos position) const {
    const LinePlace place = locate(position.line);
    return place ? Cursorpos{0, place.firstLine} : position;
}

Cursorpos MultiParagraph::endParagraph(Cursorpos position) const {
    const LinePlace place = locate(position.line);
    return place ? endLine({0, place.firstLine + place.paragraph->lineCount() - 1}) : position;
}

Cursorpos MultiParagraph::endString() const {
    return endLine({0, std::max(totalLines() - 1, 0)});
}

// The end of a paragraph's last line stays as it is, being the only name for the place before the
// break.
void MultiParagraph::verifyCursorposNotAtEnd(Cursorpos& position) const {
    const LinePlace place = locate(position.line);
    if (place && !place.lastOfParagraphP() && position.index == place.line().length())
        position = {0, position.line + 1};
}

char MultiParagraph::getChar(Cursorpos position) const {
    const FontString* line = getLine(position.line);
    return line ? line->at(position.index) : '\0';
}

// Reads and steps on. Every line is followed by '\n', whether a wrap or a paragraph ends it, and
// endOfText comes after the last one.
char MultiParagraph::getNextChar(Cursorpos& position) const {
    const FontString* line = getLine(position.line);
    if (!line) return endOfText;
    if (position.index < line->length()) return line->at(position.index++);
    position = {0, position.line + 1};
    return '\n';
}

}  // namespace vireo
