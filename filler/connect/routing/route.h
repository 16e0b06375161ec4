#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fcore/object/core/superior.h"
#include "filler/connect/routing/role.h"
#include "filler/connect/routing/route_stop.h"

namespace vireo {

class TRACKINGSCHEMA;

enum class MAILTYPE { allAtOnce = 0, oneAfterAnother = 1, mixed = 2 };

/// Files may hold any number up to 7.
enum class RoutePriority : uint8_t { low = 0, normal = 1, urgent = 2 };

/// What the user can say about a route's mail.
struct RouteOptions {
    std::optional<std::string> subject;
    std::optional<std::string> messageText;
    RoutePriority priority = RoutePriority::normal;
    /// The mailed form carries its template.
    bool sendTemplate = false;
    bool returnDocument = false;
    /// For mail to all addresses at once; along the route each stop decides.
    bool returnReceipt = false;
};

/// The stops through which a filled form is mailed, starting with its originator's.
class ROUTE : public Superior, public RouteOptions {
public:
    VIREO_OBJECT(type::route);

    ROUTE();
    /// The copy has stops, roles and a tracking schema of its own.
    ROUTE(const ROUTE& other);
    ~ROUTE() override;
    Owned<Object> copyObject() const override { return makeOwned<ROUTE>(*this); }

    std::string getTypeName() const override { return "Route"; }

    int stopCount() const { return static_cast<int>(stops.size()); }
    /// Null when there is no such stop.
    ROUTESTOP* GETCURRENTROUTESTOP(int index) const;
    std::optional<std::string> GETROUTESTOPNAME(int index) const;
    /// The stop that a script has named as the next one, else `following`.
    int GETNEXTROUTESTOPINDEX(int following) const;
    /// Makes a stop without addresses, which leaves the rest of the route free to edit, and gives it that index.
    ROUTESTOP& insertStop(int index);
    /// Case counts.
    ROLE* FINDROLE(std::string_view name) const;
    MAILTYPE GETDEFAULTMAILTYPE() const;

    void SETROLEADDRESS(std::string_view address) { roleAddress = address; }
    /// The address that a role's script has set, once.
    std::string takeRoleAddress() { return std::exchange(roleAddress, {}); }
    void SETNEXTROUTESTOPNAME(std::string_view name) { nextStopName = name; }

    void newwrite(File& file, uddword flags) const override;
    bool readAttrib(File& file, Tag tag) override;
    void finishReading(File& file) override;
    void read(File& file) override;

    std::vector<Owned<ROUTESTOP>> stops;
    std::vector<Owned<ROLE>> roles;
    /// Null when the route is not tracked.
    Owned<TRACKINGSCHEMA> trackingSchema;

private:
    void adoptParts();
    uint16_t optionWord() const;
    void setOptionWord(uint16_t word);

    /// Bits of the option word that mean something only to the designer.
    uint16_t designerBits = 0;
    std::string roleAddress;
    std::optional<std::string> nextStopName;
};

// A form's routes. Each answers null, or nothing, when the form has no such thing.

ROUTE* templateRoute(const Form& form);
/// The route being walked: the form's own, else its template's.
ROUTE* walkedRoute(const Form& form);

/// The stop of the template's route at which the form is.
ROUTESTOP* GETCURRENTROUTESTOP(const Form& form);
std::optional<std::string> GETROUTESTOPNAME(const Form& form);
/// Gives the address to the route being walked.
void SETROLEADDRESS(Form& form, std::string_view address);
/// Without a route, a form goes to all addresses at once.
MAILTYPE GETDEFAULTMAILTYPE(const Form& form);

}  // namespace vireo
