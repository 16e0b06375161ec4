/*
 * Turns a form into the byte blocks and pictures that containers and the clipboard take, and reads
 * such blocks back. Native data is a header of 8 bytes before the file's bytes, and link data is a
 * row of texts that each end in a NUL. The readers give nothing when the data ends too early. The
 * picture comes from the form's own PRINT, run on a canvas that keeps the drawing.
 */
#include "filler/connect/ole/formats.h"

#include <cmath>

#include "fcore/object/core/scoped.h"
#include "fcore/object/file/file.h"
#include "fcore/text/drawing/simple_window.h"
#include "filler/document/form/form.h"
#include "filler/document/host/drawing_state.h"
#include "filler/shell/app/artwork.h"

namespace vireo {
namespace {

constexpr uint16_t nativeVersion = 0x0100;
constexpr uint16_t nativeHeaderSize = 8;
constexpr platform::Size iconSize{32, 32};
/// Over five metres; only a damaged template has a larger page.
constexpr float largestPictureSide = 20000;

int pixelsOf(const Form& form, Coord length) {
    const float pixels = convert_coord_to_inches(form.measurement, length) * platform::pixelsPerInch;
    // Clamped while still a float, so that a huge length cannot overflow the int; a length of 0
    // becomes 1 pixel.
    return static_cast<int>(std::lround(std::clamp(pixels, 1.0F, largestPictureSide)));
}

}  // namespace

std::string makeNativeData(std::string_view fileImage) {
    File data;
    data.write<uint16_t>(nativeVersion);
    // Tells the reader where the file starts. The fields take 2 + 2 + 4 bytes, which must add up
    // to nativeHeaderSize.
    data.write<uint16_t>(nativeHeaderSize);
    data.write<uint32_t>(fileImage.size());
    data.writeBytes(fileImage);
    return data.contents();
}

std::optional<std::string_view> fileInNativeData(std::string_view data) {
    File header(std::string(data.substr(0, nativeHeaderSize)));
    header.skip(sizeof nativeVersion);
    const size_t offset = header.read<uint16_t>();
    const size_t length = header.read<uint32_t>();
    // With offset 8 and length 100 the data must have at least 108 bytes; more are ignored. The
    // version is not compared, and a longer header is skipped by its offset. The result is a view
    // into `data`.
    if (header.failed() || offset < nativeHeaderSize || offset + length > data.size()) return std::nullopt;
    return data.substr(offset, length);
}

std::string MAKECLIPOLENAME(std::string_view className, std::string_view document, std::string_view item) {
    std::string data;
    // "A", "B" and "C" become A, NUL, B, NUL, C, NUL, and the return adds the last NUL: 7 bytes.
    for (const std::string_view text : {className, document, item}) data.append(text).push_back('\0');
    return data + '\0';
}

std::optional<LinkSource> parseLinkData(std::string_view data) {
    LinkSource source;
    for (std::string* text : {&source.service, &source.topic, &source.item}) {
        const size_t end = data.find('\0');
        // Each text needs its NUL, though it may be empty. The extra NUL at the end is not asked
        // for.
        if (end == std::string_view::npos) return std::nullopt;
        *text = data.substr(0, end);
        data.remove_prefix(end + 1);
    }
    return source;
}

platform::Picture OLEGETFORMPRESFORMATMF(const Form& form) {
    platform::PictureCanvas canvas({pixelsOf(form, form.getWidth()), pixelsOf(form, form.GETHEIGHT())},
                                   mapModeOf(form.measurement));
    canvas.setTextAlign(platform::TextAlign::baseline);
    SimpleWindow surface;
    surface.setupDCMode(SimpleWindow(nullptr, form.measurement), canvas);

    // These need names: a Scoped without one would end on its own line, before PRINT runs.
    const Scoped withoutControls(_PRINTINGFORM, true);
    const Scoped background(_PRINTBACKGROUND, true);
    const Scoped buttons(_PRINTACTIONBUTTONS, true);
    const Scoped unchanged(_DISABLEREPAINTP, true);
    form.PRINT(surface, 0);
    return canvas.picture();
}

std::string OLEGETFORMPRESFORMATBM() {
    platform::ImageCanvas canvas(iconSize);
    canvas.drawImage(platform::Rect::at({}, iconSize), mainIcon(iconSize));
    const platform::Dib dib = canvas.image().toDib();
    // In a packed bitmap the pixels follow the header block directly, in one piece of memory.
    return std::string(dib.info.begin(), dib.info.end()).append(dib.bits.begin(), dib.bits.end());
}

}  // namespace vireo
