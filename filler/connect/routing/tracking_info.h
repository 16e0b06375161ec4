#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "fcore/object/values/date_time_value.h"
#include "filler/document/form/type_ids.h"
#include "filler/document/host/routing.h"

namespace vireo {

class Form;

/// One event in the history of a filled form.
class TRACKINGINFO : public Object {
public:
    VIREO_OBJECT(type::trackingInfo);

    TRACKINGINFO() = default;
    /// An event that happens now.
    explicit TRACKINGINFO(TRACKINGACTION what);
    Owned<Object> copyObject() const override { return makeOwned<TRACKINGINFO>(*this); }

    void newwrite(File& file, uddword flags) const override;
    bool readAttrib(File& file, Tag tag) override;

    TRACKINGACTION action = TRACKINGACTION::created;
    Ref<DateTimeValue> dateTime;

    // Only for a form that was sent.
    int16_t stopIndex = 0;
    int16_t nextStopIndex = 0;
    std::optional<std::string> to;
    std::optional<std::string> from;
};

// What a form's history tells.

/// Who first sent the form.
std::optional<std::string> GETORIGINALAUTHOR(const Form& form);
/// The sender and the recipient of the last event.
std::optional<std::string> GETFROMNAME(const Form& form);
std::optional<std::string> GETTONAME(const Form& form);
/// Who last sent the form on from that stop.
std::optional<std::string> GETSENDERFROMSTOP(const Form& form, int stopIndex);

}  // namespace vireo
