#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "filler/document/graphics/rect.h"

namespace vireo {

class ROUTE;

/// One entry of a stop's addresses.
struct StopAddress {
    /// An address, several between commas, or the name of a role of the stop's route.
    std::string text;
    bool isRole = false;

    bool operator==(const StopAddress&) const = default;
};

using StopAddresses = std::vector<StopAddress>;

/// How far the user at a stop may change the rest of the route. Files may hold any number up to 7.
enum class EditPermission : uint8_t { free = 0, keepAddresses = 1, keepStops = 2, none = 3 };

/// A station of a route: who gets the form there, and what happens when it is sent on. Its superior is the route.
class ROUTESTOP : public RECT {
public:
    VIREO_OBJECT(type::routeStop);

    /// The kinds of a stop's scripts: one runs when the form is opened at the stop, the other before it is sent on.
    static constexpr int8_t arrivalScript = 0;
    static constexpr int8_t departureScript = 1;

    ROUTESTOP() = default;
    /// A stop that is named for the end of the route, which does not hold it yet.
    explicit ROUTESTOP(ROUTE& owner);
    Owned<Object> copyObject() const override { return makeOwned<ROUTESTOP>(*this); }

    std::string getTypeName() const override { return "Route Stop"; }
    std::optional<std::string> getScriptName() const override;
    std::optional<std::string> getFullScriptName(int8_t kind) const override;
    bool graphicP() const override { return false; }
    bool cutableP() const override;
    Region getRelativeRegion(bool exact) const override;

    /// Null for a stop outside a route.
    ROUTE* route() const;
    void DELETEALLADDRESSES() { addresses.clear(); }

    /// Runs the arrival script or the departure script, if there is one, in the form's module.
    void CALLSCRIPT(bool arrival, Form& form) const;

    void newwrite(File& file, uddword flags) const override;
    void newread(File& file, uddword& flags) override;
    bool readAttrib(File& file, Tag tag) override;

    std::string name;
    /// Where the form goes when it leaves the stop before this one.
    StopAddresses addresses;
    /// Gets a copy of each mail that is sent from this stop.
    std::optional<std::string> copyAddress;
    /// When the form leaves this stop, it also goes back to whoever sent it on from the stop with this index.
    int16_t senderStop = -1;
    bool returnReceipt = false;
    /// Each mail that is sent from this stop gets a row in the tracking table.
    bool tracking = false;
    EditPermission editPermission = EditPermission::none;

protected:
    void readOld(File& file, uint32_t flags) override;

private:
    uint16_t flagWord() const;
    void setFlagWord(uint16_t word);

    /// Bits of the flag word that mean something only to the designer.
    uint16_t designerBits = 0x0022;
};

}  // namespace vireo
