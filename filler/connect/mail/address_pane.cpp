/*
 * Lets the user pick names from address book files, and runs the dialog that asks for one name or
 * collects several. Choosing a book reads its file into openBooks, unless it is there already, and
 * points `book` at that entry, from which the list takes its lines. Caret moves rewrite the
 * comment box, while the accept button, Enter and a double click all lead to MAILEVACCEPTADDRESS,
 * which hands the full name to the handler.
 */
#include "filler/connect/mail/address_pane.h"

#include "fcore/object/settings/help.h"
#include "fcore/object/strings/text.h"
#include "filler/connect/mail/mail_session.h"
#include "filler/document/host/cursors.h"
#include "filler/shell/frame/dialogs.h"
#include "platform/gui/canvas.h"

namespace vireo {
namespace {

using namespace platform::layout;
using platform::Dialog;
using platform::mail::AddressBook;
using platform::mail::Contact;

namespace id {
constexpr int books = 118;
constexpr int listFrame = 122;
constexpr int comment = 999;
}  // namespace id

constexpr int listLines = 11;
constexpr int listCharacters = 32;
constexpr std::string_view paneTitle = "Address Book";
constexpr std::string_view cannotOpenBook = "Unable to open the address book %s.";
constexpr std::string_view noBooks = "You have no address books.";

std::optional<AddressBook> openBook(const platform::Path& file) {
    const WaitCursor wait;
    return AddressBook::open(file);
}

// With a handler `chosen` is never set, so the answer is nullopt even after names were added, and
// the dialog stays open for more.
std::optional<MAILADDRESS> GETVIMADDRESS(const AddressPane::NameHandler& added) {
    constexpr HelpId chooseAddressHelp = 0x30E44;
    Dialog dialog("VIMGetAddress", "Choose Address",
                  column({AddressPane::layout(),
                          buttons({button(platform::idOk, "Add").asDefault(), button(platform::idCancel, "Done")})}));
    std::optional<MAILADDRESS> chosen;
    // Must outlive RUNDIALOGBOX, since the callbacks that the pane leaves in the dialog hold its
    // address.
    const AddressPane pane(dialog, platform::idOk, [&](const std::string& name) {
        if (added) return added(name);
        chosen = MAILADDRESS{.name = name};
        dialog.end(Dialog::accepted);
    });
    RUNDIALOGBOX(dialog, chooseAddressHelp);
    return chosen;
}

}  // namespace

platform::Layout AddressPane::layout() {
    const platform::Size frame{listCharacters * platform::textWidth(platform::interfaceFont(), "0"),
                               listLines * VirtualList::lineHeight() + 2};
    return column({label("Address &Book:"), dropDownList(id::books), drawnArea(id::listFrame, frame),
                   label("Address Comment:"), edit(id::comment).readOnly()});
}

AddressPane::AddressPane(Dialog& dialog, int acceptButton, NameHandler accept)
    : dialog(dialog),
      acceptButton(acceptButton),
      accept(std::move(accept)),
      files(platform::mail::addressBookFiles()),
      list(dialog[id::listFrame]) {
    // Needs no test for a null `book`: texts are asked for only below the total, which stays 0
    // until VP_FILLVIRTLB has set the book.
    list.textOf = [this](int index) { return (*book)[index].listedName(); };
    list.caretMoved = [this] { SETADDRESSCOMMENT(); };
    list.chosen = [this] { MAILEVACCEPTADDRESS(); };
    list.letterTyped = [this](char letter) { VP_ONCHAR(letter); };
    list.tabPressed = [&dialog](bool backwards) { dialog[backwards ? id::books : id::comment].setFocus(); };
    // Tab leads from the books into the list by hand; the list's tabPressed is the way out, back
    // to the books or on to the comment.
    dialog[id::books].keyFilter = [this](const platform::KeyEvent& event) {
        const bool toList = event.key == platform::Key::tab && !event.shift;
        if (toList) list.setFocus();
        return toList;
    };
    dialog.drawItem = [](const platform::DrawItemEvent& item) {
        if (item.id == id::listFrame)
            item.canvas.fillRectangle(item.bounds, platform::Brush::solid(platform::color::border));
    };
    dialog.on(id::books, [this] { ADDRBKSSETCURRBOOK(this->dialog[id::books].selection()); });
    dialog.on(acceptButton, [this] { MAILEVACCEPTADDRESS(); });

    // Stays disabled when there are no books or the first cannot be opened.
    dialog[acceptButton].enable(false);
    ADDRBKSFILL();
}

void AddressPane::VP_ONCHAR(char letter) {
    // Only scrolls: the caret, and with it the name that would be accepted, stays where it was.
    if (const std::optional<int> index = book ? book->firstWith(letter) : std::nullopt) list.VIRTLB_SETTOPINDEX(*index);
}

void AddressPane::VP_FILLVIRTLB(const AddressBook& shown) {
    // Only the address is kept. That holds because a std::map does not move its entries when
    // others are added.
    book = &shown;
    list.VIRTLB_SETTOTAL(shown.size());
}

void AddressPane::ADDRBKSFILL() {
    // The items are added in the order of `files`, so a selection number is also the index there
    // and the key in openBooks.
    for (const platform::Path& file : files) dialog[id::books].addItem(file.stem().text());
    if (files.empty()) {
        dialog[id::comment].setText(noBooks);
    } else {
        dialog[id::books].select(0);
        ADDRBKSSETCURRBOOK(0);
    }
}

void AddressPane::ADDRBKSSETCURRBOOK(int index) {
    if (!openBooks.contains(index)) {
        std::optional<AddressBook> opened = openBook(files[index]);
        // Leaves the list as it was. Nothing is stored for this book, so choosing it again tries
        // the file again.
        if (!opened) return ERRORMESSAGESTRING(fillIn(cannotOpenBook, files[index].fileName().text()), true, paneTitle);
        openBooks.emplace(index, std::move(*opened));
    }
    VP_FILLVIRTLB(openBooks.at(index));
    dialog[acceptButton].enable(book->size() > 0);
    SETADDRESSCOMMENT();
}

const Contact* AddressPane::contactAtCaret() const {
    // The caret is 0 in an empty list too, so the size has to be tested before the entry is taken.
    return book && book->size() > 0 ? &(*book)[list.caret()] : nullptr;
}

void AddressPane::SETADDRESSCOMMENT() {
    const Contact* contact = contactAtCaret();
    std::string comment = contact ? contact->address : "";
    if (contact && !contact->note.empty()) comment += " (" + contact->note + ')';
    dialog[id::comment].setText(comment);
    dialog[id::comment].selectText(0, 0);
}

void AddressPane::MAILEVACCEPTADDRESS() {
    // Enter in the list gets here even while the button is disabled; with an empty list there is
    // no contact and nothing happens.
    if (const Contact* contact = contactAtCaret()) accept(contact->fullName());
}

std::optional<MAILADDRESS> GETMAILADDRESS(const AddressPane::NameHandler& added) {
    // The dialog does not use the session, which serves as proof of a login. As a temporary it
    // lasts until GETVIMADDRESS has returned.
    return OPENVIMSESSION() ? GETVIMADDRESS(added) : std::nullopt;
}

}  // namespace vireo
