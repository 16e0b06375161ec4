/*
 * Builds modal dialogs from layout pieces, runs them and turns the way each one ended into a small
 * result. vireoMessageBox works from a word of flags and runs its dialog itself, while plain
 * messages, yes-or-no questions and text queries go through runQuery, which attaches help before
 * the dialog starts. queryUser loops over askForText until an entry will do, and queryUserInt
 * narrows the number it gets to 16 bits. The beep setting is the one piece of state kept between
 * calls.
 */
#include "fcore/text/window/message_box.h"

#include <algorithm>
#include <vector>

#include "fcore/object/settings/messages.h"
#include "fcore/object/strings/string.h"
#include "fcore/object/values/number.h"
#include "fcore/text/window/window_utilities.h"
#include "platform/gui/application.h"
#include "platform/gui/dialog.h"

namespace vireo {
namespace {

using namespace platform;
using namespace platform::layout;

constexpr int idText = 101;
constexpr int idAnswer = 102;
// Yes takes idOk in askQuestion, so No needs an id of its own and a handler that records it.
constexpr int idNo = 1403;
constexpr int answerWidth = 36;

// The three masks cut the flags into separate fields. 0x134 reads as yesNo (4), iconExclamation
// (0x30) and defaultButton2 (0x100).
constexpr uint16_t buttonsMask = 0x0F;
constexpr uint16_t iconMask = 0xF0;
constexpr uint16_t defaultButtonMask = 0x300;

bool _BeepOnError = true;

/// Empty for flags that name no set of buttons.
std::vector<MessageButton> buttonsFor(uint16_t flags) {
    using enum MessageButton;
    // The order in each list is the order on screen and also what the default button flag counts
    // through, so reordering a list changes which button Enter presses.
    switch (flags & buttonsMask) {
    case messageBox::ok: return {ok};
    case messageBox::okCancel: return {ok, cancel};
    case messageBox::abortRetryIgnore: return {abort, retry, ignore};
    case messageBox::yesNoCancel: return {yes, no, cancel};
    case messageBox::yesNo: return {yes, no};
    case messageBox::retryCancel: return {retry, cancel};
    default: return {};
    }
}

const char* captionOf(MessageButton button) {
    switch (button) {
    case MessageButton::cancel: return "Cancel";
    case MessageButton::abort: return "&Abort";
    case MessageButton::retry: return "&Retry";
    case MessageButton::ignore: return "&Ignore";
    case MessageButton::yes: return "&Yes";
    case MessageButton::no: return "&No";
    default: return "OK";
    }
}

// Compares the whole field and not single bits: 0x30 is the exclamation icon, not stop and
// question together. Zero and values from 0x50 up get the application icon.
StockIcon iconFor(uint16_t flags) {
    switch (flags & iconMask) {
    case messageBox::iconStop: return StockIcon::stop;
    case messageBox::iconQuestion: return StockIcon::question;
    case messageBox::iconExclamation: return StockIcon::exclamation;
    case messageBox::iconInformation: return StockIcon::information;
    default: return StockIcon::application;
    }
}

/// Some messages set a quotation off with this control character, which no font shows.
std::string readable(std::string_view text) {
    constexpr char quotationMark = 0x1C;
    std::string shown(text);
    std::replace(shown.begin(), shown.end(), quotationMark, '"');
    return shown;
}

Layout textBesideIcon(StockIcon icon, std::string_view text) {
    constexpr Size gap{4, 1};
    // An empty label under the row keeps the column at least this wide, so a short text does not
    // give a narrow box.
    constexpr Size leastWidth{320, 1};
    return column({row({picture(stockIcon(icon)), label("").size(gap), paragraph(idText, readable(text)), space()}),
                   label("").size(leastWidth)});
}

// The result is a view of one of the arguments, so whichever is chosen must outlive its use.
std::string_view titleOr(std::string_view title, std::string_view usual) {
    return title.empty() ? usual : title;
}

void offerHelp(Dialog& dialog, HelpId helpIndex, const Path& helpFile) {
    // Captures copies, because the handler runs later. An empty path is resolved only when help is
    // opened, so it follows whatever memoryHelpFile() gives at that moment.
    dialog.help = [=] { showItemHelp(helpIndex, helpFile.empty() ? memoryHelpFile() : helpFile); };
}

bool runQuery(Dialog& dialog, Window* parent, HelpId helpIndex, const Path& helpFile) {
    setMemoryMainWindow(parent);
    offerHelp(dialog, helpIndex, helpFile);
    return runDLLDialogBox(dialog);
}

// Nothing means cancelled, which differs from an empty string that was accepted. The entry is read
// after the run, while the dialog object still exists.
std::optional<std::string> askForText(Window* parent, std::string_view title, std::string_view question,
                                      std::string_view proposed, HelpId helpIndex, const Path& helpFile) {
    Dialog dialog("QUERYUSER", titleOr(title, "Query User"),
                  column({paragraph(idText, std::string(question)), edit(idAnswer).width(answerWidth), okCancel()}));
    dialog[idAnswer].setText(proposed);
    dialog[idAnswer].selectAll();
    if (!runQuery(dialog, parent, helpIndex, helpFile)) return std::nullopt;
    return dialog[idAnswer].text();
}

}  // namespace

// Each button's id is its MessageButton value, so command ids and the dialog's result cast
// straight back. With flags 0x124 the box offers Yes and No, makes No the default, and a press on
// No comes back as 7.
MessageButton vireoMessageBox(Window* parent, std::string_view text, std::string_view title, uint16_t flags,
                              HelpId helpIndex, const Path& helpFile) {
    const std::vector<MessageButton> offered = buttonsFor(flags);
    if (offered.empty()) {
        showPlainError("Error", "Can't bring up message dialog box");
        return MessageButton::failed;
    }
    // Turns the flag into an index: 0x100 gives 1, 0x200 gives 2. An index beyond the buttons
    // offered, such as defaultButton3 on an OK and Cancel box, falls back to the first.
    size_t preferred = (flags & defaultButtonMask) / messageBox::defaultButton2;
    if (preferred >= offered.size()) preferred = 0;
    std::vector<Layout> parts;
    for (const MessageButton choice : offered) parts.push_back(button(static_cast<int>(choice), captionOf(choice)));
    // Must be set before parts is moved into the dialog.
    parts[preferred].isDefault = true;

    Dialog dialog("MSGBOX", titleOr(title, "Vireo Forms Message"),
                  column({textBesideIcon(iconFor(flags), text), buttons(std::move(parts))}));
    dialog[static_cast<int>(offered[preferred])].setFocus();
    // The captures by reference hold because run returns before these locals go out of scope.
    dialog.procedure = [&](const CommandEvent& event) {
        // Esc and the window's close button come as Cancel, which a box may lack: where OK is the only answer they
        // give it, and a question without Cancel has to be answered.
        const auto chosen = static_cast<MessageButton>(event.id);
        if (std::find(offered.begin(), offered.end(), chosen) != offered.end()) {
            dialog.end(event.id);
        } else if (offered.size() == 1 && offered.front() == MessageButton::ok) {
            dialog.end(static_cast<int>(MessageButton::ok));
        }
        return true;
    };
    offerHelp(dialog, helpIndex, helpFile);
    const int result = dialog.run(parent);
    // A dialog that was refused reports cancel even if the box offered no such button, so callers
    // of a Yes and No box must expect it.
    return result == Dialog::refused ? MessageButton::cancel : static_cast<MessageButton>(result);
}

// Takes title before text, the reverse of vireoMessageBox; both are string views, so the compiler
// will not notice a swap. The beep comes first because the box blocks until it is answered. The
// chosen button is dropped.
void runErrorMessageDlg(Window* parent, std::string_view title, std::string_view text, uint16_t flags, HelpId helpIndex,
                        const Path& helpFile) {
    beep();
    vireoMessageBox(parent, text, title, flags, helpIndex, helpFile);
}

void DllErrorMessageString(Window* parent, std::string_view text, std::string_view caption) {
    runErrorMessageDlg(parent, titleOr(caption, "Vireo Forms"), text, messageBox::ok | messageBox::iconExclamation);
}

QueryResult queryUser(Window* parent, bool numeric, std::string_view title, std::string_view question,
                      std::string_view defaultAnswer, HelpId helpIndex, const Path& helpFile) {
    std::optional<std::string> text(defaultAnswer);
    // The last entry becomes the next proposal, so a rejected number can be corrected instead of
    // retyped. The old string is replaced only after askForText returns, which keeps the view
    // passed to it valid.
    while ((text = askForText(parent, title, question, *text, helpIndex, helpFile))) {
        // Comes before the number check, so an empty entry ends a numeric query too.
        if (text->empty()) return {true};
        if (!numeric) return {true, makeOwned<String>(*text)};
        if (const Ref<Number> number = asciiToNumber(*text)) return {true, number->copyObject()};
        DllErrorMessageString(parent, loadMRCString(libraryText::answerMustBeNumber));
    }
    return {};
}

std::optional<int16_t> queryUserInt(Window* parent, std::string_view title, std::string_view question,
                                    std::string_view defaultAnswer, HelpId helpIndex, const Path& helpFile) {
    const QueryResult result = queryUser(parent, true, title, question, defaultAnswer, helpIndex, helpFile);
    if (!result.ok) return std::nullopt;
    const Number* number = as<Number>(result.answer.get());
    // Clamped before the cast, since converting an out-of-range floating value to int16_t is
    // undefined. 40000 becomes 32767 and -2.9 becomes -2.
    return static_cast<int16_t>(number ? std::clamp<long double>(number->value(), INT16_MIN, INT16_MAX) : 0);
}

bool messageToUser(Window* parent, std::string_view title, std::string_view text, HelpId helpIndex,
                   const Path& helpFile) {
    Dialog dialog("MESSAGETOUSER", titleOr(title, "Vireo Forms Message"),
                  column({textBesideIcon(StockIcon::information, text), buttons({okButton()})}));
    return runQuery(dialog, parent, helpIndex, helpFile);
}

Answer askQuestion(Window* parent, bool useCancel, std::string_view title, std::string_view question, HelpId helpIndex,
                   const Path& helpFile, Answer onEnter) {
    // Without a Cancel button the default would land on a hidden one, so Yes takes its place.
    if (onEnter == Answer::cancel && !useCancel) onEnter = Answer::yes;
    Layout yes = button(idOk, "&Yes");
    Layout no = button(idNo, "&No");
    Layout cancel = cancelButton().hidden(!useCancel);
    (onEnter == Answer::no ? no : onEnter == Answer::cancel ? cancel : yes).isDefault = true;
    Dialog dialog("MESSAGE", titleOr(title, "Message Box"),
                  column({textBesideIcon(StockIcon::question, question),
                          buttons({std::move(yes), std::move(no), std::move(cancel)})}));
    // Enter presses the button that has the keyboard.
    dialog[onEnter == Answer::no ? idNo : onEnter == Answer::cancel ? idCancel : idOk].setFocus();
    // Starts as Yes because that button has no handler here to set it. No changes the answer and
    // then also ends the dialog as accepted; any other ending is reported as cancel.
    Answer answer = Answer::yes;
    dialog.on(idNo, [&] {
        answer = Answer::no;
        dialog.end(Dialog::accepted);
    });
    return runQuery(dialog, parent, helpIndex, helpFile) ? answer : Answer::cancel;
}

// Leaves onEnter at its default, so Enter answers Yes. A question that needs another default has
// to use the longer overload.
Answer askQuestion(Window* parent, bool useCancel, HelpId helpIndex, const Path& helpFile, std::string_view question) {
    return askQuestion(parent, useCancel, "Vireo Forms", question, helpIndex, helpFile);
}

void SetBeepOnError(bool on) {
    _BeepOnError = on;
}
bool GetBeepOnError() {
    return _BeepOnError;
}

void beep(std::string_view why) {
    // The setting is passed along instead of guarding the call, so the reason still gets through
    // when the sound is off.
    systemBeep(why, _BeepOnError);
}

}  // namespace vireo
