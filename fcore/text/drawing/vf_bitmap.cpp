/*
 * Loads, stores and draws one BMP picture. A file's contents, a captured image and a saved record
 * all end in adopt, which checks the parts before it replaces anything. getBitmap builds the
 * device image from the stored bytes on first use and keeps it until adopt takes in another
 * picture. newwrite and readPicture must agree on the order and sizes of the fields.
 */
#include "fcore/text/drawing/vf_bitmap.h"

#include <algorithm>

#include "fcore/object/file/file.h"
#include "fcore/text/drawing/simple_window.h"
#include "fcore/text/window/file_dialog.h"
#include "platform/system/files.h"
#include "platform/system/strings.h"

namespace vireo {
namespace {

namespace tag {
constexpr Tag fileName = 832;
constexpr Tag picture = 833;
}  // namespace tag

constexpr std::string_view signature = "BM";
constexpr size_t fileSizeOffset = 2;
constexpr size_t bitsOffsetOffset = 10;
constexpr std::string_view pictureFileTypes = "Bitmaps(*.BMP)|*.bmp|";
constexpr Coord sizeWhenMissing = 100;

std::span<const uint8_t> asBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

std::string_view asText(std::span<const uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

Owned<Object> newVFBitmap() {
    return makeOwned<VFBitmap>();
}

bool VFBitmap::adopt(std::span<const uint8_t> header, std::span<const uint8_t> info, std::span<const uint8_t> bits) {
    // The info block may have at most 32,767 bytes because newwrite stores its length as an
    // int16_t. The checks come before the first copy, so a refusal changes nothing here.
    if (header.size() != fileHeaderSize || info.size() > INT16_MAX || !platform::checkDib(info, bits)) return false;
    std::copy(header.begin(), header.end(), fileHeader.begin());
    dib = {{info.begin(), info.end()}, {bits.begin(), bits.end()}};
    // Without this, getBitmap would go on returning the image of the previous picture.
    deviceBitmap = {};
    return true;
}

bool VFBitmap::readBMPFile(platform::Window* parent, const platform::Path& directory) {
    platform::Path path = platform::Path::fromStored(fileName.value_or(""));
    if (!platform::findExisting(path) && !path.folder().empty()) {
        // Only a name with a folder gets here: a missing art/logo.bmp is sought as logo.bmp in
        // `directory`. The stored name then follows to the file that was found.
        if (const auto nearby = platform::findInFolders(path.fileName(), {directory})) {
            path = *nearby;
            fileName = path.stored();
        }
    }
    const File file(path, FileDirection::read, {}, [&](const platform::Path& name, FileDirection direction) {
        return queryFileName(parent, name, direction, pictureFileTypes, {}, dialogOption::checkFileType);
    });
    return !file.ErrorP() && readBMPFromBlock(asBytes(file.contents()));
}

bool VFBitmap::readBMPFromHBITMAP(const platform::Image& image) {
    // Readers take the sizes from the record, so the header need say no more than this.
    std::array<uint8_t, fileHeaderSize> header{signature[0], signature[1]};
    // The size field is little-endian, so its first byte alone can hold the 14; the rest stay 0.
    header[fileSizeOffset] = fileHeaderSize;
    const platform::Dib captured = image.toDib();
    return adopt(header, captured.info, captured.bits);
}

bool VFBitmap::readBMPFromBlock(std::span<const uint8_t> block) {
    if (block.size() < fileHeaderSize || !asText(block).starts_with(signature)) return false;
    const size_t fileSize = platform::littleEndianAt(asText(block), fileSizeOffset, sizeof(uint32_t));
    const size_t bitsOffset = platform::littleEndianAt(asText(block), bitsOffsetOffset, sizeof(uint32_t));
    // With 14 <= bitsOffset <= fileSize <= block size, the subtractions below cannot wrap and the
    // spans stay inside the block. For an offset of 54, a file size of 1,078 and a block of 1,100
    // bytes, the info gets 40 bytes, the bits get 1,024, and the last 22 are ignored.
    if (bitsOffset < fileHeaderSize || bitsOffset > fileSize || fileSize > block.size()) return false;
    return adopt(block.first(fileHeaderSize), block.subspan(fileHeaderSize, bitsOffset - fileHeaderSize),
                 block.subspan(bitsOffset, fileSize - bitsOffset));
}

const platform::Image& VFBitmap::getBitmap() const {
    if (!deviceBitmap && isLoaded()) deviceBitmap = platform::Image::fromDib(dib.info, dib.bits);
    return deviceBitmap;
}

platform::Image VFBitmap::stretchBitmap(const platform::Image& bitmap, float factor) {
    const platform::Size size = bitmap.size();
    // The casts truncate: 15 pixels at a factor of 0.5 become 7.
    return bitmap.scaled({static_cast<int>(size.width * factor), static_cast<int>(size.height * factor)});
}

void VFBitmap::display(const SimpleWindow& surface, Coord x, Coord y, Coord width, Coord height, Coord cropX,
                       Coord cropY, Coord fullWidth, Coord fullHeight) const {
    if (fullWidth <= 0 || fullHeight <= 0) return;
    // The whole picture is drawn and clipped, so that the crop need not fall on whole pixels.
    const auto box = [&](double left, double top, double across, double down) {
        return surface.toLogical(makeCoord(left), makeCoord(top), makeCoord(left + across), makeCoord(top + down));
    };
    platform::Canvas& canvas = surface.canvas();
    const platform::Canvas::Saved saved(canvas);
    canvas.intersectClip(box(x, y, width, height));
    // The crop is subtracted in double, so extreme values cannot overflow. For x = 100 and cropX =
    // 30 the image starts at 70, and the clip hides what lies left of 100.
    canvas.drawImage(box(static_cast<double>(x) - cropX, static_cast<double>(y) - cropY, fullWidth, fullHeight),
                     getBitmap());
}

void VFBitmap::drawSize(const SimpleWindow& surface, const platform::Path& directory, Coord& width, Coord& height) {
    if (!isLoaded() && !readBMPFile(surface.window, directory)) {
        width = height = sizeWhenMissing;
        return;
    }
    width = surface.convertPixelstoLogical(getBitmap().size().width);
    height = surface.convertPixelstoLogical(getBitmap().size().height);
}

void VFBitmap::newwrite(File& file, uddword) const {
    file.writeOptionalStringAttrib(tag::fileName, fileName);
    if (!isLoaded()) return;
    file.writeAttrib(tag::picture, [&] {
        file.writeBytes(asText(fileHeader));
        // Each length goes before its bytes, since readPicture needs it to know how much to take.
        file.write<int16_t>(dib.info.size());
        file.writeBytes(asText(dib.info));
        file.write<int32_t>(dib.bits.size());
        file.writeBytes(asText(dib.bits));
    });
}

bool VFBitmap::readAttrib(File& file, Tag tag) {
    switch (tag) {
    case tag::fileName: fileName = file.readString(); return true;
    case tag::picture: readPicture(file); return true;
    default: return false;
    }
}

void VFBitmap::read(File& file) {
    fileName = file.readOptionalString();
    // This layout has no tags: a non-zero byte after the name says that a picture follows.
    if (file.read<uint8_t>() != 0) readPicture(file);
}

void VFBitmap::readPicture(File& file) {
    const std::string_view header = file.readBytes(fileHeaderSize);
    const std::string_view info = file.readBytes(file.read<uint16_t>());
    const std::string_view bits = file.readBytes(file.read<uint32_t>());
    // A picture that adopt refuses fails the file, instead of being skipped silently.
    if (!adopt(asBytes(header), asBytes(info), asBytes(bits))) file.fail();
}

}  // namespace vireo
