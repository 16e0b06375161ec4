#pragma once

#include <memory>
#include <string>

#include "filler/document/host/messages.h"
#include "platform/mail/session.h"

namespace vireo {

/// Logs in as last time, or else asks the user as often as it takes. Null when mail is not installed, when the user
/// gave up, and after a message.
std::unique_ptr<platform::mail::Session> OPENVIMSESSION();

/// The name of the last login, in this run or an earlier one; empty when there was none.
std::string storedLoginName();

/// Shows what went wrong under that caption. True when anything did.
bool CHECKVIMERROR(const platform::mail::Status& status, std::string_view caption);

}  // namespace vireo
