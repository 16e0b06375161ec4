#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fcore/object/values/value.h"
#include "fcore/text/font/font.h"
#include "fcore/text/rich/cursorpos.h"
#include "fcore/text/rich/paragraph.h"
#include "fcore/text/rich/text_layout.h"

namespace vireo {

class Number;

/// The place under a point.
struct TextHit {
    Cursorpos position;
    /// How far below the last line the point lies; 0 when it does not.
    Coord below = 0;
};

/// A caret, relative to the top left corner of its box.
struct CaretPlace {
    Coord x = 0;
    Coord y = 0;
    Coord height = 0;
};

/// A line and its place in a box.
struct PlacedLine {
    const FontString& text;
    /// Counted over all paragraphs.
    int number;
    LineBox box;
    /// What the line needs to be shown: the leading below the text's last line does not count.
    Coord height;
};

/// Rich text: the text of labels, of field values and of scripts. A character offset counts every character before
/// a place, and one for each paragraph break.
class MultiParagraph : public Value {
public:
    VIREO_OBJECT(type::multiParagraph);

    /// The most characters that `getEntireString` gives, line feeds included.
    static constexpr int longestString = 32764;

    /// No paragraph at all; for the readers.
    MultiParagraph() = default;
    /// One unwrapped paragraph for each piece between line feeds. Without a font the default one is used.
    explicit MultiParagraph(std::string_view text, Owned<Font> font = nullptr,
                            Justification justification = Justification::notSet, Indentation indentation = {});
    /// One paragraph for each text, in the default font.
    explicit MultiParagraph(std::span<const std::string> texts);

    /// A copy that shares nothing with this text.
    Ref<MultiParagraph> copyMP() const;
    /// Gives a text without paragraphs, and each paragraph without lines, an empty one. Only files hold such texts.
    void fillEmptyParagraphs();

    // The characters.

    /// The paragraphs, separated by line feeds. A text beyond `longestString` gives a message and nothing.
    std::string getEntireString() const;
    /// The same without a limit.
    std::string plainText() const;
    /// No character and no paragraph break.
    bool emptyStringP() const;
    bool whiteSpaceP() const;
    using Value::Eql;
    /// The same characters in the same lines; fonts and formatting do not count.
    bool Eql(const MultiParagraph& other) const;
    /// Whether one line contains the text, in any case.
    bool matchPattern(std::string_view pattern) const;
    /// The number in the only paragraph that is not blank, 0 for an empty text, null for anything else.
    Ref<Number> parseNumber() const;
    /// The number in a text of exactly one line.
    std::optional<long double> numberP() const;
    /// Whether the text from `start` on fits an input template. '#' stands for a digit, '?' for a letter, '&' for a
    /// letter and '!' for any character, both of which are made upper case in the text; ';' makes the next
    /// character a literal, and square brackets enclose what may be left out.
    bool matchTemplate(std::string_view pattern, Cursorpos start = {});

    void capitalize();
    void lowercase();
    void uppercase();
    /// In upper case, the last word before a place in its line.
    std::string getLastWord(Cursorpos position) const;
    /// Makes the word that ends at a place upper case.
    void upperCaseKeyword(Cursorpos position);

    /// The characters between two places with their fonts, in paragraphs without formatting.
    Ref<MultiParagraph> copySelection(Cursorpos from, Cursorpos to) const;
    /// The same between two offsets; an `end` of -1 is the end of the text.
    Ref<MultiParagraph> substring(int start, int end) const;
    /// A copy with another text appended, whose first line takes this text's last font.
    Ref<MultiParagraph> concatenate(const MultiParagraph& other) const;
    /// A copy without white space at either end; a text of one paragraph is copied as it is.
    Ref<MultiParagraph> removeExtraSpacing() const;

    // Lines and places. Lookups answer null for what does not exist.

    /// Paragraph breaks do not count.
    int totalChars() const;
    int totalLines() const;
    /// The offset of the text's end.
    int endOffset() const;
    /// The paragraph that holds a line; `firstLine` receives the number of its first line.
    Paragraph* getParagraphForCursor(int line, int* firstLine = nullptr) const;
    int getParagraphStart(const Paragraph& paragraph) const;
    Paragraph* getNextParagraph(const Paragraph& paragraph) const;
    Paragraph* getPreviousParagraph(const Paragraph& paragraph) const;
    FontString* getLine(int line) const;
    FontString* getLastLine() const;
    /// 0 for a line that does not exist.
    int lineLength(int line) const;

