#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/mail/mailbox.h"
#include "platform/mail/status.h"
#include "platform/mail/vcard.h"
#include "platform/system/path.h"

namespace platform::mail {

/// The contacts of one vCard file, in dictionary order of their last names.
class AddressBook {
public:
    explicit AddressBook(std::vector<Contact> unsorted);
    /// Nothing when the file cannot be read.
    static std::optional<AddressBook> open(const Path& file);

    int size() const { return static_cast<int>(contacts.size()); }
    const Contact& operator[](int index) const { return contacts[index]; }
    /// The index of the first name that starts with the letter, in either case.
    std::optional<int> firstWith(char letter) const;

private:
    std::vector<Contact> contacts;
};

/// The user's books: the ".vcf" files in the folder "addressbooks" of the settings folder.
std::vector<Path> addressBookFiles();

/// Turns what users write into mailboxes. It reads the books when it is first asked for a name.
class Directory {
public:
    /// An address stands for itself. Anything else is "First Last", in any case, and must lead to exactly one address.
    Status resolve(std::string_view entry, Mailbox& mailbox);

private:
    Status lookUp(std::string_view name, Mailbox& mailbox);

    std::optional<std::vector<Contact>> contacts;
};

}  // namespace platform::mail
