/*
 * Reads contacts from vCard text in one pass. parseVCards takes logical lines off the file and
 * gives each to a CardReader, which gathers the fields of the current card and stores a contact
 * when the END line comes. Lines without a colon and unknown properties are skipped, and a card
 * that is never ended is dropped.
 */
#include "platform/mail/vcard.h"

#include <algorithm>
#include <utility>

#include "platform/mail/mailbox.h"
#include "platform/system/code_page.h"
#include "platform/system/strings.h"

namespace platform::mail {
namespace {

/// Takes the next line off the text, joined with the lines that continue it.
std::string takeLine(std::string_view& text) {
    std::string line;
    while (true) {
        line += takeUntil(text, '\n');
        if (line.ends_with('\r')) line.pop_back();
        if (!text.starts_with(' ') && !text.starts_with('\t')) return line;
        text.remove_prefix(1);
    }
}

/// Takes the next of a value's parts, which stand between semicolons, and undoes its escapes.
std::string takePart(std::string_view& value) {
    std::string part;
    size_t at = 0;
    for (; at < value.size() && value[at] != ';'; ++at) {
        // A backslash takes the next character literally, so "Smith\; Jones;Ann" yields "Smith;
        // Jones" and leaves "Ann". An escaped "n", a line break, becomes a space. A backslash at
        // the very end stands for itself.
        const bool escaped = value[at] == '\\' && at + 1 < value.size();
        const char c = value[escaped ? ++at : at];
        part += escaped && toLower(c) == 'n' ? ' ' : c;
    }
    // Skips the semicolon too, unless the value ended without one. A further call then gives an
    // empty part.
    value.remove_prefix(std::min(at + 1, value.size()));
    return fromUtf8(trimmed(part));
}

/// A comma would part the name into two recipients.
std::string takeName(std::string_view& value) {
    std::string name = takePart(value);
    std::erase(name, ',');
    return name;
}

class CardReader {
public:
    void read(std::string_view line) {
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos) return;
        const std::string head = toUpper(line.substr(0, colon));
        std::string_view property = std::string_view(head).substr(0, head.find(';'));
        // Takes off a group, as in "ITEM1.EMAIL". Without a dot, npos + 1 wraps to 0 and nothing
        // is removed.
        property.remove_prefix(property.find('.') + 1);
        take(property, head.find("PREF") != std::string::npos, line.substr(colon + 1));
    }

    std::vector<Contact> contacts;

private:
    void take(std::string_view property, bool preferred, std::string_view value) {
        if (property == "N") {
            card.lastName = takeName(value);
            card.firstName = takeName(value);
        } else if (property == "FN") {
            formattedName = takeName(value);
        } else if (property == "EMAIL") {
            // The first address stays unless a later one is marked as preferred; among several
            // preferred ones the last wins.
            if (preferred || card.address.empty()) card.address = takePart(value);
        } else if (property == "NOTE") {
            card.note = takePart(value);
        } else if (property == "END") {
            finishCard();
        }
    }

    void finishCard() {
        // A sole first name moves to lastName, and the formatted name serves when N gave neither.
        // So a stored contact has a last name, on which listedName and fullName rely.
        if (card.lastName.empty()) card.lastName = std::exchange(card.firstName, {});
        if (card.lastName.empty()) card.lastName = formattedName;
        if (!card.lastName.empty() && !card.address.empty()) contacts.push_back(std::move(card));
        // Nothing of this card, stored or not, may leak into the next.
        card = {};
        formattedName.clear();
    }

    Contact card;
    std::string formattedName;
};

}  // namespace

std::string Contact::listedName() const {
    return firstName.empty() ? lastName : lastName + ", " + firstName;
}

std::string Contact::fullName() const {
    return firstName.empty() ? lastName : firstName + ' ' + lastName;
}

std::vector<Contact> parseVCards(std::string_view file) {
    CardReader reader;
    while (!file.empty()) reader.read(takeLine(file));
    // A member is not moved on return by itself, so without std::move the whole list would be
    // copied.
    return std::move(reader.contacts);
}

}  // namespace platform::mail
