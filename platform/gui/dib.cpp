// Device-independent bitmaps. They come from files, so nothing reaches Qt's decoder before it has been checked.

#include <QPainter>
#include <QtEndian>
#include <cstdlib>

#include "platform/gui/image.h"
#include "platform/gui/qt/convert.h"

namespace platform {
namespace {

constexpr uint32_t fileHeaderSize = 14;
constexpr uint32_t coreHeaderSize = 12;
constexpr uint32_t infoHeaderSize = 40;
constexpr uint32_t colorMasksSize = 12;
constexpr int64_t mostPixels = int64_t{1} << 26;
constexpr int64_t longestSide = 32767;

// The values 0 to 3 are those of the header's compression field, which is cast to this type
// unchecked.
enum class Compression : uint32_t { none, runLength8, runLength4, bitFields };

struct Header {
    uint32_t size = 0;
    int64_t width = 0;
    int64_t height = 0;
    int depth = 0;
    Compression compression = Compression::none;
    uint32_t colorsUsed = 0;
};

// Reads at any alignment, but checks no bounds: the caller makes sure that `info` reaches past the
// field.
template <class T>
T field(std::span<const uint8_t> info, size_t offset) {
    return qFromLittleEndian<T>(info.data() + offset);
}

template <class T, class Bytes>
void append(Bytes& bytes, T value) {
    for (size_t i = 0; i < sizeof value; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// The 12-byte header has unsigned 16-bit sides and no compression field. In the longer one a
// negative height means rows stored from the top, so only its magnitude counts here; widening
// before std::abs keeps -2147483648 from overflowing. A negative width is kept for checkDib to
// refuse.
std::optional<Header> readHeader(std::span<const uint8_t> info) {
    if (info.size() < coreHeaderSize) return std::nullopt;
    const auto size = field<uint32_t>(info, 0);
    if (size == coreHeaderSize) {
        return Header{size, field<uint16_t>(info, 4), field<uint16_t>(info, 6), field<uint16_t>(info, 10)};
    }
    if (size < infoHeaderSize || size > info.size()) return std::nullopt;
    return Header{size,
                  field<int32_t>(info, 4),
                  std::abs(int64_t{field<int32_t>(info, 8)}),
                  field<uint16_t>(info, 14),
                  static_cast<Compression>(field<uint32_t>(info, 16)),
                  field<uint32_t>(info, 32)};
}

bool depthFitsCompression(const Header& header) {
    const int depth = header.depth;
    switch (header.compression) {
    case Compression::none: return depth == 1 || depth == 4 || depth == 8 || depth == 16 || depth == 24 || depth == 32;
    case Compression::runLength8: return depth == 8;
    case Compression::runLength4: return depth == 4;
    case Compression::bitFields: return depth == 16 || depth == 32;
    }
    // Compression values outside the enum end up here.
    return false;
}

// Whether the masks or the color table lie wholly within `info`. A count of 0 stands for the full
// table: at depth 8 with a 40-byte header that takes 40 + 256 * 4 = 1064 bytes. The short header's
// entries have 3 bytes instead of 4.
bool hasItsColors(const Header& header, size_t infoSize) {
    if (header.compression == Compression::bitFields) return infoSize >= infoHeaderSize + colorMasksSize;
    if (header.depth > 8) return true;
    const uint32_t most = 1u << header.depth;
    const uint32_t colors = header.colorsUsed ? header.colorsUsed : most;
    const size_t entrySize = header.size == coreHeaderSize ? 3 : 4;
    return colors <= most && header.size + colors * entrySize <= infoSize;
}

// Rows are padded to whole 4-byte units: 5 pixels of 24 bits fill 15 bytes and take 16.
int64_t rowSize(int64_t width, int depth) {
    return (width * depth + 31) / 32 * 4;
}

}  // namespace

std::optional<Size> checkDib(std::span<const uint8_t> info, std::span<const uint8_t> bits) {
    const std::optional<Header> header = readHeader(info);
    if (!header || !depthFitsCompression(*header) || !hasItsColors(*header, info.size())) return std::nullopt;
    const int64_t width = header->width;
    const int64_t height = header->height;
    // Both limits matter: 32767 by 32767 passes the one for sides but is far beyond 67108864
    // pixels.
    if (width < 1 || height < 1 || width > longestSide || height > longestSide || width * height > mostPixels) {
        return std::nullopt;
    }
    const bool packed =
        header->compression == Compression::runLength8 || header->compression == Compression::runLength4;
    // The length of run-length data does not follow from the size, so it only has to be non-empty.
    if (std::ssize(bits) < (packed ? 1 : rowSize(width, header->depth) * height)) return std::nullopt;
    return Size{static_cast<int>(width), static_cast<int>(height)};
}

Image Image::fromDib(std::span<const uint8_t> info, std::span<const uint8_t> bits) {
    if (!checkDib(info, bits)) return {};
    // The pixels follow `info` directly, so it must end where its colors do. With a bare 40-byte
    // header they start at byte 54.
    const auto bitsOffset = static_cast<uint32_t>(fileHeaderSize + info.size());
    std::vector<uint8_t> file{'B', 'M'};
    append(file, static_cast<uint32_t>(bitsOffset + bits.size()));
    append(file, uint32_t{0});
    append(file, bitsOffset);
    file.insert(file.end(), info.begin(), info.end());
    file.insert(file.end(), bits.begin(), bits.end());
    return fromQt(QImage::fromData(QByteArrayView(file), "BMP").convertToFormat(QImage::Format_RGB32));
}

Dib Image::toDib() const {
    if (!data) return {};
    constexpr uint16_t depth = 24;
    QImage flat(toQt(size()), QImage::Format_RGB32);
    // Transparent parts come out white, since the result has no alpha.
    flat.fill(Qt::white);
    {
        QPainter painter(&flat);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(flat.rect(), data->pixels);
    }
    // Puts blue first in memory, the byte order of 24-bit rows.
    flat.convertTo(QImage::Format_BGR888);

    Dib dib;
    const auto stride = static_cast<size_t>(rowSize(flat.width(), depth));
    dib.bits.resize(stride * flat.height());
    for (int y = 0; y < flat.height(); ++y) {
        // A positive height means that the bottom row comes first, so y = 0 takes the last scan
        // line. Only the pixels are copied; the padding keeps the zeros from resize.
        std::copy_n(flat.constScanLine(flat.height() - 1 - y), flat.width() * depth / 8, &dib.bits[y * stride]);
    }
    append(dib.info, infoHeaderSize);
    append(dib.info, static_cast<uint32_t>(flat.width()));
    append(dib.info, static_cast<uint32_t>(flat.height()));
    append(dib.info, uint16_t{1});  // planes
    append(dib.info, depth);
    append(dib.info, static_cast<uint32_t>(Compression::none));
    append(dib.info, static_cast<uint32_t>(dib.bits.size()));
    // The fields so far fill 24 bytes; the other 16, resolution and color counts, become zero.
    dib.info.resize(infoHeaderSize);
    return dib;
}

}  // namespace platform
