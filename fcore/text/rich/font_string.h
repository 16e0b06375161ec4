#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fcore/object/core/object.h"
#include "fcore/object/core/region.h"
#include "fcore/object/strings/string.h"
#include "fcore/text/font/font.h"
#include "fcore/text/font/font_position.h"
#include "fcore/text/rich/cursorpos.h"
#include "fcore/text/rich/text_layout.h"

namespace vireo {

/// The size of a stretch of a line.
struct LineMetrics {
    Coord width = 0;
    /// With the leading.
    Coord lineHeight = 0;
    Coord descent = 0;
};

/// What a line that follows another one starts with.
struct NewLineInfo {
    Coord lineHeight = 0;
    Coord descent = 0;
    const Font* lastFont = nullptr;
};

/// The extra advance of full justification: so much for every character, and one unit more for the first few.
struct LineFill {
    Coord perCharacter = 0;
    Coord remainder = 0;
};

/// One line of rich text: characters, the font of the first of them, and the runs that change the font.
///
/// Every edit leaves the runs minimal: sorted, inside the line, and each different from the font before it. A line
/// that was read keeps its runs as they were stored. Two runs at one index are a pending pair: the first holds the
/// font for what is typed there next, the second that of the text that follows.
///
/// Ranges run from `from` up to but not including `to`, and are cut to the line.
class FontString : public String {
public:
    VIREO_OBJECT(type::fontString);

    using Runs = std::vector<Owned<FontPosition>>;

    FontString() = default;
    FontString(std::string_view characters, Owned<Font> baseFont, Runs runs = {});

    /// A copy with all fonts. It is not on screen.
    Owned<FontString> getFontString() const;
    Owned<Object> copyObject() const override;

    int length() const { return static_cast<int>(chars.size()); }
    /// Null in a line that was made without a font.
    Font* getBaseFont() const { return baseFont.get(); }
    void setBaseFont(Owned<Font> font);
    const Runs& getRuns() const { return runs; }
    /// With `ofCharacter`, the font of the character at the index; else the font that typing there continues.
    Font* getFontAt(bool ofCharacter, int index) const;
    Font* getLastFont() const;
    /// The first run that starts after `from` and before `to`, or null.
    const FontPosition* findNextFontPosition(int from, int to) const;
    /// The index of the first blank or line feed in the range, else the range's end.
    int getEndWordIndex(int from, int to) const;
    /// 0 outside the line.
    char at(int index) const;

    // Edits of the characters and runs alone.

    void insertCharInternal(int index, char character);
    /// The characters take the font that typing at the index continues.
    void insertStringInternal(int index, std::string_view characters);
    /// The characters keep their fonts, and so do those after them.
    void insertStringInternal(int index, const FontString& inserted);
    /// Answers what was removed.
    Owned<FontString> deleteSelectionInternal(int from, int to);
    Owned<FontString> copySelection(int from, int to) const;
    /// Replaces the characters and keeps the runs that lie within the new ones.
    void setString(std::string_view characters);
    /// Cuts the line to a length; the runs stay.
    void setFillpointer(int newLength);
    void clear() { setFillpointer(0); }
    void minimizeFonts();

    // The same for a line that may be on screen: its place is repainted.

    void insertChar(SimpleWindow& window, int index, char character);
    void insertString(SimpleWindow& window, int index, std::string_view characters);
    void insertString(SimpleWindow& window, int index, const FontString& inserted);
    Owned<FontString> deleteSelection(SimpleWindow& window, int from, int to);
    /// Cuts off the characters from the index on and answers them.
    Owned<FontString> copyEndofLine(SimpleWindow& window, int index);
    /// Puts another line's characters in front of this one's.
    void mergeInto(SimpleWindow& window, const FontString& front);

    // Changes of font.

    void setFontParameter(SimpleWindow& window, const FontProcedure& change, int from, int to);
    /// Changes the font for what is typed at the index next.
    void addNewFont(const FontProcedure& change, int index);
    void setFont(SimpleWindow& window, Owned<Font> font, int from, int to);
    /// With `all`, takes over the model's fonts; else only its base font, and only if this line's has neither a
    /// style nor a face.
    void setFontInformation(const FontString& model, bool all);
    /// Gives a base font that has neither a style nor a face those of `font`.
    void verifyFont(const Font* font);
    void removeFontStyle(const FontStyle* style);

    // Measuring. Widths come from the font cache, so they are the same on every device and at every zoom.

