/*
 * Recognises addresses in entries and brings them to one spelling. VIMADDRESSP is a loose test for
 * "@" or " at ", while plainAddress checks every character, so an entry can pass the first and
 * still give nothing in the second.
 */
#include "platform/mail/mailbox.h"

#include <algorithm>

#include "platform/system/code_page.h"
#include "platform/system/strings.h"

namespace platform::mail {
namespace {

constexpr std::string_view spelledAt = " at ";
constexpr size_t maxAddressLength = 254;

/// Whether a part of an address is made of ASCII letters, digits and the given marks.
bool madeOf(std::string_view part, std::string_view marks) {
    return !part.empty() && std::all_of(part.begin(), part.end(), [&](char c) {
        return (static_cast<unsigned char>(c) < 0x80 && isLetterOrDigit(c)) || marks.find(c) != std::string_view::npos;
    });
}

}  // namespace

bool VIMADDRESSP(std::string_view entry) {
    return entry.find('@') != std::string_view::npos || toLower(entry).find(spelledAt) != std::string::npos;
}

std::optional<std::string> plainAddress(std::string_view entry) {
    std::string address(trimmed(entry));
    if (const size_t word = toLower(address).find(spelledAt); word != std::string::npos) {
        address = address.substr(0, word) + '@' + address.substr(word + spelledAt.size());
    }
    const size_t at = address.find('@');
    if (at == std::string::npos || address.size() > maxAddressLength) return std::nullopt;
    // The split is at the first "@". A second one falls into the host part, whose marks do not
    // include it, so "a@b@c" gives nothing. Spaces and line breaks fail in either part.
    if (!madeOf(address.substr(0, at), ".!#$%&'*+-/=?^_`{|}~") || !madeOf(address.substr(at + 1), ".-_")) {
        return std::nullopt;
    }
    return address;
}

}  // namespace platform::mail