    int findPositionFromBegin(Cursorpos position) const;
    /// An offset at the end of a line stays on that line; one past the text gives the line after the last.
    Cursorpos findCursorposPositionFromBegin(int offset) const;
    /// One step forward or back. The caller sees to it that there is one.
    void incrementCursorpos(Cursorpos& position) const;
    void decrementCursorpos(Cursorpos& position) const;
    Cursorpos endLine(Cursorpos position) const;
    Cursorpos beginParagraph(Cursorpos position) const;
    Cursorpos endParagraph(Cursorpos position) const;
    Cursorpos endString() const;
    bool endLineP(Cursorpos position) const { return position == endLine(position); }
    bool endParagraphP(Cursorpos position) const { return position == endParagraph(position); }
    bool endStringP(Cursorpos position) const { return position >= endString(); }
    /// Moves a place at the end of a wrapped line to the start of the next.
    void verifyCursorposNotAtEnd(Cursorpos& position) const;
    /// 0 at the end of a line.
    char getChar(Cursorpos position) const;
    /// Answers the character at a place and steps on: a line feed at the end of every line, `endOfText` after the
    /// last one.
    char getNextChar(Cursorpos& position) const;
    static constexpr char endOfText = '\xFF';

    // Fonts and formatting.

    /// The base font of the first line.
    Font* getBaseFont() const;
    /// Gives the first line a copy of the font as its base font.
    void setBaseFont(const Font* font);
    /// See `FontString::getFontAt`.
    Font* getFontAt(bool ofCharacter, Cursorpos position) const;
    Justification getJustificationAt(Cursorpos position) const;
    SharedFontAttributes getFontEqual(Cursorpos from, Cursorpos to) const;
    void setTextJustify(Justification justification);
    /// Justifies the paragraphs that start at or after `from`, up to the one that holds `to`.
    void setTextJustify(Justification justification, Cursorpos from, Cursorpos to);
    bool allNotJustify() const;
    /// Takes over the fonts of a text of the same shape, and with `withParagraphInfo` its formatting too.
    void setFontInformation(const MultiParagraph& model, bool withParagraphInfo);
    void removeFontStyle(const FontStyle* style);
    void decacheFonts(const SimpleWindow& window);

    // Measuring and hit testing. Points are relative to the box.

    /// The size of the lines from `firstLine` on, indents and justification included.
    TextSize drawSize(SimpleWindow& window, int firstLine, Coord boxWidth) const;
    /// The least that justification moves any line.
    Coord getStringLeft(const SimpleWindow& window, Coord width) const;
    /// The number of the last line that fits into the box whole; never below 0.
    int maxLineDisplayed(const TextBox& box) const;
    /// A line before the box's first one lies above the box.
    std::optional<PlacedLine> getInfoAboutLine(const TextBox& box, int line) const;
    CaretPlace drawXYPosition(const TextBox& box, Cursorpos position) const;
    TextHit findPositionFromXY(const TextBox& box, Coord x, Coord y) const;
    /// How many empty lines must be appended to reach a point that far below the text.
    int numberReturnsForPosition(const SimpleWindow& window, Coord below) const;

    // Drawing.

    /// Draws the lines that fit into the box, and the first one in any case. Answers whether all were drawn.
    bool drawString(const TextBox& box, bool drawAllLines = false) const;
    /// Rules the box with the current pen, from the first line down to its bottom. With `realHeight` a rule lies
    /// right under its line's largest font, else at the top of the next line.
    void drawUnderLines(const TextBox& box, bool realHeight) const;
    /// Draws the first line of each paragraph, turned counter-clockwise by steps of 5 degrees.
    void drawRotatedString(SimpleWindow& window, Coord x, Coord y, int rotation) const;
    /// Inverts the characters between two places.
    void drawSelectedChars(const TextBox& box, Cursorpos from, Cursorpos to) const;
    /// Has the characters between two places repainted. The box is in page coordinates.
    void drawInvalidate(const TextBox& box, Cursorpos from, Cursorpos to) const;
    /// Has the lines repainted that changed or moved since they were drawn.
    void verifyInvalidate(const TextBox& box) const;

    // Editing. Each operation moves the cursor to where the user expects it and has the old places of the lines
    // that it changes repainted; `verifyInvalidate` sees to their new ones. An impossible step beeps.

