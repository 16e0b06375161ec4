
/*
 * Mails a form as an attachment to recipients given in one text. SENDTHRUMAIL makes sure that mail
 * is available and that somebody is named before it saves anything, then passes the form's bytes
 * to DOSENDMSG. That opens a session, fills a Message through addRecipients and addNote, and sends
 * it; the first failure ends the job with false.
 */
#include "filler/connect/mail/mail.h"
#include "filler/connect/mail/mail_session.h"
#include "filler/document/form/form.h"
#include "filler/document/host/cursors.h"
#include "platform/system/strings.h"

namespace vireo {
namespace {

using platform::mail::Message;
using platform::mail::Status;

constexpr std::string_view _SZTALLYWORKSSUBJECT = "VIREO FORM - ";
constexpr size_t maxRecipientsLength = 1023;

platform::Path attachmentName(const Form& form) {
    const platform::Path& file = form.filledForm ? form.fileName : form.templateFileName;
    // The folders are left off. An embedded form or one without a file gets a fixed name, whose
    // extension still tells a filled form from a template.
    if (!file.empty() && !form.embeddedP()) return file.fileName();
    return platform::Path(form.filledForm ? "tempmail.vfm" : "tempmail.vtm");
}

Status addRecipients(Message& message, std::string_view recipients, platform::mail::Directory& directory) {
    if (recipients.size() > maxRecipientsLength) return Status::failure("The list of recipients is too long.");
    for (const std::string_view entry : PARSEMULTINAME(recipients)) {
        // The entry is added first and filled in place. A failed lookup leaves it unfinished in
        // the message, which DOSENDMSG then gives up as a whole.
        if (Status known = directory.resolve(entry, message.recipients.emplace_back()); !known.ok()) return known;
    }
    return {};
}

Status addNote(Message& message, const CoverNote& note) {
    // In a mail header a line break ends the field, so the rest of the subject would be read as
    // something else.
    if (platform::mail::hasLineBreak(note.subject)) return Status::failure("The subject cannot hold a line break.");
    // The prefix counts towards the limit, which leaves 13 characters fewer for the note's
    // subject. What is too long is cut without a message.
    message.subject = (std::string(_SZTALLYWORKSSUBJECT) + note.subject).substr(0, platform::mail::maxSubjectLength);
    message.text = note.text.substr(0, platform::mail::maxTextLength);
    message.returnReceipt = note.returnReceipt;
    message.priority = note.priority;
    return {};
}

std::string_view captionOfSendError(Status::Code code) {
    switch (code) {
    case Status::Code::senderRefused: return "VIM Message Creation Error";
    case Status::Code::recipientRefused: return LOADRCSTRING(Msg::mailRecipientError);
    case Status::Code::tooLarge: return "VIM Set Message Item Error";
    default: return LOADRCSTRING(Msg::mailSendError);
    }
}

bool DOSENDMSG(platform::Path fileName, std::string file, std::string_view recipients, const CoverNote& note) {
    // Comes before the message is built, because the recipients are looked up in the session's
    // directory.
    const std::unique_ptr<platform::mail::Session> session = OPENVIMSESSION();
    if (!session) return false;

    const WaitCursor wait;
    Message message;
    message.attachmentName = std::move(fileName);
    message.attachment = std::move(file);
    if (CHECKVIMERROR(addRecipients(message, recipients, session->directory), LOADRCSTRING(Msg::mailRecipientError)) ||
        CHECKVIMERROR(addNote(message, note), LOADRCSTRING(Msg::mailHeaderError))) {
        return false;
    }
    const Status sent = session->send(message);
    return !CHECKVIMERROR(sent, captionOfSendError(sent.code));
}

}  // namespace

std::vector<std::string_view> PARSEMULTINAME(std::string_view text) {
    std::vector<std::string_view> entries;
    while (!text.empty()) {
        const std::string_view entry = platform::takeUntil(text, ',');
        // "a, , b " gives "a" and "b ": blanks behind an entry stay. The test for an empty entry
        // also ensures that there is a character to find. The entries are views into the caller's
        // text, which must outlive them.
        if (!platform::trimmed(entry).empty()) entries.push_back(entry.substr(entry.find_first_not_of(' ')));
    }
    return entries;
}

bool SENDTHRUMAIL(Form& form, std::string_view recipients, const CoverNote& note) {
    if (!CHECKMAILPOSSIBLE()) return false;
    if (PARSEMULTINAME(recipients).empty()) {
        ERRORMESSAGE(Msg::mailNeedsRecipient, true, {}, {}, LOADRCSTRING(Msg::mailError));
        return false;
    }
    // A filled form must be saved when it has changes or no file yet; a template is mailed without
    // saving.
    if (form.filledForm && (form.modified || form.fileName.empty()) && !form.saveBeforeMailing()) return false;

    // The form is attached from memory: its file may be missing or older, and no copy is left behind.
    std::optional<std::string> image = form.fileImage();
    if (!image) ERRORMESSAGE(Msg::unsuccessfulWrite);
    // The name is worked out after the save, so it follows the file name that the form has by
    // then.
    return image && DOSENDMSG(attachmentName(form), std::move(*image), recipients, note);
}

}  // namespace vireo
