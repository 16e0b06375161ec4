/*
 * Builds rich text from strings, reads it back, copies parts of it and changes its case, fonts and
 * justification. A text is a list of paragraphs whose lines carry the fonts, and much of the work
 * is handed on to them one by one. Ranges go through `forEachPiece`; `substring` turns offsets
 * into places for `copySelection`, which strips the formatting from what `copyRange` gives. The
 * methods here that answer a text work on copies and leave the original as it was.
 */
#include "fcore/text/rich/multi_paragraph.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "fcore/object/settings/messages.h"
#include "platform/system/code_page.h"

namespace vireo {
namespace {

/// The start of the letters that end at an index.
int wordStart(const FontString& line, int end) {
    while (platform::isLetter(line.at(end - 1))) --end;
    // The loop has no bound of its own and relies on `at(-1)` not answering a letter. For "go to"
    // and 5 the answer is 3; after a blank it is the given end, an empty word.
    return end;
}

}  // namespace

// The loop runs once more when `start` equals the size, so "a\n" gives the paragraphs "a" and "",
// and an empty text gives one empty paragraph.
MultiParagraph::MultiParagraph(std::string_view text, Owned<Font> font, Justification justification,
                               Indentation indentation) {
    if (!font) font = makeOwned<Font>();
    // The first line takes over the font itself, and later lines get copies made from `model`. The
    // first line therefore has to keep that font alive until the loop ends.
    const Font& model = *font;
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        auto line = makeOwned<FontString>(text.substr(start, end - start), font ? std::move(font) : model.copyFont());
        paragraphs.push_back(makeOwned<Paragraph>(std::move(line), ParagraphInfo{justification, indentation}));
        start = end + 1;
    }
}

MultiParagraph::MultiParagraph(std::span<const std::string> texts) {
    for (const std::string& text : texts) paragraphs.push_back(makeOwned<Paragraph>(text, makeOwned<Font>()));
}

Ref<MultiParagraph> MultiParagraph::copyMP() const {
    auto copy = makeRef<MultiParagraph>();
    for (const auto& paragraph : paragraphs) copy->paragraphs.push_back(paragraph->copyParagraph());
    copy->visible = visible;
    copy->fieldText = fieldText;
    return copy;
}

Ref<MultiParagraph> copyMPDLL(const MultiParagraph* text) {
    return text ? text->copyMP() : nullptr;
}

std::string MultiParagraph::plainText() const {
    std::string text;
    for (const auto& paragraph : paragraphs) {
        if (paragraph != paragraphs.front()) text += '\n';
        text += paragraph->plainText();
    }
    return text;
}

std::string MultiParagraph::getEntireString() const {
    // The offset counts paragraph breaks too, so the limit is checked before any string is built.
    // Only the message tells a refusal from an empty text.
    if (endOffset() <= longestString) return plainText();
    DLLErrorMessage(libraryText::stringTooLarge);
    return {};
}

bool MultiParagraph::emptyStringP() const {
    // Two empty paragraphs hold no character but one break, so the paragraphs have to be counted
    // too.
    return paragraphs.size() <= 1 && totalChars() == 0;
}

bool MultiParagraph::whiteSpaceP() const {
    return std::ranges::all_of(paragraphs, &Paragraph::whiteSpaceP);
}

bool MultiParagraph::Eql(const MultiParagraph& other) const {
    return std::ranges::equal(paragraphs, other.paragraphs, [](const auto& a, const auto& b) { return a->Eql(*b); });
}

bool MultiParagraph::matchPattern(std::string_view pattern) const {
    return std::ranges::any_of(paragraphs, [=](const auto& paragraph) { return paragraph->matchPattern(pattern); });
}

void MultiParagraph::capitalize() {
    std::ranges::for_each(paragraphs, &Paragraph::capitalize);
}

void MultiParagraph::lowercase() {
    std::ranges::for_each(paragraphs, &Paragraph::lowercase);
}

