#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "fcore/object/core/ref_object.h"
#include "fcore/text/font/font_attributes.h"

namespace vireo {

class SimpleWindow;
class WindowsFont;

/// A named text style of a form: a complete set of character attributes, on which fonts build.
class FontStyle : public RefObject {
public:
    VIREO_OBJECT(type::fontStyle);

    FontStyle() = default;
    FontStyle(std::optional<std::string> styleName, std::optional<std::string> faceName, uint8_t size,
              FontCodes codes = FontCodes::plain(), uint8_t width = normalFontWidth, uint8_t spacing = 0,
              uint16_t leading = 0);

    /// A new style like this one, with no number and no owner.
    Ref<FontStyle> copyFS() const;

    /// Whether both draw alike. The style's name, number, owner and extra byte do not count.
    bool Eql(const FontStyle& other) const;

    void setWeight(FontWeight weight) { attributes.codes.weight = weight; }
    void setBold() { setWeight(FontWeight::bold); }
    void setItalic(bool on) { attributes.codes.italic = on ? FontItalic::italic : FontItalic::upright; }
    void setUnderline(bool on) { attributes.codes.underline = fontSwitch(on); }
    void setStrike(bool on) { attributes.codes.strike = fontSwitch(on); }
    void setReverse(bool on) { attributes.codes.reverse = fontSwitch(on); }
    void setNormal() { attributes.codes = FontCodes::plain(); }
    void setSize(uint8_t points) { attributes.size = points; }
    void setLeading(uint16_t tenthsOfPoint) { attributes.leading = tenthsOfPoint; }
    void setWidth(uint8_t percent) { attributes.width = percent; }
    void setSpacing(uint8_t spacing) { attributes.spacing = spacing; }
    void setStyleName(std::optional<std::string> name) { styleName = std::move(name); }

    const WindowsFont& getWindowFont(const SimpleWindow& window) const;

    void newwrite(File& file, uddword flags) const override;
    void newread(File& file, uddword& flags) override;
    bool readAttrib(File& file, Tag tag) override;
    /// Not supported: the old layout is read by `readStyle`.
    void read(File& file) override;
    /// Reads a style of the old, untagged layout.
    void readStyle(File& file);

    std::optional<std::string> styleName;
    /// Without one, the default face is used.
    std::optional<std::string> faceName;
    FontAttributes attributes = {.width = normalFontWidth};
    /// The place in the form's list of styles, from 1. Fonts store it; the style's own record does not.
    uint8_t number = 0;
    /// The form whose style this is.
    Object* owner = nullptr;
    /// Kept for the form's designer.
    uint8_t extraByte = 0;
};

}  // namespace vireo
