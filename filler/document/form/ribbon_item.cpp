#include "filler/document/form/ribbon_item.h"

#include <algorithm>
#include <map>

#include "fcore/object/core/registry.h"
#include "fcore/object/file/file.h"
#include "fcore/text/drawing/primitives.h"
#include "fcore/text/drawing/vf_bitmap.h"
#include "filler/document/graphics/child_controls.h"
#include "filler/document/graphics/popup_note.h"
#include "filler/document/host/application.h"
#include "filler/document/host/status_line.h"
#include "filler/document/host/tool.h"
#include "platform/gui/canvas.h"
#include "platform/gui/control.h"
#include "platform/system/code_page.h"

namespace vireo {

constexpr int firstScriptButtonCommand = 5500;
int _IDTOOLBARITEMCOMMAND = firstScriptButtonCommand;

namespace {

namespace tag {
constexpr Tag caption = 960;
constexpr Tag bitmapFile = 1008;
}  // namespace tag

/// Kinds of item that only the designer knows.
constexpr TypeId skippedKinds[] = {178, 215};

/// What a button's frame adds to its picture.
constexpr int frameSize = 6;
constexpr int buttonTop = 2;
constexpr int gapWidth = 12;

/// By their names in capitals.
std::map<std::string, Ref<VFBitmap>> _ICONSAVAILABLE;

}  // namespace

RIBBONITEM::RIBBONITEM() = default;
RIBBONITEM::RIBBONITEM(const RIBBONITEM& other) : SCRIPTITEM(other), caption(other.caption), mode(other.mode) {}
RIBBONITEM::~RIBBONITEM() = default;

void RIBBONITEM::invalidateButton() {
    if (button) button->invalidate();
}

void RIBBONITEM::newwrite(File& file, uddword flags) const {
    SCRIPTITEM::newwrite(file, flags);
    file.writeOptionalStringAttrib(tag::caption, caption);
}

bool RIBBONITEM::readAttrib(File& file, Tag tag) {
    if (tag != tag::caption) return SCRIPTITEM::readAttrib(file, tag);
    caption = file.readString();
    return true;
}

void RIBBONITEM::read(File& file) {
    caption = file.readOptionalString();
    SCRIPTITEM::read(file);
}

RIBBONITEMBITMAP::RIBBONITEMBITMAP(int command, std::string pictureName, int itemMode) {
    commandId = command;
    caption = std::move(pictureName);
    mode = itemMode;
}

RIBBONITEMBITMAP::RIBBONITEMBITMAP(const RIBBONITEMBITMAP& other)
    : RIBBONITEM(other), bitmapFileName(other.bitmapFileName), bitmap(other.bitmap) {}

const platform::Image& RIBBONITEMBITMAP::GETBITMAP() {
    if (bitmap) return bitmap;
    if (bitmapFileName) {
        bitmap = vireo::GETBITMAP(*bitmapFileName)->getBitmap();
    } else if (commandId != 0 && caption && platform::equalsIgnoringCase(*caption, "POPUPNOTE")) {
        bitmap = POPUPNOTE::picture();
    }
    return bitmap;
}

platform::Size RIBBONITEMBITMAP::getWindowSize() {
    const platform::Size size = GETBITMAP().size();
    return {std::max(size.width + frameSize, smallestSize.width),
            std::max(size.height + frameSize, smallestSize.height)};
}

int RIBBONITEMBITMAP::initWindow(platform::Window* bar, int x) {
    if (!fixedCommand) commandId = _IDTOOLBARITEMCOMMAND++;
    if (commandId == 0 || !bar || !GETBITMAP()) return x + gapWidth;
    button = std::make_unique<platform::Control>(*bar, platform::ControlKind::ownerDrawnButton, commandId,
                                                 caption.value_or(""));
    button->setBounds(platform::Rect::at({x, buttonTop}, getWindowSize()));
    button->show();
    // Neighbours share an edge.
    return x + getWindowSize().width - 1;
}

void RIBBONITEMBITMAP::DISPLAY(const platform::DrawItemEvent& item, bool selected) {
    if (!GETBITMAP()) return;
    const platform::Rect box = item.bounds;
    item.canvas.fillRectangle({box.left, box.top, box.right + 1, box.bottom + 1},
                              platform::Brush::solid(platform::color::lightGray));
    const bool pressed = down || selected;
    draw3dBitmap(item.canvas, bitmap, {}, box, pictureOffset(box, bitmap), pressed,
                 pressed && commandId == _TOOLLOCKEDP);
}

void RIBBONITEMBITMAP::SETSTATE(bool pressed) {
    if (std::exchange(down, pressed) != pressed) invalidateButton();
}

void RIBBONITEMBITMAP::SETSTATUSLINE() const {
    showCommandHelp(commandId);
}

void RIBBONITEMBITMAP::newwrite(File& file, uddword flags) const {
    RIBBONITEM::newwrite(file, flags);
    if (!fixedCommand) file.writeOptionalStringAttrib(tag::bitmapFile, bitmapFileName);
}

bool RIBBONITEMBITMAP::readAttrib(File& file, Tag tag) {
    if (tag != tag::bitmapFile) return RIBBONITEM::readAttrib(file, tag);
    bitmapFileName = file.readString();
    return true;
}

void RIBBONITEMBITMAP::read(File& file) {
    RIBBONITEM::read(file);
    if (!fixedCommand) bitmapFileName = file.readOptionalString();
}

Ref<VFBitmap> GETBITMAP(const std::string& fileName) {
    const std::string key = platform::toUpper(fileName);
    if (const auto found = _ICONSAVAILABLE.find(key); found != _ICONSAVAILABLE.end()) return found->second;
    const auto picture = makeRef<VFBitmap>(platform::Path::fromStored(fileName));
    picture->readBMPFile(_HMAINWND, _BITMAPDIRECTORY);
    return _ICONSAVAILABLE[key] = picture;
}

void DESTROYBITMAPDATA() {
    _ICONSAVAILABLE.clear();
}

void registerToolBarConstructors() {
    registerConstructor(construct<RIBBONITEM>, type::ribbonItem);
    registerConstructor(construct<RIBBONITEMBITMAP>, type::ribbonItemBitmap);
    // A record for which nothing is made is skipped, and having a factory spares the user the message.
    for (const TypeId kind : skippedKinds) registerConstructor([] { return Owned<Object>(); }, kind);
}

}  // namespace vireo
