#pragma once

#include <string>

#include "filler/connect/mail/mail.h"
#include "filler/connect/routing/route.h"

namespace vireo {

/// What the route says about each of its mails.
CoverNote coverNoteOf(const ROUTE& route, bool returnReceipt = false);

/// The address that an entry stands for, which for a role its script works out. Empty, after a message, when there is
/// none.
std::string GETADDRESS(const StopAddress& entry, Form& form);

/// Whether the form is being sent on. The scripts that this runs can give commands, but its route must stay as it is.
bool underWayP(const Form& form);

/// Tells the user whether the form has gone to the address, and answers `sent`.
bool reportDelivery(bool sent, std::string_view address);

}  // namespace vireo
