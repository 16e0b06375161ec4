// How lines, paragraphs and whole texts are stored. Nothing is tidied on reading: signatures cover these bytes.

#include <utility>

#include "fcore/object/file/records.h"
#include "fcore/object/settings/messages.h"
#include "fcore/text/rich/multi_paragraph.h"

namespace vireo {
namespace {

namespace tag {
// Each paragraph is a tagged record of its own here. readAttrib takes this form too, but newwrite
// stores paragraphs under 746, in the untagged layout.
constexpr Tag paragraphRecords = 744;
constexpr Tag visible = 745;
constexpr Tag paragraphs = 746;
constexpr Tag lines = 752;
constexpr Tag paragraphInfo = 753;
constexpr Tag baseFont = 760;
constexpr Tag runs = 761;
}  // namespace tag

/// Set beside the justification, so that the byte is never 0, which stands for a paragraph without formatting.
constexpr uint8_t formattedBits = 0xF0;
constexpr uint8_t justificationBits = 0x0F;

/// No run, line or paragraph of the untagged layout is shorter.
constexpr size_t leastPartSize = 3;

template <class Part>
void writeParts(File& file, const std::vector<Owned<Part>>& parts) {
    // The count takes two bytes, which limits a list to 65535 parts.
    file.write<uint16_t>(parts.size());
    for (const auto& part : parts) part->write(file);
}

template <class Part>
std::vector<Owned<Part>> readParts(File& file) {
    std::vector<Owned<Part>> parts;
    // A file that fails ends the loop early, and the parts read until then are returned, the last
    // perhaps incomplete. Callers have to ask the file whether it failed.
    for (size_t count = file.readCount(leastPartSize); count > 0 && !file.failed(); --count) {
        parts.push_back(makeOwned<Part>());
        parts.back()->read(file);
    }
    return parts;
}

void writeInfo(File& file, const ParagraphInfo& info) {
    file.write<uint8_t>(static_cast<uint8_t>(info.justification) | formattedBits);
    file.write<int16_t>(info.indentation.left);
    file.write<int16_t>(info.indentation.right);
    file.write<int16_t>(info.indentation.firstLine);
}

ParagraphInfo readInfo(File& file, uint8_t firstByte) {
    // Braces evaluate their parts from left to right, so the three reads follow the order in which
    // writeInfo writes. As arguments in parentheses they would have no fixed order. A
    // justification of 5 to 15 is kept as read and written back the same.
    return {static_cast<Justification>(firstByte & justificationBits),
            {file.read<int16_t>(), file.read<int16_t>(), file.read<int16_t>()}};
}

// This layout has no separate base font: the run at index 0 supplies it, and the others stay runs.
// The characters come after the runs, so they are read last.
Owned<FontString> readValueLine(File& file) {
    Owned<Font> baseFont;
    FontString::Runs runs;
    for (auto& run : readParts<FontPosition>(file)) {
        if (file.failed()) break;
        if (run->index != 0) {
            runs.push_back(std::move(run));
            continue;
        }
        // A second run at index 0 is reported, and its font replaces the first.
        if (baseFont) DLLErrorMessage(libraryText::programmingError);
        baseFont = std::move(run->font);
    }
    return makeOwned<FontString>(file.readString(), std::move(baseFont), std::move(runs));
}

}  // namespace

void FontString::newwrite(File& file, uddword flags) const {
    String::newwrite(file, flags);
    newwriteObject(file, tag::baseFont, baseFont.get());
    writeListAttrib(file, tag::runs, runs);
}

// False means that the tag is not one of these two, and that nothing was read.
bool FontString::readAttrib(File& file, Tag tag) {
    switch (tag) {
    case tag::baseFont: baseFont = readRecord<Font>(file); return true;
    case tag::runs: runs = readList<FontPosition>(file); return true;
    default: return false;
    }
}

// No tags mark the parts here, so `read` must take font, runs and characters in just this order.
void FontString::write(File& file) const {
    Font::write(file, baseFont.get());
    writeParts(file, runs);
    file.writeString(chars);
}

void FontString::read(File& file) {
    baseFont = Font::readCreate(file);
    runs = readParts<FontPosition>(file);
    chars = file.readString();
    // The size measured before belongs to the old characters and fonts.
    forgetSize();
}

void Paragraph::newwriteParaInfo(File& file) const {
    // Default formatting is left out altogether, so a paragraph read without this attribute keeps
    // the info it was made with.
    if (info != ParagraphInfo{}) file.writeSmallAttrib(tag::paragraphInfo, [&] { writeInfo(file, info); });
}

void Paragraph::newwrite(File& file, uddword) const {
    newwriteParaInfo(file);
    writeListAttrib(file, tag::lines, lines);
}

bool Paragraph::readAttrib(File& file, Tag tag) {
    switch (tag) {
    case tag::lines: lines = readList<FontString>(file); return true;
    case tag::paragraphInfo: info = readInfo(file, file.read<uint8_t>()); return true;
    default: return false;
    }
}

// Takes one byte for default formatting and seven otherwise: the marked justification and three
// indents of two bytes.
void Paragraph::writeParaInfo(File& file) const {
    if (info == ParagraphInfo{}) return file.write<uint8_t>(0);
    writeInfo(file, info);
}

void Paragraph::readParaInfo(File& file) {
    const auto firstByte = file.read<uint8_t>();
    // The byte has been consumed by now and holds the justification, so it is handed on to
    // readInfo.
    info = firstByte == 0 ? ParagraphInfo{} : readInfo(file, firstByte);
}

void Paragraph::write(File& file) const {
    writeParaInfo(file);
    writeParts(file, lines);
}

void Paragraph::read(File& file) {
    readParaInfo(file);
    lines = readParts<FontString>(file);
}

void MultiParagraph::newwrite(File& file, uddword) const {
    // Only the outer attribute is tagged. Within it, paragraphs and their lines have the same
    // layout as in `write`.
    file.writeAttrib(tag::paragraphs, [&] { writeParts(file, paragraphs); });
}

bool MultiParagraph::readAttrib(File& file, Tag tag) {
    switch (tag) {
    case tag::paragraphs: paragraphs = readParts<Paragraph>(file); return true;
    case tag::paragraphRecords: paragraphs = readList<Paragraph>(file); return true;
    case tag::visible: visible = file.read<uint8_t>() != 0; return true;
    default: return false;
    }
}

void MultiParagraph::read(File& file) {
    paragraphs = readParts<Paragraph>(file);
    visible = file.read<uint8_t>() != 0;
}

Ref<MultiParagraph> MultiParagraph::readCreate(File& file) {
    // A leading 0 stands for no text at all. A file that fails later still gives a text, with
    // whatever was read until then.
    if (file.read<uint8_t>() == 0) return nullptr;
    auto text = makeRef<MultiParagraph>();
    text->read(file);
    return text;
}

void MultiParagraph::readValues(File& file) {
    paragraphs.clear();
    for (size_t count = file.readCount(leastPartSize); count > 0 && !file.failed(); --count) {
        auto paragraph = makeOwned<Paragraph>();
        paragraph->readParaInfo(file);
        // Each entry holds formatting and a single line, with no count of lines between them.
        paragraph->lines.push_back(readValueLine(file));
        paragraphs.push_back(std::move(paragraph));
    }
}

}  // namespace vireo