void MultiParagraph::uppercase() {
    std::ranges::for_each(paragraphs, &Paragraph::uppercase);
}

std::string MultiParagraph::getLastWord(Cursorpos position) const {
    const FontString* line = getLine(position.line);
    if (!line) return {};
    // A place outside the line is pulled back into it, then whatever is no letter is skipped. In
    // "put the  " with index 9 the end moves to 7 and the start to 4, which gives "THE".
    int end = std::clamp(position.index, 0, line->length());
    while (end > 0 && !platform::isLetter(line->at(end - 1))) --end;
    const int start = wordStart(*line, end);
    return platform::toUpper(line->getChars().substr(start, end - start));
}

void MultiParagraph::upperCaseKeyword(Cursorpos position) {
    FontString* line = getLine(position.line);
    if (!line) return;
    // Unlike `getLastWord` this neither clamps nor skips: the index has to lie within the line,
    // and right after a blank nothing changes.
    for (int index = wordStart(*line, position.index); index < position.index; ++index) {
        line->setChar(index, platform::toUpper(line->at(index)));
    }
    line->forgetSize();
}

Ref<MultiParagraph> MultiParagraph::copyRange(Cursorpos from, Cursorpos to) const {
    auto copy = makeRef<MultiParagraph>();
    const Paragraph* source = nullptr;
    forEachPiece(from, to, [&](const LinePlace& place, int start, int end) {
        auto piece = place.line().copySelection(start, end);
        // `source` holds the paragraph of the piece before. A piece from the same one is a further
        // wrapped line and joins the last copied paragraph; any other starts a new paragraph.
        if (std::exchange(source, place.paragraph) == place.paragraph) {
            copy->paragraphs.back()->lines.push_back(std::move(piece));
        } else {
            copy->paragraphs.push_back(makeOwned<Paragraph>(std::move(piece), source->info));
        }
    });
    return source ? copy : makeRef<MultiParagraph>("");
}

Ref<MultiParagraph> MultiParagraph::copySelection(Cursorpos from, Cursorpos to) const {
    Ref<MultiParagraph> copy = copyRange(from, to);
    for (const auto& paragraph : copy->paragraphs) paragraph->info = {};
    return copy;
}

Ref<MultiParagraph> MultiParagraph::substring(int start, int end) const {
    // The end is settled first because it bounds the start, and `std::clamp` needs its bounds in
    // order. In a text of 20, the range 8 to 5 becomes 5 to 5, which is empty.
    end = end == -1 ? endOffset() : std::clamp(end, 0, endOffset());
    return copySelection(findCursorposPositionFromBegin(std::clamp(start, 0, end)),
                         findCursorposPositionFromBegin(end));
}

Ref<MultiParagraph> MultiParagraph::concatenate(const MultiParagraph& other) const {
    Ref<MultiParagraph> result = copyMP();
    const Ref<MultiParagraph> tail = other.copyMP();
    result->fillEmptyParagraphs();
    tail->fillEmptyParagraphs();

    auto& lines = result->paragraphs.back()->lines;
    auto& tailLines = tail->paragraphs.front()->lines;
    // Only the characters of the tail's first line are taken, not its fonts. Its further lines
    // join the same paragraph and later paragraphs come over whole: "a\nb" and "c\nd" give
    // "a\nbc\nd".
    lines.back()->insertStringInternal(lines.back()->length(), tailLines.front()->getChars());
    std::move(tailLines.begin() + 1, tailLines.end(), std::back_inserter(lines));
    std::move(tail->paragraphs.begin() + 1, tail->paragraphs.end(), std::back_inserter(result->paragraphs));
    return result;
}

Ref<MultiParagraph> MultiParagraph::removeExtraSpacing() const {
    Ref<MultiParagraph> copy = copyMP();
    auto& kept = copy->paragraphs;
    // A paragraph without lines after trimming is dropped and its neighbour tried next. The size
    // check in both loops keeps the last remaining paragraph from being removed.
    while (kept.size() > 1) {
        kept.front()->removeBeginSpace();
        if (!kept.front()->lines.empty()) break;
        kept.erase(kept.begin());
    }
    while (kept.size() > 1) {
        kept.back()->removeEndSpace();
        if (!kept.back()->lines.empty()) break;
        kept.pop_back();
    }
    return copy;
}

