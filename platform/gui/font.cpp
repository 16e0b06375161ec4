/*
 * Turns font requests into Qt fonts and into measurements. A requested name is looked up without
 * regard to case in one table of scalable families, with Arial as the fallback, and the entry
 * found there supplies the family that is loaded. Each combination of face, weight and slant is
 * measured once at a large fixed size; heights and widths for other sizes are scaled from those
 * figures and need no further font loading. Raw fonts for a given pixel size have a cache of their
 * own.
 */
#include "platform/gui/font.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <algorithm>
#include <cmath>
#include <future>
#include <map>
#include <system_error>
#include <thread>
#include <tuple>

#include <fontconfig/fontconfig.h>

#include "platform/gui/qt/convert.h"
#include "platform/gui/qt/faces.h"
#include "platform/system/code_page.h"
#include "platform/system/threads.h"

namespace platform {
namespace {

constexpr std::string_view defaultFace = "Arial";
// Faces are measured at this many pixels to the em, so rounding a measure to a whole unit shifts
// it by at most half of 1/2048 of the font's height.
constexpr int designSize = 2048;
constexpr size_t mostCachedFonts = 256;

/// Forms name these faces; the families that stand in for them have the same widths.
constexpr std::pair<std::string_view, std::string_view> standardFaces[] = {
    {"Arial", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
};

struct Face {
    std::string name;
    QString family;
};

std::future<void> fontConfiguration;

/// By the name in small letters.
const std::map<std::string, Face>& faces() {
    static const auto all = [] {
        ensureApplication();
        std::map<std::string, Face> found;
        for (const auto& [name, family] : standardFaces) found[toLower(name)] = {std::string(name), toQt(family)};
        for (const QString& family : QFontDatabase::families(QFontDatabase::Latin)) {
            // A family that several foundries supply comes once for each, as "Family [Foundry]".
            const QString plainName = family.section(" [", 0, 0);
            const std::string name = fromQt(plainName);
            // A name that changes on the way to the program's character set and back is left out,
            // since a request could not spell it. Of several foundries' versions the first one
            // listed is kept.
            if (QFontDatabase::isSmoothlyScalable(family) && toQt(name) == plainName) {
                found.try_emplace(toLower(name), Face{name, family});
            }
        }
        return found;
    }();
    return all;
}

const Face& faceOrDefault(std::string_view name) {
    const auto found = faces().find(toLower(name));
    // The default is one of the standard faces, so at() finds it on every machine. The table is
    // never changed once built, which lets the caches use the address of an entry as a key.
    return found != faces().end() ? found->second : faces().at(toLower(defaultFace));
}

QFont plainFont(const FontSpec& wanted) {
    QFont font(faceOrDefault(wanted.face).family);
    font.setWeight(static_cast<QFont::Weight>(std::clamp(wanted.weight, int{QFont::Thin}, int{QFont::Black})));
    font.setItalic(wanted.italic);
    return font;
}

QRawFont loadRawFont(const FontSpec& wanted, double pixelSize) {
    // Each face, weight and slant is looked up once, which takes longer than all else of a font's loading; its other
    // sizes are copies of the first.
    static auto& found = *new std::map<std::tuple<const Face*, int, bool>, QRawFont>;
    // The key holds the face found, not the name asked for, so all names that are not installed
    // share Arial's entry.
    const auto [entry, isNew] = found.try_emplace({&faceOrDefault(wanted.face), wanted.weight, wanted.italic});
    if (isNew) {
        QFont font = plainFont(wanted);
        font.setHintingPreference(QFont::PreferNoHinting);
        font.setStyleStrategy(QFont::NoSubpixelAntialias);
        // QFont takes whole pixels from 1 up, so this size is only approximate. The exact one,
        // fractions included, is set on the copy below.
        font.setPixelSize(std::max(1, qRound(pixelSize)));
        entry->second = QRawFont::fromFont(font);
    }
    QRawFont raw = entry->second;
    raw.setPixelSize(pixelSize);
    return raw;
}

FaceMetrics measure(const FontSpec& wanted) {
    const QRawFont font = loadRawFont(wanted, designSize);
    FaceMetrics metrics{designSize, qRound(font.ascent()), qRound(font.descent()), std::max(0, qRound(font.leading())),
                        qRound(font.averageCharWidth())};
    std::string codes;
    for (size_t code = 0; code < metrics.glyphs.size(); ++code) codes += static_cast<char>(code);
    // One glyph comes back for each code, so the position in this list is the character code.
    const QList<quint32> glyphs = glyphsOf(font, codes);
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
    for (qsizetype code = 0; code < glyphs.size(); ++code) {
        // The same box as that of the glyph's outline, which would take ten times as long to make.
        const QRectF ink = font.boundingRect(glyphs[code]);
        const int advance = qRound(advances[code].x());
        const int before = qRound(ink.left());
        const int width = qRound(ink.width());
        // The last space is what remains of the advance, so the three add up to it exactly. An
        // advance of 500 with 20 before and 510 of ink leaves -30: the ink reaches into the next
        // glyph.
        metrics.glyphs[code] = {before, width, advance - before - width};
        metrics.maximumWidth = std::max(metrics.maximumWidth, advance);
    }
    return metrics;
}

int scaled(int64_t designUnits, double factor) {
    return static_cast<int>(std::lround(static_cast<double>(designUnits) * factor));
}

}  // namespace

void readFontConfiguration() {
    // Parsing the configuration files takes about as long as the rest of Qt's start. Fontconfig keeps the result for
    // the process; a second reader at the same time would read it all again, hence the wait before the first use.
    if (!helpersMayStartThreads()) {
        FcInit();
        return;
    }
    // The future of a packaged task does not wait in its destructor, as one from std::async would,
    // so the program can end without having asked for the result.
    std::packaged_task<void()> read([] { FcInit(); });
    fontConfiguration = read.get_future();
    try {
        std::thread(std::move(read)).detach();
    } catch (const std::system_error&) {
        // The task has been moved into the thread that failed to start and is lost with it. Its
        // future would throw a broken promise when awaited, so it is dropped.
        fontConfiguration = {};
        FcInit();  // No thread to be had.
    }
}

void awaitFontConfiguration() {
    // Taking the result leaves the future invalid, so later calls return at once.
    if (fontConfiguration.valid()) fontConfiguration.get();
}

QRawFont rawFont(const FontSpec& font, double pixelSize) {
    // Never destroyed: the fonts must not be released after Qt's font engine has shut down.
    static auto& cache = *new std::map<std::tuple<std::string, int, bool, double>, QRawFont>;
    // Tested before the insertion, so the cache can reach 257 entries before it is emptied.
    // Callers hold copies, which clearing does not touch.
    if (cache.size() > mostCachedFonts) cache.clear();
    const auto [entry, isNew] = cache.try_emplace({font.face, font.weight, font.italic, pixelSize});
    if (isNew) entry->second = loadRawFont(font, pixelSize);
    return entry->second;
}

// Size, stretch and decoration play no part in the key, as the figures are in design units.
// Entries are never removed and a map does not move them, so the reference stays good.
const FaceMetrics& metricsOf(const FontSpec& font) {
    static std::map<std::tuple<const Face*, int, bool>, FaceMetrics> cache;
    const auto [entry, isNew] = cache.try_emplace({&faceOrDefault(font.face), font.weight, font.italic});
    if (isNew) entry->second = measure(font);
    return entry->second;
}

QList<quint32> glyphsOf(const QRawFont& font, std::string_view text) {
    QString characters;
    for (const char c : text) {
        const QChar character(static_cast<char16_t>(toUnicode(c)));
        // Control characters, such as tabs and line ends, are measured and drawn as spaces.
        characters += character.category() == QChar::Other_Control ? QChar(u' ') : character;
    }
    QList<quint32> glyphs = font.glyphIndexesForString(characters);
    // Callers match glyphs to characters by position, so the list gets the text's length; any that
    // are lacking become 0, the missing glyph.
    glyphs.resize(characters.size());
    return glyphs;
}

QFont toQt(const FontSpec& wanted) {
    QFont font = plainFont(wanted);
    // The sign of the height is ignored: -13 and 13 both give 13 pixels.
    font.setPixelSize(std::max(1, qRound(std::abs(wanted.height))));
    font.setUnderline(wanted.underline);
    font.setStrikeOut(wanted.strikeOut);
    if (wanted.widthPercent != QFont::Unstretched) font.setStretch(std::clamp(wanted.widthPercent, 1, 4000));
    return font;
}

const FaceMetrics* measureFace(std::string_view face, int weight, bool italic) {
    // Without this test an unknown face would yield Arial's figures instead of null.
    if (!isFaceInstalled(face)) return nullptr;
    return &metricsOf({.face = std::string(face), .weight = weight, .italic = italic});
}

const std::vector<std::string>& installedFaces() {
    static const auto names = [] {
        std::vector<std::string> all;
        for (const auto& entry : faces()) all.push_back(entry.second.name);
        // The table is in byte order of the small-letter names, which is not dictionary order.
        std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return collateIgnoringCase(a, b) < 0; });
        return all;
    }();
    return names;
}

