#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform::mail {

/// A person or an office with a mail address. Texts are in the code page, and names hold no commas.
struct Contact {
    /// "Last, First", as a book lists it.
    std::string listedName() const;
    /// "First Last", as a user writes it.
    std::string fullName() const;

    std::string firstName;
    /// The whole name of one who has no first name.
    std::string lastName;
    std::string address;
    std::string note;
};

/// The cards of a vCard file in UTF-8 that have a name and a mail address. What it cannot understand it passes over.
std::vector<Contact> parseVCards(std::string_view file);

}  // namespace platform::mail
