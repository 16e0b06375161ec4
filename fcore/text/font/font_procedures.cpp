/*
 * Packs single font changes into function objects, so that code which walks over fonts can apply a
 * change without knowing which one it is. Each factory captures its value, and the returned
 * procedure passes it to the matching setter of whatever font it is given.
 */
#include <string>
#include <utility>

#include "fcore/text/font/font.h"

namespace vireo {

FontProcedure setFontSizeProc(uint8_t points) {
    return [points](Font& font) { font.setSize(points); };
}

FontProcedure setFontWidthProc(uint8_t percent) {
    return [percent](Font& font) { font.setWidth(percent); };
}

FontProcedure setFontSpacingProc(uint8_t spacing) {
    return [spacing](Font& font) { font.setSpacing(spacing); };
}

FontProcedure setFontBoldProc(bool on) {
    return [on](Font& font) { font.setBold(on); };
}

FontProcedure setFontItalicProc(bool on) {
    return [on](Font& font) { font.setItalic(on); };
}

FontProcedure setFontUnderlineProc(bool on) {
    return [on](Font& font) { font.setUnderline(on); };
}

FontProcedure setFontStrikeProc(bool on) {
    return [on](Font& font) { font.setStrike(on); };
}

FontProcedure setFontReverseProc(bool on) {
    return [on](Font& font) { font.setReverse(on); };
}

FontProcedure setFontLeadingProc(uint16_t tenthsOfPoint) {
    return [tenthsOfPoint](Font& font) { font.setLeading(tenthsOfPoint); };
}

FontProcedure setFontColorProc(TextColor color) {
    return [color](Font& font) { font.setColor(color); };
}

FontProcedure setFontNameProc(std::string_view face) {
    // The name is copied into a string of its own, because the viewed text may be gone by the time
    // the procedure runs.
    return [face = std::string(face)](Font& font) { font.setName(face); };
}

FontProcedure setTextStyleProc(Ref<FontStyle> style) {
    // The procedure holds its own reference to the style and passes it on without moving it, so it
    // can be applied to several fonts in turn.
    return [style = std::move(style)](Font& font) { font.setTextStyle(style); };
}

// Calls the five on-off setters with false. Face, size, width, spacing, leading, colour and text
// style are not set here.
FontProcedure setFontStyleNormalProc() {
    return [](Font& font) {
        font.setBold(false);
        font.setItalic(false);
        font.setUnderline(false);
        font.setStrike(false);
        font.setReverse(false);
    };
}

}  // namespace vireo
