#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "fcore/text/rich/multi_paragraph.h"

namespace test {

/// In thousandths of an inch every character of this font is 100 wide, and a line is 194 high.
inline vireo::Owned<vireo::Font> typewriter() {
    auto font = vireo::makeOwned<vireo::Font>();
    font->setName("Courier New");
    font->setSize(12);
    return font;
}

constexpr vireo::Coord typewriterLineHeight = 194;

inline vireo::Ref<vireo::MultiParagraph> typewritten(std::string_view text,
                                                     vireo::Justification justification = vireo::Justification::notSet,
                                                     vireo::Indentation indentation = {}) {
    return vireo::makeRef<vireo::MultiParagraph>(text, typewriter(), justification, indentation);
}

/// The text with '|' wherever a line wraps.
inline std::string wrapped(const vireo::MultiParagraph& text) {
    std::string shown;
    for (const auto& paragraph : text.paragraphs) {
        if (paragraph != text.paragraphs.front()) shown += '\n';
        for (const auto& line : paragraph->lines) {
            if (line != paragraph->lines.front()) shown += '|';
            shown += line->getChars();
        }
    }
    return shown;
}

/// A mark for each character's font: 'b' for bold, 'i' for italic, 'B' for both and '.' for neither.
inline std::string looks(const vireo::FontString& line) {
    std::string marks;
    for (int index = 0; index < line.length(); ++index) {
        const vireo::Font& font = *line.getFontAt(true, index);
        marks += ".biB"[font.getBold() + 2 * (font.getItalic() == vireo::FontItalic::italic)];
    }
    return marks;
}

inline std::string looks(const vireo::MultiParagraph& text) {
    std::string marks;
    for (const auto& paragraph : text.paragraphs) {
        if (paragraph != text.paragraphs.front()) marks += '\n';
        for (const auto& line : paragraph->lines) marks += looks(*line);
    }
    return marks;
}

}  // namespace test