    /// Inserts plain text in the font at the cursor.
    void insertString(const TextBox& box, Cursorpos& cursor, std::string_view text, EditMode mode);
    void insertString(const TextBox& box, Cursorpos& cursor, const FontString& line, EditMode mode);
    /// The paragraphs after the first keep their formatting, and are inserted even in a single line.
    void insertString(const TextBox& box, Cursorpos& cursor, const MultiParagraph& text, EditMode mode);
    void insertChar(const TextBox& box, Cursorpos& cursor, char character, EditMode mode);
    /// Splits the paragraph at the cursor and answers the new one.
    Paragraph* insertReturn(const TextBox& box, Cursorpos& cursor, bool rewrap);
    /// Removes the character or paragraph break after the cursor, and answers it as `deleteSelection` does.
    Ref<MultiParagraph> deleteChar(const TextBox& box, Cursorpos& cursor, bool rewrap);
    /// Removes what lies before a cursor at the start of a line; true when that was a paragraph break.
    bool ruboutChar(const TextBox& box, Cursorpos& cursor, bool rewrap);
    /// Answers what was removed, with its paragraphs' formatting so that it can be put back. `from` is the cursor.
    Ref<MultiParagraph> deleteSelection(const TextBox& box, Cursorpos& from, Cursorpos to, bool rewrap);
    /// Indents the paragraphs between two places and wraps them anew.
    void setParaProperties(SimpleWindow& window, Coord width, Cursorpos from, Cursorpos to, Indentation indentation);
    /// Changes the fonts of a range, and wraps it anew unless the box's width is 0. An empty range changes the font
    /// for what is typed there next.
    void setFontParameter(const TextBox& box, const FontProcedure& change, Cursorpos from, Cursorpos to);
    void rewrapAll(SimpleWindow& window, Coord width);
    /// Wraps the paragraphs from the one that holds `fromLine` to the one that holds `toLine`.
    void rewrapSome(SimpleWindow& window, Coord width, int fromLine, int toLine);

    // As a value.

    /// This very text.
    Ref<MultiParagraph> printInternal() const override;
    /// With a carriage return and a line feed between paragraphs.
    void printDBInternal(Stream& stream, bool quote) const override;
    bool EqlValue(const Value& other) const override;
    bool Greater(const Value& other) const override;
    bool Less(const Value& other) const override;
    bool Equal(const Value& other) const override;
    bool Matches(const Value& other) const override;

    void newwrite(File& file, uddword flags) const override;
    bool readAttrib(File& file, Tag tag) override;
    void read(File& file) override;
    /// Reads a byte that tells whether a text follows, then the untagged layout.
    static Ref<MultiParagraph> readCreate(File& file);
    /// Reads a value of an old filled form, whose paragraphs are not wrapped.
    void readValues(File& file);

    /// None is null.
    std::vector<Owned<Paragraph>> paragraphs;
    /// Cleared while the editor shows its own copy in this text's place.
    bool visible = true;
    /// The text is the value of an input field.
    bool fieldText = false;

private:
    /// Where a line is kept.
    struct LinePlace {
        Paragraph* paragraph = nullptr;
        int paragraphIndex = 0;
        int firstLine = 0;
        int lineInParagraph = 0;

        explicit operator bool() const { return paragraph != nullptr; }
        int number() const { return firstLine + lineInParagraph; }
        FontString& line() const { return *paragraph->lines[lineInParagraph]; }
        bool lastOfParagraphP() const { return lineInParagraph == paragraph->lineCount() - 1; }
    };

    LinePlace locate(int line) const;
    /// Like `locate`, for a cursor that has to be in the text.
    LinePlace locateCursor(Cursorpos cursor) const;
    /// Visits the pieces of the lines between two places.
    void forEachPiece(Cursorpos from, Cursorpos to,
                      const std::function<void(const LinePlace&, int start, int end)>& visit) const;
    /// Visits the lines from the box's first one down, while the visitor answers true.
    void placeLines(const TextBox& box, const std::function<bool(const PlacedLine&)>& visit) const;
    /// Visits the pieces of the lines between two places that the box shows.
    void placePieces(const TextBox& box, Cursorpos from, Cursorpos to,
                     const std::function<void(const PlacedLine&, int start, int end)>& visit) const;
    /// With the paragraphs' formatting.
    Ref<MultiParagraph> copyRange(Cursorpos from, Cursorpos to) const;
    /// Takes what follows a place out of its paragraph.
    static Owned<Paragraph> cutParagraph(SimpleWindow& window, const LinePlace& place, int index);
};

/// Reads a text character by character.
struct MultiParagraphBuffer {
    const MultiParagraph& text;
    Cursorpos position;

    char getnextchar() { return text.getNextChar(position); }
};

/// The sound of an impossible step of an edit. Unlike the beep of error messages it cannot be turned off. A step that
/// refuses what was typed or pasted says why in the status line.
void DLLbeep(std::string_view why = {});

/// `MultiParagraph::copyMP`, and null for null.
Ref<MultiParagraph> copyMPDLL(const MultiParagraph* text);

/// The value for a database column's text, without trailing blanks: rich text if it has a line feed, else a
/// `StringValue`.
Ref<Value> makeMPForDatabase(std::string_view text);

}  // namespace vireo