bool isFaceInstalled(std::string_view face) {
    return faces().contains(toLower(face));
}

TextMetrics textMetrics(const FontSpec& font) {
    const FaceMetrics& face = metricsOf(font);
    const double factor = std::abs(font.height) / face.em;
    const int ascent = scaled(face.ascent, factor);
    const int descent = scaled(face.descent, factor);
    // The height adds the rounded parts, so it always agrees with them. At height 16 and 2048
    // units to the em, 1856 and 448 units give 15 + 4 = 19, where scaling their sum would give 18.
    return {ascent, descent, ascent + descent, scaled(face.externalLeading, factor),
            scaled(face.averageWidth, factor * font.widthPercent / 100)};
}

int textWidth(const FontSpec& font, std::string_view text) {
    const FaceMetrics& face = metricsOf(font);
    int64_t width = 0;
    for (const char c : text) width += face.glyphs[static_cast<uint8_t>(c)].advance();
    // Rounded once, for the whole text. Ten glyphs of 1000 units at height 13 make 63 pixels;
    // rounding each to 6 first would make 60.
    return scaled(width, std::abs(font.height) / face.em * font.widthPercent / 100);
}

FontSpec interfaceFont() {
    ensureApplication();
    const QFontInfo font(QApplication::font());
    return {.face = fromQt(font.family()), .height = static_cast<double>(font.pixelSize())};
}

}  // namespace platform
