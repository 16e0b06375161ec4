/*
 * Reads vCard files into contacts, for two uses. AddressBook holds one file in sorted order for
 * display by index, while Directory searches the contacts of all the user's books to turn a typed
 * name into a mail address. Directory::resolve() checks and clears first, then goes either
 * straight to takeAddress() or through lookUp(), which ends there too, so typed and stored
 * addresses pass the same test.
 */
#include "platform/mail/address_book.h"

#include <algorithm>
#include <iterator>

#include "platform/mail/message.h"
#include "platform/system/code_page.h"
#include "platform/system/files.h"
#include "platform/system/folders.h"
#include "platform/system/strings.h"

namespace platform::mail {
namespace {

std::vector<Contact> contactsOfAllBooks() {
    std::vector<Contact> all;
    for (const Path& file : addressBookFiles()) {
        // A book that cannot be read counts as empty, so the others can still be used.
        std::vector<Contact> book = parseVCards(readFile(file).value_or(""));
        std::move(book.begin(), book.end(), std::back_inserter(all));
    }
    return all;
}

std::string quoted(std::string_view text) {
    return '"' + std::string(text) + '"';
}

Status takeAddress(std::string_view text, Mailbox& mailbox) {
    const std::optional<std::string> address = plainAddress(text);
    if (!address) return Status::failure(quoted(text) + " is not a valid mail address.");
    // Leaves the name alone, which lookUp() has already set.
    mailbox.address = *address;
    return {};
}

}  // namespace

AddressBook::AddressBook(std::vector<Contact> unsorted) : contacts(std::move(unsorted)) {
    // Contacts whose names compare equal keep the order of the file. First names decide only
    // between equal last names.
    std::stable_sort(contacts.begin(), contacts.end(), [](const Contact& a, const Contact& b) {
        const int order = collateIgnoringCase(a.lastName, b.lastName);
        return (order != 0 ? order : collateIgnoringCase(a.firstName, b.firstName)) < 0;
    });
}

std::optional<AddressBook> AddressBook::open(const Path& file) {
    const std::optional<std::string> text = readFile(file);
    // Unlike in contactsOfAllBooks(), a failure to read is told apart from an empty book.
    if (!text) return std::nullopt;
    return AddressBook(parseVCards(*text));
}

std::optional<int> AddressBook::firstWith(char letter) const {
    for (int index = 0; index < size(); ++index) {
        if (toUpper(contacts[index].lastName.front()) == toUpper(letter)) return index;
    }
    return std::nullopt;
}

std::vector<Path> addressBookFiles() {
    const Path folder = settingsFolder() / "addressbooks";
    std::vector<Path> files;
    for (const Path& name : listFolder(folder)) {
        if (name.hasExtension(".vcf")) files.push_back(folder / name);
    }
    return files;
}

Status Directory::resolve(std::string_view entry, Mailbox& mailbox) {
    // Tested before trimming, so a break at either end is refused too. In a mail header, a line
    // break would begin a new line.
    if (hasLineBreak(entry)) return Status::failure("A name or an address cannot hold a line break.");
    // Removes what an earlier call left, such as a name that does not belong to the new address.
    mailbox = {};
    return VIMADDRESSP(entry) ? takeAddress(trimmed(entry), mailbox) : lookUp(trimmed(entry), mailbox);
}

Status Directory::lookUp(std::string_view name, Mailbox& mailbox) {
    // The books are read once per Directory; later changes to the files are not seen by it.
    if (!contacts) contacts = contactsOfAllBooks();
    const Contact* found = nullptr;
    for (const Contact& contact : *contacts) {
        if (!equalsIgnoringCase(contact.fullName(), name)) continue;
        // The same person may be in several books. Equal addresses, in any case, are no conflict;
        // different ones are left to the user, as guessing could send mail to the wrong person.
        if (found && !equalsIgnoringCase(found->address, contact.address)) {
            return Status::failure("The address books have more than one " + quoted(name) + '.',
                                   "Enter the address instead: " + found->address + " or " + contact.address);
        }
        found = &contact;
    }
    if (!found)
        return Status::failure(quoted(name) + " is in none of the address books.", "Enter a mail address instead.");
    // The name is taken as the book spells it, not as it was typed.
    mailbox.name = found->fullName();
    return takeAddress(found->address, mailbox);
}

}  // namespace platform::mail
