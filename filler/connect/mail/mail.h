#pragma once

// Mailing forms. Whatever goes wrong is told to the user here, except that mail is not installed.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/mail/message.h"

namespace vireo {

class Form;

/// Whether mail can be used. The mail library is loaded by the first call that succeeds.
bool CHECKMAILPOSSIBLE();
/// At the end of the program.
void TERMINATEVIM();

/// Forgets the last login and logs in again; true when that succeeded.
bool LOGINMAIL();
/// The name of the last login. When there was none the user is asked to log in, and may refuse.
std::optional<std::string> GETCURRENTUSERNAME();

/// The entries between commas, without the blanks in front of them. Empty ones are left out.
std::vector<std::string_view> PARSEMULTINAME(std::string_view text);

/// What goes with a mailed form.
struct CoverNote {
    /// Follows the prefix that all mailed forms have.
    std::string subject;
    std::string text;
    bool returnReceipt = false;
    platform::mail::Priority priority = platform::mail::Priority::normal;
};

/// Saves the form if it has changed, and mails it as it is now to names and addresses between commas.
bool SENDTHRUMAIL(Form& form, std::string_view recipients, const CoverNote& note = {});

}  // namespace vireo
