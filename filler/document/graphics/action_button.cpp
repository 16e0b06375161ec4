#include "filler/document/graphics/action_button.h"

#include <utility>

#include "fcore/object/file/records.h"
#include "fcore/object/strings/text.h"
#include "fcore/text/drawing/vf_bitmap.h"
#include "fcore/text/window/window_control.h"
#include "filler/document/fields/text.h"
#include "filler/document/form/form.h"
#include "filler/document/graphics/form_pictures.h"
#include "filler/document/host/form_view.h"
#include "filler/document/host/messages.h"

namespace vireo {
namespace {

namespace tag {
constexpr Tag name = 904;
constexpr Tag label = 905;
constexpr Tag upPicture = 906;
constexpr Tag downPicture = 907;
}  // namespace tag

/// Word 2 of the flags, and a byte of the old layout.
namespace flag {
constexpr unsigned word = 2;
constexpr unsigned styleMask = 0x03;
constexpr unsigned enabled = 0x08;
constexpr unsigned saved = 0x20;
}  // namespace flag

constexpr uint8_t lastVersionWithoutName = 2;
constexpr uint8_t lastVersionWithOwnScript = 7;

}  // namespace

ACTIONBUTTON::ACTIONBUTTON() = default;
ACTIONBUTTON::~ACTIONBUTTON() = default;

ACTIONBUTTON::ACTIONBUTTON(const ACTIONBUTTON& other)
    : RECT(other),
      name(other.name),
      label(copyPart(other.label.get(), *this)),
      buttonStyle(other.buttonStyle),
      upPicture(other.upPicture),
      downPicture(other.downPicture),
      enabled(other.enabled) {}

std::optional<std::string> ACTIONBUTTON::getScriptName() const {
    return makeLegalName(name ? *name : NEWRCSTRING(Msg::buttonName, std::to_string(objectId)));
}

std::optional<std::string> ACTIONBUTTON::getFullScriptName(int8_t /*kind*/) const {
    return NEWRCSTRING(Msg::buttonScriptName, *getScriptName());
}

std::optional<std::string> ACTIONBUTTON::GETDISPLAYNAME() const {
    const FontString* line = label && label->text ? label->text->getLine(0) : nullptr;
    if (!line) return std::nullopt;
    return line->getChars();
}

void ACTIONBUTTON::SETDISPLAYNAME(std::string_view text) {
    modifyActiveForm();
    if (!label) {
        const Form* form = GETFORM();
        auto font = makeOwned<Font>(form ? form->GETSTYLE(LOADRCSTRING(Msg::button)) : nullptr);
        label = makeOwned<TEXT>(this, makeRef<MultiParagraph>(text, std::move(font)), 0, 0, 0, 0);
    }
    label->SETSTRING(text);
    INVALIDATEBUTTON();
}

void ACTIONBUTTON::SETVISIBLEP(bool visible) {
    RECT::SETVISIBLEP(visible);
    INVALIDATEBUTTON();
}

void ACTIONBUTTON::SETFONTPARAMETER(SimpleWindow& window, const std::function<void(Font&)>& change) {
    if (!label) return;
    label->SETFONTPARAMETER(window, change, true);
    INVALIDATEBUTTON();
}

void ACTIONBUTTON::DECACHEFONTS(SimpleWindow& window) {
    if (label) label->DECACHEFONTS(window);
    INVALIDATEBUTTON();
}

GRAPHIC* ACTIONBUTTON::FINDGRAPHIC(const GraphicPredicate& predicate) {
    return findHereOrInside(predicate, [&] { return label ? label->FINDGRAPHIC(predicate) : nullptr; });
}

void ACTIONBUTTON::BEFOREREMOVE() {
    REMOVEMSWINDOWOBJECTS();
    releasePicture(*this, upPicture.get());
    releasePicture(*this, downPicture.get());
}

void ACTIONBUTTON::setLabel(Owned<TEXT> text) {
    label = std::move(text);
    if (label) label->superior = this;
}

void ACTIONBUTTON::newwrite(File& file, uddword flags) const {
    setReadFlag(flags, flag::word,
                static_cast<unsigned>(buttonStyle) | (enabled ? flag::enabled : 0) | (savedFlag ? flag::saved : 0));
    RECT::newwrite(file, flags);
    file.writeOptionalStringAttrib(tag::name, name);
    newwriteObject(file, tag::label, label.get());
    writePicturePosition(file, tag::upPicture, upPicture.get());
    writePicturePosition(file, tag::downPicture, downPicture.get());
}

void ACTIONBUTTON::newread(File& file, uddword& flags) {
    RECT::newread(file, flags);
    const unsigned bits = getReadFlag(flags, flag::word);
    buttonStyle = static_cast<ButtonStyle>(bits & flag::styleMask);
    enabled = bits & flag::enabled;
    savedFlag = bits & flag::saved;
}

bool ACTIONBUTTON::readAttrib(File& file, Tag tag) {
    switch (tag) {
    case tag::name: name = file.readString(); return true;
    case tag::label: setLabel(readRecord<TEXT>(file)); return true;
    case tag::upPicture: upPicture = readPicturePosition(file); return true;
    case tag::downPicture: downPicture = readPicturePosition(file); return true;
    default: return RECT::readAttrib(file, tag);
    }
}

void ACTIONBUTTON::readOld(File& file, uint32_t flags) {
    RECT::readOld(file, flags);
    const bool earliest = savedVersion().upTo(lastVersionWithoutName);
    if (!earliest) name = file.readOptionalString();
    setLabel(readOldRecord<TEXT>(file));
    if (earliest) name = GETDISPLAYNAME();

    const auto bits = file.read<uint8_t>();
    buttonStyle = static_cast<ButtonStyle>(bits & flag::styleMask);
    enabled = earliest || (bits & flag::enabled);
    savedFlag = file.read<uint8_t>() != 0;
    if (savedVersion().upTo(lastVersionWithOwnScript)) {
        if (auto script = readOldRecord<Script>(file)) addScriptToScripts(scripts, std::move(script)).owner = this;
    }
    upPicture = readPicturePosition(file);
    downPicture = readPicturePosition(file);
}

}  // namespace vireo
