/*
 * Turns font requests into measured fonts that are ready to draw with. A request is looked up
 * first; on a miss its face is measured, a fall-back face standing in where needed, and the design
 * widths are scaled to the request's coordinate system and kept. Callers get a reference into the
 * map, which stays good while other entries are added and ends when the cache is emptied. The
 * three functions at the end change copies of a font description and leave the cache alone.
 */
#include "fcore/text/font/font_cache.h"

#include <map>

#include "fcore/object/core/clients.h"
#include "fcore/object/settings/messages.h"
#include "fcore/text/font/font_list.h"

namespace vireo {
namespace {

constexpr std::string_view _DefaultFontName = "Arial";

// The whole request is the key, before any defaults are filled in. Size 0 and size 10 therefore
// get separate entries with equal measures.
std::map<MasterFont, WindowsFont> _MasterFonts;
unsigned generation = 0;

int weightOf(FontWeight weight) {
    switch (weight) {
    case FontWeight::light: return platform::FontSpec::light;
    case FontWeight::bold: return platform::FontSpec::bold;
    default: return platform::FontSpec::normal;
    }
}

/// Measures the font's face, or the first of the fall-back faces that is installed, which the font then names.
const platform::FaceMetrics* measureWithFallBack(platform::FontSpec& font) {
    // These are copies, so font.face can be overwritten inside the loop. The requested face comes
    // first, so a fall-back is named only when measuring that one gives nothing.
    const std::string faces[] = {font.face, std::string(_DefaultFontName), std::string(systemFontName)};
    for (const std::string& face : faces) {
        if (const platform::FaceMetrics* metrics = platform::measureFace(face, font.weight, font.italic)) {
            font.face = face;
            return metrics;
        }
    }
    return nullptr;
}

/// `scale` is the length of a design unit.
void getFontWidths(WindowsFont& entry, const platform::FaceMetrics& face, double scale, int widthPercent) {
    const auto convert = [&](int designUnits) {
        // The scaled width is converted to Coord before the percentage is applied, so the order
        // affects rounding. With whole units, 83.3 becomes 83, and at 90 percent 83 * 90 / 100
        // gives 74.
        return static_cast<Coord>(designUnits * scale) * widthPercent / normalFontWidth;
    };
    for (size_t code = 0; code < entry.widths.size(); ++code) {
        const platform::GlyphWidths& glyph = face.glyphs[code];
        entry.widths[code] = {convert(glyph.advance()), convert(glyph.a), convert(glyph.c)};
    }
}

void cacheFontHeights(WindowsFont& entry, const platform::FaceMetrics& face, double scale) {
    entry.descent = makeCoord(face.descent * scale);
    entry.height = makeCoord((face.ascent + face.descent) * scale);
    entry.externalLeading = makeCoord(face.externalLeading * scale);
}

WindowsFont measure(const MasterFont& request) {
    constexpr double pointsPerInch = 72;
    const int points = request.size != 0 ? request.size : defaultFontSize;
    const uint8_t width = request.width != 0 ? request.width : normalFontWidth;
    // Height is passed in tenths of a point, so a size of 0 becomes 10 points and then 100.
    const platform::FontSpec font = {
        .face = request.face.value_or(std::string(_DefaultFontName)),
        .height = static_cast<double>(points_to_internal(request.system, points * 10)),
        .weight = weightOf(request.weight),
        .italic = request.italic == FontItalic::italic,
        .underline = request.underline == FontSwitch::on,
        .strikeOut = request.strike == FontSwitch::on,
    };

    WindowsFont entry;
    entry.font = makeWidthFont(font, width);
    const platform::FaceMetrics* face = measureWithFallBack(entry.font);
    if (!face) {
        DLLErrorMessage(libraryText::programmingError);
        // With no face to measure, the entry keeps its zero widths and heights, and the caller
        // still stores it, so the same request does not report the error again until the cache is
        // emptied.
        return entry;
    }
    // Points over 72 give inches, and dividing by the em gives the length of one design unit. At
    // 12 points, 1000 units to the inch and an em of 2048, that is about 0.081.
    const double scale = points * convert_inches_to_coord(request.system, 1) / pointsPerInch / face->em;
    getFontWidths(entry, *face, scale, width);
    cacheFontHeights(entry, *face, scale);
    return entry;
}

const WindowsFont* findWindowFont(const MasterFont& request) {
    const auto found = _MasterFonts.find(request);
    return found != _MasterFonts.end() ? &found->second : nullptr;
}

}  // namespace

const WindowsFont& createWindowFont(const MasterFont& request) {
    if (const WindowsFont* known = findWindowFont(request)) return *known;
    releaseWithLastClient(destroyMasterFonts);
    return _MasterFonts.emplace(request, measure(request)).first->second;
}

void destroyMasterFonts() {
    _MasterFonts.clear();
    // Whoever keeps a reference compares this number, since the references themselves cannot show
    // that their entries are gone.
    ++generation;
    unloadFonts();
}

unsigned fontCacheGeneration() {
    return generation;
}

platform::FontSpec makeScaledFont(platform::FontSpec font, float zoom) {
    font.height *= zoom;
    return font;
}

platform::FontSpec makeRotatedFont(platform::FontSpec font, int rotation) {
    constexpr int tenthsOfDegreePerStep = 50;
    // The escapement is in tenths of a degree: a rotation of 3 gives 150, which is 15 degrees.
    font.escapement = rotation * tenthsOfDegreePerStep;
    return font;
}

platform::FontSpec makeWidthFont(platform::FontSpec font, uint8_t width) {
    font.widthPercent = width;
    return font;
}

}  // namespace vireo
