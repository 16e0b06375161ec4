/*
 * Keeps the history of a form as a list of events, saves and loads them as tagged attributes, and
 * answers questions about who sent the form. ADDTRACKINGEVENT appends, so the front of the list is
 * the oldest event and the back the newest, and the queries depend on that order.
 */
#include "filler/connect/routing/tracking_info.h"

#include "fcore/object/file/records.h"
#include "filler/document/form/form.h"

namespace vireo {
namespace {

namespace tag {
constexpr Tag stopIndex = 1056;
constexpr Tag action = 1057;
constexpr Tag to = 1058;
constexpr Tag from = 1059;
constexpr Tag dateTime = 1060;
constexpr Tag nextStopIndex = 1061;
}  // namespace tag

// The cast is unchecked: trackingEvents may hold nothing but TRACKINGINFO objects.
const TRACKINGINFO& eventOf(const Owned<Object>& entry) {
    return static_cast<const TRACKINGINFO&>(*entry);
}

}  // namespace

TRACKINGINFO::TRACKINGINFO(TRACKINGACTION what) : action(what), dateTime(makeRef<DateTimeValue>(currentDateTime())) {}

void TRACKINGINFO::newwrite(File& file, uddword) const {
    // The number types here must match those in readAttrib, or saved forms are misread.
    file.writeNumberAttrib<int16_t>(tag::stopIndex, stopIndex);
    file.writeNumberAttrib<int16_t>(tag::nextStopIndex, nextStopIndex);
    file.writeNumberAttrib<uint8_t>(tag::action, action);
    file.writeOptionalStringAttrib(tag::to, to);
    file.writeOptionalStringAttrib(tag::from, from);
    if (dateTime) newwriteObject(file, tag::dateTime, dateTime.get());
}

bool TRACKINGINFO::readAttrib(File& file, Tag tag) {
    switch (tag) {
    case tag::stopIndex: stopIndex = file.read<int16_t>(); return true;
    case tag::nextStopIndex: nextStopIndex = file.read<int16_t>(); return true;
    case tag::action: action = static_cast<TRACKINGACTION>(file.read<uint8_t>()); return true;
    case tag::to: to = file.readString(); return true;
    case tag::from: from = file.readString(); return true;
    case tag::dateTime: dateTime = readRecord<DateTimeValue>(file); return true;
    default: return false;
    }
}

// Sets the action and the time; stops and names are left for the caller to fill in through the
// reference.
TRACKINGINFO& Form::ADDTRACKINGEVENT(TRACKINGACTION action) {
    return static_cast<TRACKINGINFO&>(*trackingEvents.emplace_back(makeOwned<TRACKINGINFO>(action)));
}

std::optional<std::string> GETORIGINALAUTHOR(const Form& form) {
    for (const auto& entry : form.trackingEvents) {
        // Events without a sender are passed over, so a creation event at the front does not hide
        // the first sender.
        if (eventOf(entry).from) return eventOf(entry).from;
    }
    return std::nullopt;
}

std::optional<std::string> GETFROMNAME(const Form& form) {
    return form.trackingEvents.empty() ? std::nullopt : eventOf(form.trackingEvents.back()).from;
}

std::optional<std::string> GETTONAME(const Form& form) {
    return form.trackingEvents.empty() ? std::nullopt : eventOf(form.trackingEvents.back()).to;
}

std::optional<std::string> GETSENDERFROMSTOP(const Form& form, int stopIndex) {
    // Searches from the newest event, so if a form left stop 2 twice, the later sender is given.
    for (auto entry = form.trackingEvents.rbegin(); entry != form.trackingEvents.rend(); ++entry) {
        const TRACKINGINFO& event = eventOf(*entry);
        if (event.action == TRACKINGACTION::sent && event.stopIndex == stopIndex) return event.from;
    }
    return std::nullopt;
}

}  // namespace vireo