void MultiParagraph::fillEmptyParagraphs() {
    if (paragraphs.empty()) paragraphs.push_back(makeOwned<Paragraph>());
    for (const auto& paragraph : paragraphs) {
        if (paragraph->lines.empty()) paragraph->lines.push_back(makeOwned<FontString>("", makeOwned<Font>()));
    }
}

Font* MultiParagraph::getBaseFont() const {
    const FontString* line = getLine(0);
    return line ? line->getBaseFont() : nullptr;
}

void MultiParagraph::setBaseFont(const Font* font) {
    if (FontString* line = getLine(0)) line->setBaseFont(copyFontForForm(font));
}

Font* MultiParagraph::getFontAt(bool ofCharacter, Cursorpos position) const {
    const FontString* line = getLine(position.line);
    return line ? line->getFontAt(ofCharacter, position.index) : nullptr;
}

Justification MultiParagraph::getJustificationAt(Cursorpos position) const {
    const Paragraph* paragraph = getParagraphForCursor(position.line);
    return paragraph ? paragraph->info.justification : Justification::notSet;
}

SharedFontAttributes MultiParagraph::getFontEqual(Cursorpos from, Cursorpos to) const {
    SharedFontAttributes shared;
    const Font& first = Font::orSystem(getFontAt(true, from));
    forEachPiece(from, to, [&](const LinePlace& place, int start, int end) {
        const FontString& line = place.line();
        while (start < end) {
            first.CompareEqual(Font::orSystem(line.getFontAt(true, start)), shared);
            const FontPosition* next = line.findNextFontPosition(start, end);
            // Jumps to the next font change, so a piece from 0 to 10 with a change at 4 is
            // compared at 0 and 4 only. Moving on by at least one keeps the loop from standing
            // still if the change found lies at `start`.
            start = next ? std::max(next->index, start + 1) : end;
        }
    });
    return shared;
}

void MultiParagraph::setTextJustify(Justification justification) {
    for (const auto& paragraph : paragraphs) paragraph->info.justification = justification;
}

void MultiParagraph::setTextJustify(Justification justification, Cursorpos from, Cursorpos to) {
    forEachPiece(from, to, [=](const LinePlace& place, int, int) {
        // Only a paragraph's first line counts. A range that starts in a wrapped line further down
        // leaves that paragraph alone; one that starts in the middle of the first line includes
        // it.
        if (place.lineInParagraph == 0) place.paragraph->info.justification = justification;
    });
}

bool MultiParagraph::allNotJustify() const {
    return std::ranges::all_of(
        paragraphs, [](const auto& paragraph) { return paragraph->info.justification == Justification::notSet; });
}

void MultiParagraph::setFontInformation(const MultiParagraph& model, bool withParagraphInfo) {
    // What the last matched paragraph answered, for the paragraphs beyond the model's. With three
    // here and two in the model, the third is checked against the font from the second.
    const Font* lastFont = nullptr;
    for (size_t number = 0; number < paragraphs.size(); ++number) {
        if (number < model.paragraphs.size()) {
            lastFont = paragraphs[number]->setFontInformation(*model.paragraphs[number], withParagraphInfo);
        } else {
            for (const auto& line : paragraphs[number]->lines) line->verifyFont(lastFont);
        }
    }
}

void MultiParagraph::removeFontStyle(const FontStyle* style) {
    for (const auto& paragraph : paragraphs) {
        for (const auto& line : paragraph->lines) line->removeFontStyle(style);
    }
}

void MultiParagraph::decacheFonts(const SimpleWindow& window) {
    for (const auto& paragraph : paragraphs) paragraph->decacheFonts(window);
}

}  // namespace vireo
