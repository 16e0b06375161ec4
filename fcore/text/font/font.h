#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "fcore/object/core/object.h"
#include "fcore/text/drawing/coordinates.h"
#include "fcore/text/font/font_attributes.h"
#include "fcore/text/font/font_style.h"

namespace vireo {

class SimpleWindow;
class WindowsFont;

/// Which attributes several fonts have in common.
struct SharedFontAttributes {
    bool style = true;
    bool name = true;
    bool size = true;
    bool leading = true;
    bool width = true;
    bool spacing = true;
    bool strike = true;
    bool italic = true;
    bool bold = true;
    bool underline = true;
    bool reverse = true;
};

/// The character attributes of a run of text, as overrides on top of a style. A getter answers the font's own
/// value, else the style's, else the default. A setter stores only what differs from the style.
class Font : public Object {
public:
    VIREO_OBJECT(type::font);

    explicit Font(Ref<FontStyle> style = nullptr);

    /// The font itself, or for null the plain system font that stands in for a missing one.
    static const Font& orSystem(const Font* font);

    /// A copy whose style is the one that the style copy procedure gives for this font's.
    Owned<Font> copyFont() const;
    /// Not supported: fonts are copied by `copyFont`.
    Owned<Object> copyObject() const override;

    FontStyle* getStyle() const { return style.get(); }
    /// The face that this font sets, whatever its style says.
    const std::optional<std::string>& getOwnName() const { return faceName; }
    /// The face to draw with; none means the default face.
    const std::optional<std::string>& getName() const;
    uint8_t getSize() const;
    FontWeight getWeight() const;
    bool getBold() const { return getWeight() == FontWeight::bold; }
    FontItalic getItalic() const;
    FontSwitch getUnderline() const;
    FontSwitch getStrike() const;
    FontSwitch getReverse() const;
    uint8_t getWidth() const;
    uint8_t getSpacing() const;
    uint16_t getLeading() const;
    TextColor getColor() const;

    void setName(std::optional<std::string_view> name);
    void setSize(uint8_t points);
    void setWeight(FontWeight weight);
    void setBold(bool on);
    void setItalic(bool on);
    void setUnderline(bool on);
    void setStrike(bool on);
    void setReverse(bool on);
    void setWidth(uint8_t percent);
    void setSpacing(uint8_t spacing);
    void setLeading(uint16_t tenthsOfPoint);
    void setColor(TextColor color);
    /// Overrides all five codes with the plain ones, even where the style has them already.
    void setNormal();
    /// Takes another style and drops the overrides, except for face, width and spacing.
    void setTextStyle(Ref<FontStyle> newStyle);
    void setTextStyleOnly(Ref<FontStyle> newStyle);
    /// Lets go of the style if it is this one.
    void removeFontStyle(const FontStyle* removed);

    /// The same style and the same overrides. Fonts that merely look alike differ.
    bool Eql(const Font& other) const;
    /// Clears the flags of the attributes in which the two fonts differ.
    void CompareEqual(const Font& other, SharedFontAttributes& shared) const;

    /// The cache's entry that measures and draws this font in the surface's coordinate system.
    const WindowsFont& getWindowFont(const SimpleWindow& window) const;
    /// Forgets that entry; needed after the style has changed.
    void decache() { cached = {}; }

    void newwrite(File& file, uddword flags) const override;
    void newread(File& file, uddword& flags) override;
    bool readAttrib(File& file, Tag tag) override;
    /// Not supported: the old layout is read by `readCreate`.
    void read(File& file) override;
    /// The untagged layout, which lines of text use. It holds no colour, and allows for a missing font.
    static void write(File& file, const Font* font);
    static Owned<Font> readCreate(File& file);

private:
    /// What was read but cannot be told from the attributes. Signatures cover a text's bytes, so a font that was
    /// not changed is written just as it was read.
    struct StoredForm {
        bool withOverrides = false;
        uint8_t unknownStyleNumber = 0;
    };

    struct CacheEntry {
        const WindowsFont* font = nullptr;
        CoordinateSystem system{};
        unsigned generation = 0;
    };

    const FontAttributes& inherited() const;
    template <class T>
    void setOverride(T& own, T value, T inheritedValue);
    void noteChange();
    bool overridesBesidesColorP() const;
    void resetOverrides();
    uint8_t styleNumber() const;
    void setStyleNumber(uint8_t number);

    Ref<FontStyle> style;
    std::optional<std::string> faceName;
    FontAttributes overrides;
    StoredForm stored;
    mutable CacheEntry cached;
};

/// `Font::copyFont`, and null for null.
Owned<Font> copyFontForForm(const Font* font);

/// One change, applied to every font of a selection.
using FontProcedure = std::function<void(Font&)>;

FontProcedure setFontSizeProc(uint8_t points);
FontProcedure setFontWidthProc(uint8_t percent);
FontProcedure setFontSpacingProc(uint8_t spacing);
FontProcedure setFontBoldProc(bool on);
FontProcedure setFontItalicProc(bool on);
FontProcedure setFontUnderlineProc(bool on);
FontProcedure setFontStrikeProc(bool on);
FontProcedure setFontReverseProc(bool on);
FontProcedure setFontNameProc(std::string_view face);
FontProcedure setFontLeadingProc(uint16_t tenthsOfPoint);
FontProcedure setFontColorProc(TextColor color);
FontProcedure setTextStyleProc(Ref<FontStyle> style);
/// Switches bold, italic, underline, strike-out and reverse off.
FontProcedure setFontStyleNormalProc();

// The application ties fonts to the form that is being read or edited through three procedures.

/// The style with a number; null for 0 or a number that is not assigned.
using GetFontStyleProc = std::function<Ref<FontStyle>(uint8_t number)>;
/// The face to use in place of one that a file names; none to keep it.
using VerifyFontNameProc = std::function<std::optional<std::string>(std::string_view face)>;
/// The style to which the copy of a font refers.
using FontStyleCopyProc = std::function<Ref<FontStyle>(FontStyle& style)>;

void setFontProcs(GetFontStyleProc getStyle, VerifyFontNameProc verifyName);
void setFontStyleCopyProc(FontStyleCopyProc copyStyle);

/// Passes a face that was read through the application's check. False when there is no such check.
bool verifyFontName(std::optional<std::string>& face);

}  // namespace vireo
