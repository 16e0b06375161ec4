/*
 * Builds a complete mail as one string: the headers, a text part and an attachment part, parted by
 * a fixed boundary. composeMime drives the helpers in the order in which their output appears.
 * Header values go out as they are when they are short and printable and are encoded otherwise,
 * while both bodies are put in base 64. Addresses are written unencoded, so they must already have
 * the form that plainAddress gives.
 */
#include "platform/mail/message.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <random>

#include "platform/system/code_page.h"

namespace platform::mail {
namespace {

const std::string lineEnd = "\r\n";
const std::string foldedLine = "\r\n ";
/// No line of base 64 can start like this.
const std::string boundary = "=_vireo_part";

// Three bytes become four digits of six bits each, and a short last group is filled up with "=".
// The single byte "M" (0x4D) gives bits = 0x4D0000, hence the digits 19 and 16 and two fillers:
// "TQ==".
std::string base64(std::string_view bytes) {
    constexpr std::string_view digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string encoded;
    for (size_t at = 0; at < bytes.size(); at += 3) {
        const std::string_view group = bytes.substr(at, 3);
        uint32_t bits = 0;
        for (size_t i = 0; i < 3; ++i) bits = bits << 8 | (i < group.size() ? static_cast<uint8_t>(group[i]) : 0);
        for (size_t i = 0; i < 4; ++i) encoded += i <= group.size() ? digits[bits >> (18 - 6 * i) & 0x3F] : '=';
    }
    return encoded;
}

// Whether text can stand in a header unencoded. "=?" is ruled out because a reader would take it
// for the start of an encoded word, and control characters because a line break would begin a new
// header. Empty text passes.
bool printsAsItIs(std::string_view text, std::string_view forbidden) {
    constexpr size_t roomOnALine = 60;
    return text.size() <= roomOnALine && text.find("=?") == std::string_view::npos &&
           text.find_first_of(forbidden) == std::string_view::npos &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c <= '~'; });
}

/// Code-page text as the encoded words of a header, each of whole characters.
std::string encodedWords(std::string_view text) {
    // 39 bytes make 52 digits of base 64, and with the 12 characters around them a word has 64,
    // below the 75 that the standard for encoded words allows. Since 39 is divisible by three, a
    // full word needs no filler.
    constexpr size_t bytesPerWord = 39;
    std::vector<std::string> pieces(1);
    for (const char& c : text) {
        const std::string character = toUtf8({&c, 1});
        // A character moves to the next word as a whole, because each word is decoded by itself
        // and half a UTF-8 sequence would be unreadable.
        if (pieces.back().size() + character.size() > bytesPerWord) pieces.emplace_back();
        pieces.back() += character;
    }
    std::string words;
    for (const std::string& piece : pieces)
        words += (words.empty() ? "" : foldedLine) + "=?UTF-8?B?" + base64(piece) + "?=";
    return words;
}

std::string mailboxText(const Mailbox& mailbox) {
    if (mailbox.name.empty()) return mailbox.address;
    const std::string name = printsAsItIs(mailbox.name, "\"\\") ? '"' + mailbox.name + '"' : encodedWords(mailbox.name);
    return name + " <" + mailbox.address + '>';
}

// A plain name is quoted. For any other name every byte is escaped, even letters, which spares a
// list of the characters allowed: "é" in UTF-8 becomes "%C3%A9".
std::string fileNameParameter(const Path& name) {
    if (printsAsItIs(name.native(), "\"\\")) return "filename=\"" + name.native() + '"';
    std::string parameter = "filename*=UTF-8''";
    for (const char c : name.native()) {
        char escape[sizeof "%00"];
        std::snprintf(escape, sizeof escape, "%%%02X", static_cast<uint8_t>(c));
        parameter += escape;
    }
    return parameter;
}

/// The names are spelled out here because strftime would translate them.
std::string currentDate() {
    constexpr const char* days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    constexpr const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The sample text gives the exact room needed, 19 characters and the closing zero. A longer
    // format needs a longer sample, or strftime will not fit its result.
    char rest[sizeof "2000 00:00:00 +0000"] = "";
    std::strftime(rest, sizeof rest, "%Y %H:%M:%S %z", &local);
    return std::string(days[local.tm_wday]) + ", " + std::to_string(local.tm_mday) + ' ' + months[local.tm_mon] + ' ' +
           rest;
}

// The time and three random numbers make the identifier unique, and the sender's host follows from
// the "@" on. An address without "@" would make substr throw.
std::string newMessageId(const Mailbox& sender) {
    std::random_device random;
    std::string id = "<" + std::to_string(std::time(nullptr));
    for (int part = 0; part < 3; ++part) id += '.' + std::to_string(random());
    return id + sender.address.substr(sender.address.find('@')) + '>';
}

// Every "\r" is dropped and one is put before every "\n", so "a\r\nb\nc" becomes "a\r\nb\r\nc"
// with no doubled "\r".
std::string withCanonicalLineEnds(std::string_view text) {
    std::string lines;
    for (const char c : text) {
        if (c == '\n') lines += '\r';
        if (c != '\r') lines += c;
    }
    return lines;
}

std::string header(std::string_view name, std::string_view value) {
    return std::string(name).append(": ").append(value).append(lineEnd);
}

// The leading line end makes the empty line that closes the message's headers before the first
// part; before the second it sets the boundary off from the preceding body. 57 bytes give exactly
// 76 digits, the longest line that MIME permits for base 64.
std::string bodyPart(const std::string& headers, std::string_view bytes) {
    constexpr size_t bytesPerLine = 57;
    std::string part =
        lineEnd + "--" + boundary + lineEnd + headers + header("Content-Transfer-Encoding", "base64") + lineEnd;
    for (size_t at = 0; at < bytes.size(); at += bytesPerLine) part += base64(bytes.substr(at, bytesPerLine)) + lineEnd;
    return part;
}

}  // namespace

bool hasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

std::string composeMime(const Message& message, const Mailbox& sender) {
    std::string recipients;
    for (const Mailbox& each : message.recipients)
        recipients += (recipients.empty() ? "" : ',' + foldedLine) + mailboxText(each);

    std::string mime = header("Date", currentDate()) + header("From", mailboxText(sender)) + header("To", recipients);
    mime += header("Subject", printsAsItIs(message.subject, "") ? message.subject : encodedWords(message.subject));
    mime += header("Message-ID", newMessageId(sender));
    if (message.returnReceipt) mime += header("Disposition-Notification-To", mailboxText(sender));
    if (message.priority != Priority::normal) {
        const bool urgent = message.priority == Priority::urgent;
        mime += header("Importance", urgent ? "high" : "low") + header("X-Priority", urgent ? "1" : "5");
    }
    mime += header("MIME-Version", "1.0") + header("Content-Type", "multipart/mixed; boundary=\"" + boundary + '"');

    mime += bodyPart(header("Content-Type", "text/plain; charset=UTF-8"), toUtf8(withCanonicalLineEnds(message.text)));
    mime += bodyPart(
        header("Content-Type", "application/octet-stream") +
            header("Content-Disposition", "attachment;" + foldedLine + fileNameParameter(message.attachmentName)),
        message.attachment);
    // The two dashes after the boundary mark the end of the last part.
    return mime + lineEnd + "--" + boundary + "--" + lineEnd;
}

}  // namespace platform::mail
