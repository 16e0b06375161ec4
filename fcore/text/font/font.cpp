/*
 * Resolves a font's attributes from its own overrides, its style and a default set, and reads and
 * writes them in a tagged and an untagged layout. Setters call noteChange before they store
 * anything, which drops the cached window font and what was remembered from reading. The readers
 * fill the overrides directly instead, so that the remembered form survives until the font is
 * written again. Styles, face checks and style copies come from procedures that the application
 * installs for the whole process; these must be in place before fonts with styles are read or
 * copied.
 */
#include "fcore/text/font/font.h"

#include <utility>

#include "fcore/object/file/file.h"
#include "fcore/object/settings/messages.h"
#include "fcore/text/drawing/simple_window.h"
#include "fcore/text/font/font_cache.h"

namespace vireo {
namespace {

namespace tag {
// These numbers are stored in files, so they must not change or be used again for something else.
constexpr Tag packedWord = 776;
constexpr Tag faceName = 777;
constexpr Tag width = 778;
constexpr Tag leading = 779;
constexpr Tag styleNumber = 780;
constexpr Tag color = 781;
}  // namespace tag

/// The first byte of the untagged layout.
namespace storedFont {
// readCreate treats values above `none` as damage, so `none` has to remain the highest.
constexpr uint8_t styleOnly = 0;
constexpr uint8_t withOverrides = 1;
constexpr uint8_t none = 2;
}  // namespace storedFont

constexpr FontAttributes defaultAttributes = {
    .size = defaultFontSize, .codes = FontCodes::plain(), .width = normalFontWidth};

GetFontStyleProc _GetFontStyleProc;
VerifyFontNameProc _VerifyFontNameProc;
FontStyleCopyProc _FontStyleCopyProc;

// The zero value of the type means "not set": own size 0 over an inherited 12 gives 12, own size
// 10 gives 10.
template <class T>
T ownOr(T own, T inherited) {
    return own != T{} ? own : inherited;
}

// A font without a style needs no procedure. If one is needed but not installed, the error is
// reported and the copy has no style.
Ref<FontStyle> copyStyle(const Ref<FontStyle>& style) {
    if (!style) return nullptr;
    if (_FontStyleCopyProc) return _FontStyleCopyProc(*style);
    DLLErrorMessage(libraryText::programmingError);
    return nullptr;
}

}  // namespace

Font::Font(Ref<FontStyle> style) : style(std::move(style)) {}

const Font& Font::orSystem(const Font* font) {
    struct SystemFont : Font {
        SystemFont() { setName(systemFontName); }
    };
    static const SystemFont systemFont;
    return font ? *font : systemFont;
}

// The remembered form goes along, so the copy keeps the same choice of layout when written. The
// cached window font does not; the copy looks up its own.
Owned<Font> Font::copyFont() const {
    auto copy = makeOwned<Font>(copyStyle(style));
    copy->faceName = faceName;
    copy->overrides = overrides;
    copy->stored = stored;
    return copy;
}

Owned<Object> Font::copyObject() const {
    DLLErrorMessage(libraryText::programmingError);
    return nullptr;
}

Owned<Font> copyFontForForm(const Font* font) {
    return font ? font->copyFont() : nullptr;
}

// Chosen as a whole: the defaults replace a missing style, not single values within a style.
const FontAttributes& Font::inherited() const {
    return style ? style->attributes : defaultAttributes;
}

const std::optional<std::string>& Font::getName() const {
    return faceName || !style ? faceName : style->faceName;
}

uint8_t Font::getSize() const {
    return ownOr(overrides.size, inherited().size);
}

FontWeight Font::getWeight() const {
    return ownOr(overrides.codes.weight, inherited().codes.weight);
}

FontItalic Font::getItalic() const {
    return ownOr(overrides.codes.italic, inherited().codes.italic);
}

FontSwitch Font::getUnderline() const {
    return ownOr(overrides.codes.underline, inherited().codes.underline);
}

FontSwitch Font::getStrike() const {
    return ownOr(overrides.codes.strike, inherited().codes.strike);
}

FontSwitch Font::getReverse() const {
    return ownOr(overrides.codes.reverse, inherited().codes.reverse);
}

uint8_t Font::getWidth() const {
    return ownOr(overrides.width, inherited().width);
}

uint8_t Font::getSpacing() const {
    return ownOr(overrides.spacing, inherited().spacing);
}

uint16_t Font::getLeading() const {
    return ownOr(overrides.leading, inherited().leading);
}

// Colour has its own mark for "not set", so it does not go through ownOr.
TextColor Font::getColor() const {
    return overrides.color != noTextColor ? overrides.color : inherited().color;
}

// Once a font is edited, the form it was read in no longer applies. A style number that could not
// be resolved is forgotten here too, and 0 is written in its place.
void Font::noteChange() {
    stored = {};
    decache();
}

// A value equal to the inherited one is stored as "not set", so the font follows later changes of
// its style. Over a style of size 12, setSize(12) stores 0 and setSize(10) stores 10.
template <class T>
void Font::setOverride(T& own, T value, T inheritedValue) {
    noteChange();
    own = value == inheritedValue ? T{} : value;
}

// Passing no name clears the font's own face, after which getName answers the style's. Without a
// style the name is stored as given.
void Font::setName(std::optional<std::string_view> name) {
    noteChange();
    faceName = style && style->faceName == name ? std::nullopt : std::optional<std::string>(name);
}

void Font::setSize(uint8_t points) {
    setOverride(overrides.size, points, inherited().size);
}

void Font::setWeight(FontWeight weight) {
    setOverride(overrides.codes.weight, weight, inherited().codes.weight);
}

void Font::setBold(bool on) {
    setWeight(on ? FontWeight::bold : FontWeight::normal);
}

void Font::setItalic(bool on) {
    setOverride(overrides.codes.italic, on ? FontItalic::italic : FontItalic::upright, inherited().codes.italic);
}

void Font::setUnderline(bool on) {
    setOverride(overrides.codes.underline, fontSwitch(on), inherited().codes.underline);
}

void Font::setStrike(bool on) {
    setOverride(overrides.codes.strike, fontSwitch(on), inherited().codes.strike);
}

void Font::setReverse(bool on) {
    setOverride(overrides.codes.reverse, fontSwitch(on), inherited().codes.reverse);
}

void Font::setWidth(uint8_t percent) {
    setOverride(overrides.width, percent, inherited().width);
}

void Font::setSpacing(uint8_t spacing) {
    setOverride(overrides.spacing, spacing, inherited().spacing);
}

void Font::setLeading(uint16_t tenthsOfPoint) {
    setOverride(overrides.leading, tenthsOfPoint, inherited().leading);
}

void Font::setColor(TextColor color) {
    noteChange();
    overrides.color = color == inherited().color ? noTextColor : color;
}

void Font::setNormal() {
    noteChange();
    overrides.codes = FontCodes::plain();
}

// The face survives because it is kept outside `overrides`. An own size of 10 is dropped, while an
// own width of 80 stays.
void Font::setTextStyle(Ref<FontStyle> newStyle) {
    setTextStyleOnly(std::move(newStyle));
    overrides = {.width = overrides.width, .spacing = overrides.spacing};
}

void Font::setTextStyleOnly(Ref<FontStyle> newStyle) {
    noteChange();
    style = std::move(newStyle);
}

void Font::removeFontStyle(const FontStyle* removed) {
    if (style && style.get() == removed) setTextStyleOnly(nullptr);
}

// The remembered form is not compared, so two equal fonts may still be written in different
// layouts.
bool Font::Eql(const Font& other) const {
    return style.get() == other.style.get() && faceName == other.faceName && overrides == other.overrides;
}

// Flags are only ever cleared, so one set can collect the result of many calls: sizes 12, 12 and
// 10 leave `size` false. Names are compared as the fonts' own faces, the other attributes as they
// take effect.
void Font::CompareEqual(const Font& other, SharedFontAttributes& shared) const {
    shared.style &= getStyle() == other.getStyle();
    shared.name &= faceName == other.faceName;
    shared.size &= getSize() == other.getSize();
    shared.leading &= getLeading() == other.getLeading();
    shared.width &= getWidth() == other.getWidth();
    shared.spacing &= getSpacing() == other.getSpacing();
    shared.strike &= getStrike() == other.getStrike();
    shared.italic &= getItalic() == other.getItalic();
    shared.bold &= getBold() == other.getBold();
    shared.underline &= getUnderline() == other.getUnderline();
    shared.reverse &= getReverse() == other.getReverse();
}

// The cached pointer is used only while the coordinate system and the cache's generation still
// match. The generation is recorded after createWindowFont has run, since braces evaluate from
// left to right. Reverse, spacing, leading and colour are not part of the request.
const WindowsFont& Font::getWindowFont(const SimpleWindow& window) const {
    const CoordinateSystem system = window.coordinateSystem;
    if (!cached.font || cached.system != system || cached.generation != fontCacheGeneration()) {
        const MasterFont request = {getName(),      getSize(),  getWeight(), getItalic(),
                                    getUnderline(), getWidth(), getStrike(), system};
        cached = {&createWindowFont(request), system, fontCacheGeneration()};
    }
    return *cached.font;
}

// The width has its own test because resetOverrides stores the normal width, which must not count
// as an override.
bool Font::overridesBesidesColorP() const {
    return overrides.codes != FontCodes{} || overrides.size != 0 || overrides.unusualWidthP() ||
           overrides.spacing != 0 || overrides.leading != 0 || faceName;
}

void Font::resetOverrides() {
    noteChange();
    overrides = {.width = normalFontWidth};
    faceName.reset();
}

uint8_t Font::styleNumber() const {
    return style ? style->number : stored.unknownStyleNumber;
}

// A number without a style is remembered, so that writing gives it back: if 7 is unknown,
// styleNumber still answers 7. noteChange is not called, as it would clear the layout flag that
// readCreate has just set.
void Font::setStyleNumber(uint8_t number) {
    if (number != 0 && !_GetFontStyleProc) DLLErrorMessage(libraryText::programmingError);
    style = _GetFontStyleProc ? _GetFontStyleProc(number) : nullptr;
    stored.unknownStyleNumber = style ? 0 : number;
}

// A font without overrides is written as its style number alone. Size, spacing and codes travel in
// the packed word; values left out keep what newread has reset them to.
void Font::newwrite(File& file, uddword) const {
    if (overridesBesidesColorP() || overrides.color != noTextColor) {
        file.writeNumberAttrib<uint32_t>(tag::packedWord, overrides.packedWord());
        file.writeOptionalStringAttrib(tag::faceName, faceName);
        if (overrides.unusualWidthP()) file.writeNumberAttrib<uint8_t>(tag::width, overrides.width);
        if (overrides.leading != 0) file.writeNumberAttrib<uint16_t>(tag::leading, overrides.leading);
        if (overrides.color != noTextColor) file.writeNumberAttrib<uint32_t>(tag::color, overrides.color);
    }
    file.writeNumberAttrib<uint8_t>(tag::styleNumber, styleNumber());
}

void Font::newread(File&, uddword&) {
    resetOverrides();
}

bool Font::readAttrib(File& file, Tag tag) {
    switch (tag) {
    case tag::packedWord: overrides.setPackedWord(file.read<uint32_t>()); return true;
    case tag::faceName: faceName = file.readString(); return true;
    case tag::width: overrides.width = file.read<uint8_t>(); return true;
    case tag::leading: overrides.leading = file.read<uint16_t>(); return true;
    case tag::color: overrides.color = file.read<uint32_t>(); return true;
    case tag::styleNumber: setStyleNumber(file.read<uint8_t>()); return true;
    default: return false;
    }
}

void Font::read(File& file) {
    DLLErrorMessage(libraryText::programmingError);
    file.fail();
}

// A null font is the single byte 2, and an unchanged font with style 3 is the bytes 0 and 3. A
// font that was read with overrides keeps the longer layout even if they are all empty. The order
// of the fields must match readCreate.
void Font::write(File& file, const Font* font) {
    if (!font) return file.write<uint8_t>(storedFont::none);
    const bool withOverrides = font->stored.withOverrides || font->overridesBesidesColorP();
    file.write<uint8_t>(withOverrides ? storedFont::withOverrides : storedFont::styleOnly);
    if (withOverrides) {
        file.write<uint32_t>(font->overrides.packedWord());
        file.write<uint8_t>(font->faceName.has_value());
        if (font->faceName) file.writeString(*font->faceName);
        file.write<uint8_t>(font->overrides.width);
        file.write<uint16_t>(font->overrides.leading);
    }
    file.write<uint8_t>(font->styleNumber());
}

Owned<Font> Font::readCreate(File& file) {
    const auto form = file.read<uint8_t>();
    if (form > storedFont::none) file.fail();
    if (form >= storedFont::none) return nullptr;

    auto font = makeOwned<Font>();
    font->resetOverrides();
    if (form == storedFont::withOverrides) {
        font->stored.withOverrides = true;
        font->overrides.setPackedWord(file.read<uint32_t>());
        font->faceName = file.readOptionalString();
        font->overrides.width = file.read<uint8_t>();
        font->overrides.leading = file.read<uint16_t>();
        // After a failed read the face may be incomplete, so it is not handed to the application.
        if (!file.failed()) verifyFontName(font->faceName);
    }
    font->setStyleNumber(file.read<uint8_t>());
    return font;
}

void setFontProcs(GetFontStyleProc getStyle, VerifyFontNameProc verifyName) {
    _GetFontStyleProc = std::move(getStyle);
    _VerifyFontNameProc = std::move(verifyName);
}

void setFontStyleCopyProc(FontStyleCopyProc copyStyle) {
    _FontStyleCopyProc = std::move(copyStyle);
}

bool verifyFontName(std::optional<std::string>& face) {
    if (!_VerifyFontNameProc) return false;
    if (face) {
        if (auto replacement = _VerifyFontNameProc(*face)) face = std::move(replacement);
    }
    return true;
}

}  // namespace vireo
