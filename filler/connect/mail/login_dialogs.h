#pragma once

#include "platform/mail/session.h"

namespace vireo {

// These answer false, and leave the login as it was, when the user cancels.

/// Asks for the server, the name and the password.
bool PROMPTLOGIN(platform::mail::Login& login);
bool PROMPTPASSWORD(platform::mail::Login& login);

}  // namespace vireo
