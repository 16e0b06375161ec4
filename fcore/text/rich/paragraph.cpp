/*
 * Holds the parts of a paragraph that need no wrapping: building and copying, reading and changing
 * its characters, taking over fonts, and the indents and widths that layout asks for. The text
 * exists only as the list of lines, so whole-paragraph answers are put together from them. Line
 * numbers here count from the paragraph's own first line.
 */
#include "fcore/text/rich/paragraph.h"

#include <algorithm>
#include <utility>

#include "fcore/object/settings/messages.h"
#include "platform/system/code_page.h"

namespace vireo {
namespace {

bool blankLineP(const Owned<FontString>& line) {
    return line->whiteSpaceP();
}

void changeCase(Paragraph& paragraph, void (String::*change)()) {
    for (const auto& line : paragraph.lines) {
        (line.get()->*change)();
        // Letters of another case may have another width, so a size measured before no longer
        // holds.
        line->forgetSize();
    }
}

}  // namespace

Paragraph::Paragraph(Owned<FontString> line, ParagraphInfo info) : info(info) {
    lines.push_back(std::move(line));
}

Paragraph::Paragraph(std::string_view characters, Owned<Font> font)
    : Paragraph(makeOwned<FontString>(characters, std::move(font))) {}

Owned<Paragraph> Paragraph::copyParagraph() const {
    auto copy = makeOwned<Paragraph>();
    copy->info = info;
    for (const auto& line : lines) copy->lines.push_back(line->getFontString());
    return copy;
}

int Paragraph::totalChars() const {
    int total = 0;
    for (const auto& line : lines) total += line->length();
    return total;
}

// Also true for a paragraph without lines.
bool Paragraph::whiteSpaceP() const {
    return std::ranges::all_of(lines, blankLineP);
}

std::string Paragraph::plainText() const {
    std::string characters;
    for (const auto& line : lines) characters += line->getChars();
    return characters;
}

// Lines are compared pairwise, so the same text wrapped at another place is not equal.
bool Paragraph::Eql(const Paragraph& other) const {
    return std::ranges::equal(lines, other.lines,
                              [](const auto& a, const auto& b) { return a->getChars() == b->getChars(); });
}

// Each line is searched alone, so a pattern that runs across a wrap is not found. An empty pattern
// matches as soon as there is a line.
bool Paragraph::matchPattern(std::string_view pattern) const {
    const std::string wanted = platform::toLower(pattern);
    return std::ranges::any_of(
        lines, [&](const auto& line) { return platform::toLower(line->getChars()).find(wanted) != std::string::npos; });
}

void Paragraph::capitalize() {
    changeCase(*this, &String::capitalize);
}

void Paragraph::lowercase() {
    changeCase(*this, &String::lowercase);
}

void Paragraph::uppercase() {
    changeCase(*this, &String::uppercase);
}

void Paragraph::removeBeginSpace() {
    lines.erase(lines.begin(), std::ranges::find_if_not(lines, blankLineP));
    // If all lines were blank none is left, and front() needs one.
    if (lines.empty()) return;
    // A view into the line about to be replaced. The new line is built from it before the
    // assignment lets go of the old one.
    const std::string_view first = lines.front()->getChars();
    if (first.starts_with(' '))
        lines.front() = makeOwned<FontString>(first.substr(first.find_first_not_of(' ')), nullptr);
}

// Works from the back as removeBeginSpace does from the front; within the last line only the blank
// character is cut.
void Paragraph::removeEndSpace() {
    while (!lines.empty() && blankLineP(lines.back())) lines.pop_back();
    if (lines.empty()) return;
    const std::string_view last = lines.back()->getChars();
    if (last.ends_with(' '))
        lines.back() = makeOwned<FontString>(last.substr(0, last.find_last_not_of(' ') + 1), nullptr);
}

const Font* Paragraph::setFontInformation(const Paragraph& model, bool withParagraphInfo) {
    if (withParagraphInfo) info = model.info;
    // By now `info` may already have been taken over, even though no font can be.
    if (model.lines.empty()) {
        DLLErrorMessage(libraryText::programmingError);
        return nullptr;
    }
    const FontString* modelLine = model.lines.front().get();
    for (size_t line = 0; line < lines.size(); ++line) {
        if (line < model.lines.size()) {
            modelLine = model.lines[line].get();
            lines[line]->setFontInformation(*modelLine, withParagraphInfo);
        } else {
            lines[line]->verifyFont(modelLine->getLastFont());
        }
    }
    // Belongs to the last model line reached, which is not the model's last if this paragraph has
    // fewer lines.
    return modelLine->getLastFont();
}

void Paragraph::decacheFonts(const SimpleWindow& window) {
    for (const auto& line : lines) line->decacheFonts(window);
}

Coord Paragraph::computeIndentation(int line) const {
    return line == 0 ? info.indentation.firstLine : info.indentation.left;
}

Coord Paragraph::getLineMaxWidth(int line, Coord width) const {
    return width - computeIndentation(line) - info.indentation.right;
}

Justification Paragraph::getLineJustification(int line) const {
    // A paragraph of a single line counts as its last line too, so full justification never
    // stretches it.
    const bool lastOfFull = info.justification == Justification::full && line == lineCount() - 1;
    return lastOfFull ? Justification::left : info.justification;
}

Coord Paragraph::getStringLeft(const SimpleWindow& window, Coord width) const {
    // Starting from maxCoord lets the first line set the minimum; without lines the answer is 0.
    Coord left = lines.empty() ? 0 : maxCoord;
    for (const auto& line : lines) left = std::min(left, line->justifyOffset(window, width, info.justification));
    return left;
}

}  // namespace vireo
