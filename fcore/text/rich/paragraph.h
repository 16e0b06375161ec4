#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "fcore/object/core/object.h"
#include "fcore/text/rich/cursorpos.h"
#include "fcore/text/rich/font_string.h"
#include "fcore/text/rich/text_layout.h"

namespace vireo {

/// What a paragraph has besides its text.
struct ParagraphInfo {
    Justification justification = Justification::notSet;
    Indentation indentation;

    bool operator==(const ParagraphInfo&) const = default;
};

/// One paragraph of rich text: the lines into which wrapping has cut it.
class Paragraph : public Object {
public:
    VIREO_OBJECT(type::paragraph);

    Paragraph() = default;
    explicit Paragraph(Owned<FontString> line, ParagraphInfo info = {});
    Paragraph(std::string_view characters, Owned<Font> font);

    Owned<Paragraph> copyParagraph() const;
    Owned<Object> copyObject() const override { return copyParagraph(); }

    Indentation getIndentation() const { return info.indentation; }
    int lineCount() const { return static_cast<int>(lines.size()); }
    int totalChars() const;
    bool emptyP() const { return totalChars() == 0; }
    bool whiteSpaceP() const;
    /// The characters of all lines.
    std::string plainText() const;
    /// The same characters in the same lines; fonts and formatting do not count.
    bool Eql(const Paragraph& other) const;
    /// Whether one line contains the text, in any case.
    bool matchPattern(std::string_view pattern) const;

    void capitalize();
    void lowercase();
    void uppercase();
    /// Each drops the blank lines and the blanks at one end; a line that is cut loses its fonts.
    void removeBeginSpace();
    void removeEndSpace();

    /// Takes over the fonts of a paragraph of the same shape, and with `withParagraphInfo` its formatting too.
    /// Answers the model's last font.
    const Font* setFontInformation(const Paragraph& model, bool withParagraphInfo);
    void decacheFonts(const SimpleWindow& window);

    // Layout. Lines are counted within the paragraph.

    /// The indent of a line from the left edge.
    Coord computeIndentation(int line) const;
    Coord getLineMaxWidth(int line, Coord width) const;
    /// The last line of a fully justified paragraph is not stretched.
    Justification getLineJustification(int line) const;
    /// The least that justification moves any line.
    Coord getStringLeft(const SimpleWindow& window, Coord width) const;

    // Wrapping. `cursor` counts lines over the whole text, in which this paragraph starts at `firstLineNumber`; it
    // stays at the same character.

    /// Whether the line is too long.
    bool wrapLineP(const SimpleWindow& window, int line, Coord width) const;
    /// Whether the next line's first word may move up onto this one.
    bool unwrapLineP(const SimpleWindow& window, int line, Coord width) const;
    /// Makes one line of those from `first` to `last`.
    void joinLines(SimpleWindow& window, int first, int last);
    /// Joins a line and the next one.
    void unWrap(SimpleWindow& window, int line);
    /// Wraps the lines from `line` on, in time linear in their length. With `skipFirstUnwrap` no word moves up
    /// onto that first line.
    void justifyLine(SimpleWindow& window, Cursorpos& cursor, int line, int firstLineNumber, Coord width,
                     bool skipFirstUnwrap);
    void rewrapAll(SimpleWindow& window, Coord width);
    /// Moves the lines of `second` to the end of this paragraph, joining the two lines that meet.
    void mergeParagraphs(SimpleWindow& window, Paragraph& second);

    void newwrite(File& file, uddword flags) const override;
    bool readAttrib(File& file, Tag tag) override;
    void read(File& file) override;
    /// The untagged layout.
    void write(File& file) const;
    void writeParaInfo(File& file) const;
    void readParaInfo(File& file);

    /// None is null. Only a file can give a paragraph without lines.
    std::vector<Owned<FontString>> lines;
    ParagraphInfo info;

private:
    void newwriteParaInfo(File& file) const;
    void reflow(SimpleWindow& window, Cursorpos& cursor, int line, int firstLineNumber, Coord width,
                bool skipFirstUnwrap);
};

}  // namespace vireo
