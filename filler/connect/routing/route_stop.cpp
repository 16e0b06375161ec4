/*
 * Names a route's stops and stores them in files. Small settings are packed into one flag word,
 * and the remaining values are written as tagged attributes that readAttrib takes back one at a
 * time. Older files go through readOld, which reads a fixed sequence of fields instead, so the
 * order of its reads must not change.
 */
#include "filler/connect/routing/route_stop.h"

#include "fcore/object/strings/text.h"
#include "filler/connect/routing/old_records.h"
#include "filler/connect/routing/route.h"
#include "filler/document/host/form_view.h"
#include "filler/document/host/messages.h"

namespace vireo {
namespace {

namespace tag {
// These numbers stand in saved files, so changing one makes existing attributes unreadable.
constexpr Tag name = 1024;
constexpr Tag copyAddress = 1025;
constexpr Tag address = 1026;
constexpr Tag role = 1027;
constexpr Tag senderStop = 1028;
}  // namespace tag

namespace flag {
constexpr unsigned word = 2;
constexpr uint16_t tracking = 0x0001;
constexpr uint16_t designer = 0x00FE;
// Three bits, so a permission of 2 is stored as 0x0200.
constexpr uint16_t permission = 0x0700;
constexpr unsigned permissionShift = 8;
constexpr uint16_t returnReceipt = 0x0800;
}  // namespace flag

enum class OldEntry : uint8_t { address = 0, role = 1 };

constexpr uint8_t lastVersionWithoutScripts = 4;
constexpr int shadowPixels = 2;

}  // namespace

// The new stop isn't in the route yet, hence the one added to the count: in a route of two stops
// it gets number 3. The superior is set at once, so route() works before the insertion.
ROUTESTOP::ROUTESTOP(ROUTE& owner)
    : name(owner.stops.empty() ? std::string(LOADRCSTRING(Msg::originatorStop))
                               : NEWRCSTRING(Msg::numberedStop, std::to_string(owner.stopCount() + 1))) {
    superior = &owner;
}

// A stop without a name falls back on its type name, so the result is built from some text in
// either case.
std::optional<std::string> ROUTESTOP::getScriptName() const {
    return makeLegalName(name.empty() ? getTypeName() : name);
}

std::optional<std::string> ROUTESTOP::getFullScriptName(int8_t kind) const {
    return (kind == arrivalScript ? "PREROUTESTOP" : "POSTROUTESTOP") + *getScriptName();
}

ROUTE* ROUTESTOP::route() const {
    return as<ROUTE>(superior);
}

// Only the first stop of a route with more than two stops is refused.
bool ROUTESTOP::cutableP() const {
    const ROUTE* owner = route();
    return !owner || owner->stopCount() <= 2 || owner->GETCURRENTROUTESTOP(0) != this;
}

Region ROUTESTOP::getRelativeRegion(bool exact) const {
    Region region = RECT::getRelativeRegion(exact);
    // Only the inexact region includes the shadow, and only with an active view to convert its
    // pixels.
    if (const FormView* view = activeFormView(); view && !exact) {
        const Coord shadow = view->surface.convertPixelstoLogical(shadowPixels);
        region.right += shadow;
        region.bottom += shadow;
    }
    return region;
}

// A stop with default settings gives 0x0322: designer bits 0x0022 and permission 3 shifted left by
// 8.
uint16_t ROUTESTOP::flagWord() const {
    return static_cast<uint16_t>(designerBits | static_cast<unsigned>(editPermission) << flag::permissionShift |
                                 (returnReceipt ? flag::returnReceipt : 0) | (tracking ? flag::tracking : 0));
}

void ROUTESTOP::setFlagWord(uint16_t word) {
    designerBits = word & flag::designer;
    // Values above none are kept as read, so code that compares permissions has to expect them.
    editPermission = static_cast<EditPermission>((word & flag::permission) >> flag::permissionShift);
    returnReceipt = word & flag::returnReceipt;
    tracking = word & flag::tracking;
}

void ROUTESTOP::newwrite(File& file, uddword flags) const {
    // The word must be in the flags before the base class writes them.
    setReadFlag(flags, flag::word, flagWord());
    RECT::newwrite(file, flags);
    file.writeStringAttrib(tag::name, name);
    file.writeOptionalStringAttrib(tag::copyAddress, copyAddress);
    // A negative index means no such stop. Leaving it out lets the default of -1 stand on reading.
    if (senderStop >= 0) file.writeNumberAttrib<int16_t>(tag::senderStop, senderStop);
    for (const StopAddress& entry : addresses)
        file.writeStringAttrib(entry.isRole ? tag::role : tag::address, entry.text);
}

void ROUTESTOP::newread(File& file, uddword& flags) {
    // The base class comes first because it can change the flags, from which the word is then
    // taken.
    RECT::newread(file, flags);
    setFlagWord(getReadFlag(flags, flag::word));
}

bool ROUTESTOP::readAttrib(File& file, Tag tag) {
    switch (tag) {
    case tag::name: name = file.readString(); return true;
    case tag::copyAddress: copyAddress = file.readString(); return true;
    case tag::address:
    // Each entry is an attribute of its own and is appended, so roles and addresses keep their
    // mixed order.
    case tag::role: addresses.push_back({file.readString(), tag == tag::role}); return true;
    case tag::senderStop: senderStop = file.read<int16_t>(); return true;
    default: return RECT::readAttrib(file, tag);
    }
}

void ROUTESTOP::readOld(File& file, uint32_t flags) {
    RECT::readOld(file, flags);
    // The mask is 0x07FF: it keeps tracking, designer bits and permission, and drops the return
    // receipt bit and everything above.
    setFlagWord(static_cast<uint16_t>(file.read<uint32_t>() & (flag::returnReceipt - 1)));
    name = readOldText(file).value_or("");
    copyAddress = readOldText(file);
    for (size_t count = file.readCount(); count > 0 && !file.failed(); --count) {
        const auto kind = static_cast<OldEntry>(file.read<uint8_t>());
        const std::optional<std::string> text = readOldText(file);
        // An entry of unknown kind is skipped only after its text has been read, so the next entry
        // starts at the right place.
        if (text && kind <= OldEntry::role) addresses.push_back({*text, kind == OldEntry::role});
    }

    // Only versions after 4, up to the last one with single scripts, have the two script records
    // here.
    if (savedVersion().upTo(lastVersionWithoutScripts) || !savedVersion().upTo(lastVersionWithSingleScripts)) return;
    readOldScript(file, *this);
    readOldScript(file, *this);
}

}  // namespace vireo