    /// The font's leading, or else 1.2 times its size.
    static Coord getCurrentLineHeight(const SimpleWindow& window, const Font* font);
    /// The size of a range at its place in the line, without justification. A blank that ends the line counts only
    /// when asked for.
    LineMetrics getTextWidth(const SimpleWindow& window, int from, int to, bool countTrailingBlank) const;
    /// The size of the whole line without a trailing blank. It is kept until the line changes.
    const LineMetrics& drawSize(const SimpleWindow& window) const;
    /// Measures the line again.
    void updateSize(const SimpleWindow& window) const;
    /// Measures the line again after a change of its fonts' styles.
    void decacheFonts(const SimpleWindow& window);
    /// Drops the kept size; needed after changing the characters through `String`.
    void forgetSize() { measured.reset(); }
    Coord getLineHeight(const SimpleWindow& window) const { return drawSize(window).lineHeight; }
    /// The size of the largest font, without leading.
    Coord getRealLineHeight(const SimpleWindow& window) const;
    NewLineInfo getNewLineInfo(const SimpleWindow& window) const;
    /// How far centring or right justification moves the line.
    Coord justifyOffset(const SimpleWindow& window, Coord lineWidth, Justification justification) const;
    LineFill getFilledInformation(const SimpleWindow& window, Coord lineWidth, Justification justification) const;

    /// Where to break a line that holds the characters of the range: after the last blank that fits, else after
    /// the last character that fits. Answers the range's end when all of it fits.
    int findMaxIndexWithinBounds(const SimpleWindow& window, Coord maxWidth, int from = 0, int to = lineEnd) const;
    /// The end of the longest start of the range that fits; it has at least one character.
    int findMaxIndexWithinBoundsNoBreaks(const SimpleWindow& window, Coord maxWidth, int from, int to) const;
    /// The width of a line that holds the characters of the range, or none when it is `limit` or more. Measuring
    /// stops at the limit.
    std::optional<Coord> widthBelow(const SimpleWindow& window, Coord limit, int from, int to) const;

    /// The caret index nearest to a distance from the line's left edge.
    int findPositionInternal(const SimpleWindow& window, const LineBox& box, Coord x) const;
    /// The distance of the caret before a character from the line's left edge.
    Coord findXPosition(const SimpleWindow& window, const LineBox& box, int index) const;
    /// The rectangle in which a range is drawn, cut to the line's box.
    Region findRegion(const SimpleWindow& window, const LineBox& box, int from, int to) const;

    // Drawing. A line remembers where it was drawn, so that only lines that changed or moved are repainted.

    /// Draws the characters that fit into the box.
    void drawString(SimpleWindow& window, const LineBox& box) const;
    /// Turns the line about the point by steps of 5 degrees, counter-clockwise. Before that it lies `depth` below it.
    void drawRotatedString(SimpleWindow& window, Coord x, Coord y, int rotation, Coord depth = 0) const;
    /// Inverts the rectangle of a range.
    void drawSelectedChars(SimpleWindow& window, const LineBox& box, int from, int to) const;
    /// Has the place where the line was drawn repainted, and takes it as no longer on screen.
    void forceInvalidate(SimpleWindow& window) const;
    /// Has a range of the line repainted. The box is in page coordinates, as for all invalidation.
    void drawInvalidate(SimpleWindow& window, const LineBox& box, int from, int to) const;
    /// Has the old and the new place repainted unless the line was drawn just there; true when it did.
    bool invalidateMaybe(SimpleWindow& window, const LineBox& box) const;

    void newwrite(File& file, uddword flags) const override;
    bool readAttrib(File& file, Tag tag) override;
    void read(File& file) override;
    /// The untagged layout.
    void write(File& file) const;

private:
    friend class LineWalker;

    struct Measurement {
        LineMetrics metrics;
        CoordinateSystem system;
    };

    /// In page coordinates.
    struct Placement {
        LineBox box;
        /// All that drawing may have touched.
        Region ink;
    };

    struct Range {
        int from;
        int to;
    };

    Range cutToLine(int from, int to) const;
    /// The place in `runs` of the first run that starts at or after the index.
    size_t firstRunFrom(int index) const;
    bool pendingPairP(size_t run, int index) const;
    void shiftRuns(size_t first, int distance);
    void insertRun(size_t place, int index, Owned<Font> font);
    void startRunAt(int index);
    void eraseRuns(int from, int to);
    Placement placementIn(const SimpleWindow& window, const LineBox& box) const;
    void forEachFont(const FontProcedure& visit) const;

    Owned<Font> baseFont;
    Runs runs;
    mutable std::optional<Measurement> measured;
    mutable std::optional<Placement> lastDrawn;
};

/// Lines that are lower than this many points on screen are drawn as grey bars. 0, at the start, greeks nothing.
void setGreekTextSizePoints(int32_t points);
int32_t getGreekTextSizePoints();

}  // namespace vireo
