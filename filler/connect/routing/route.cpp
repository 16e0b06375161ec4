/*
 * Holds a route's stops, roles and mail options, and reads them from a tagged or an older untagged
 * layout. Both ways of reading, and copying too, end in adoptParts, which ties the parts to their
 * route and drops addresses that name a missing role. The functions at the end answer for a form:
 * those about the current stop ask the template's route, those about role addresses and mail type
 * the route being walked.
 */
#include "filler/connect/routing/route.h"

#include <algorithm>

#include "fcore/object/core/registry.h"
#include "fcore/object/file/records.h"
#include "filler/connect/routing/tracking_info.h"
#include "filler/connect/routing/tracking_schema.h"
#include "filler/document/form/form.h"
#include "platform/system/code_page.h"

namespace vireo {
namespace {

namespace tag {
constexpr Tag roles = 1040;
constexpr Tag stops = 1041;
constexpr Tag trackingSchema = 1042;
constexpr Tag messageText = 1043;
constexpr Tag subject = 1044;
constexpr Tag options = 1045;
}  // namespace tag

namespace option {
constexpr uint16_t returnReceipt = 0x0080;
constexpr uint16_t returnDocument = 0x0100;
constexpr uint16_t sendTemplate = 0x0200;
// Three bits, 10 to 12, which is why a priority can be any number from 0 to 7.
constexpr uint16_t priority = 0x1C00;
constexpr unsigned priorityShift = 10;
constexpr uint16_t designer = 0xE000;
}  // namespace option

constexpr uint8_t lastVersionWithoutTracking = 4;

}  // namespace

void registerRoutingConstructors() {
    registerConstructor(construct<TRACKINGSCHEMA>, type::trackingSchema);
    registerConstructor(construct<TRACKINGINFO>, type::trackingInfo);
    registerConstructor(construct<ROUTESTOP>, type::routeStop);
    registerConstructor(construct<ROUTE>, type::route);
    registerConstructor(construct<ROLE>, type::role);
}

ROUTE::ROUTE() = default;
ROUTE::~ROUTE() = default;

// Copies the parts one by one, then has adoptParts make this route their superior. The role
// address and next stop name that scripts have set are not taken over.
ROUTE::ROUTE(const ROUTE& other)
    : Superior(other),
      RouteOptions(other),
      trackingSchema(Object::copy(other.trackingSchema.get())),
      designerBits(other.designerBits) {
    for (const auto& role : other.roles) roles.push_back(Object::copy(role.get()));
    for (const auto& stop : other.stops) stops.push_back(Object::copy(stop.get()));
    adoptParts();
}

// Needs both lists complete, since the roles decide which addresses stay. Case counts: an entry
// for the role "manager" goes when the route only has "Manager". Plain addresses are left alone.
void ROUTE::adoptParts() {
    setSuperiorsInList(roles, this);
    setSuperiorsInList(stops, this);
    for (const auto& stop : stops) {
        std::erase_if(stop->addresses, [&](const StopAddress& entry) { return entry.isRole && !FINDROLE(entry.text); });
    }
}

ROUTESTOP* ROUTE::GETCURRENTROUTESTOP(int index) const {
    return index >= 0 && index < stopCount() ? stops[index].get() : nullptr;
}

std::optional<std::string> ROUTE::GETROUTESTOPNAME(int index) const {
    const ROUTESTOP* stop = GETCURRENTROUTESTOP(index);
    return stop ? std::optional(stop->name) : std::nullopt;
}

// Without a name from a script the loop does not run at all. With stops A, B and C and the name
// "c", the answer is 2 whatever follows; of two stops with the same name the first wins, and an
// unknown name gives the following index.
int ROUTE::GETNEXTROUTESTOPINDEX(int following) const {
    for (int index = 0; nextStopName && index < stopCount(); ++index) {
        if (platform::equalsIgnoringCase(stops[index]->name, *nextStopName)) return index;
    }
    return following;
}

// The index may be from 0 to stopCount(), which appends. Later stops move up by one, so indexes
// kept elsewhere may then mean another stop.
ROUTESTOP& ROUTE::insertStop(int index) {
    Owned<ROUTESTOP> stop = makeOwned<ROUTESTOP>(*this);
    stop->editPermission = EditPermission::free;
    return **stops.insert(stops.begin() + index, std::move(stop));
}

ROLE* ROUTE::FINDROLE(std::string_view name) const {
    const auto found = std::find_if(roles.begin(), roles.end(), [&](const auto& role) { return role->name == name; });
    return found == roles.end() ? nullptr : found->get();
}

// The order of the tests matters: a single stop with one address counts as one after another, and
// with three addresses as all at once. Two stops with one and three addresses are mixed.
MAILTYPE ROUTE::GETDEFAULTMAILTYPE() const {
    if (stops.empty()) return MAILTYPE::allAtOnce;
    if (std::all_of(stops.begin(), stops.end(), [](const auto& stop) { return stop->addresses.size() < 2; })) {
        return MAILTYPE::oneAfterAnother;
    }
    return stops.size() == 1 ? MAILTYPE::allAtOnce : MAILTYPE::mixed;
}

// An urgent route that sends its template gives 2 << 10 | 0x0200, or 0x0A00, plus the designer's
// bits. A priority above 7 would run into those bits.
uint16_t ROUTE::optionWord() const {
    return static_cast<uint16_t>(designerBits | static_cast<unsigned>(priority) << option::priorityShift |
                                 (sendTemplate ? option::sendTemplate : 0) |
                                 (returnDocument ? option::returnDocument : 0) |
                                 (returnReceipt ? option::returnReceipt : 0));
}

// Undoes optionWord: 0x0A00 gives priority 2 and sendTemplate. A priority without a name in the
// enum is kept as its number, so saving writes it back unchanged.
void ROUTE::setOptionWord(uint16_t word) {
    designerBits = word & option::designer;
    priority = static_cast<RoutePriority>((word & option::priority) >> option::priorityShift);
    sendTemplate = word & option::sendTemplate;
    returnDocument = word & option::returnDocument;
    returnReceipt = word & option::returnReceipt;
}

void ROUTE::newwrite(File& file, uddword) const {
    writeListAttrib(file, tag::roles, roles);
    writeListAttrib(file, tag::stops, stops);
    if (trackingSchema) newwriteObject(file, tag::trackingSchema, trackingSchema.get());
    file.writeOptionalStringAttrib(tag::messageText, messageText);
    file.writeOptionalStringAttrib(tag::subject, subject);
    file.writeNumberAttrib<uint16_t>(tag::options, optionWord());
}

bool ROUTE::readAttrib(File& file, Tag tag) {
    switch (tag) {
    case tag::roles: roles = readList<ROLE>(file); return true;
    case tag::stops: stops = readList<ROUTESTOP>(file); return true;
    case tag::trackingSchema: trackingSchema = readRecord<TRACKINGSCHEMA>(file); return true;
    case tag::messageText: messageText = file.readString(); return true;
    case tag::subject: subject = file.readString(); return true;
    case tag::options: setOptionWord(file.read<uint16_t>()); return true;
    default: return false;
    }
}

// The lists come as separate attributes, so roles are matched with addresses only after all have
// been read.
void ROUTE::finishReading(File&) {
    adoptParts();
}

void ROUTE::read(File& file) {
    roles = readOldList<ROLE>(file);
    stops = readOldList<ROUTESTOP>(file);
    adoptParts();
    // Files up to version 4 end here. In later ones a byte tells whether a schema follows, and the
    // test order keeps that byte unread in the older files.
    if (savedVersion().upTo(lastVersionWithoutTracking) || file.read<uint8_t>() == 0) return;
    // The schema has its own tag and length in front, which must be passed before its record can
    // be read.
    file.skip(sizeof(Tag));
    file.skipLength();
    trackingSchema = readRecord<TRACKINGSCHEMA>(file);
}

ROUTE* templateRoute(const Form& form) {
    return as<ROUTE>(form.route.get());
}

ROUTE* walkedRoute(const Form& form) {
    return form.formRoute ? as<ROUTE>(form.formRoute.get()) : templateRoute(form);
}

// The form's own route is not asked, even when it has one.
ROUTESTOP* GETCURRENTROUTESTOP(const Form& form) {
    const ROUTE* route = templateRoute(form);
    return route ? route->GETCURRENTROUTESTOP(form.routeStop) : nullptr;
}

std::optional<std::string> GETROUTESTOPNAME(const Form& form) {
    const ROUTE* route = templateRoute(form);
    return route ? route->GETROUTESTOPNAME(form.routeStop) : std::nullopt;
}

// Without a route the address is dropped.
void SETROLEADDRESS(Form& form, std::string_view address) {
    if (ROUTE* route = walkedRoute(form)) route->SETROLEADDRESS(address);
}

MAILTYPE GETDEFAULTMAILTYPE(const Form& form) {
    const ROUTE* route = walkedRoute(form);
    return route ? route->GETDEFAULTMAILTYPE() : MAILTYPE::allAtOnce;
}

}  // namespace vireo
