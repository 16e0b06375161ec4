#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "filler/connect/mail/virtual_list.h"
#include "platform/gui/dialog.h"
#include "platform/mail/address_book.h"

namespace vireo {

/// The part of a dialog that lets the user pick names from the address books.
class AddressPane {
public:
    /// Is given a name as "First Last".
    using NameHandler = std::function<void(const std::string& name)>;

    /// The controls that the dialog must have, besides a button to accept a name.
    static platform::Layout layout();

    /// Lists the books and shows the first. Each is read when it is first shown.
    AddressPane(platform::Dialog& dialog, int acceptButton, NameHandler accept);

private:
    void VP_FILLVIRTLB(const platform::mail::AddressBook& shown);
    void VP_ONCHAR(char letter);
    void ADDRBKSFILL();
    void ADDRBKSSETCURRBOOK(int index);
    void SETADDRESSCOMMENT();
    void MAILEVACCEPTADDRESS();
    /// Null when the list is empty.
    const platform::mail::Contact* contactAtCaret() const;

    platform::Dialog& dialog;
    const int acceptButton;
    const NameHandler accept;
    const std::vector<platform::Path> files;
    std::map<int, platform::mail::AddressBook> openBooks;
    const platform::mail::AddressBook* book = nullptr;
    VirtualList list;
};

/// What the user has chosen from a book.
struct MAILADDRESS {
    /// "First Last".
    std::string name;
    /// Empty: the name is looked up when mail is sent to it.
    std::string address;
};

/// Logs in and runs the Choose Address dialog. With a handler, that is given each name that the user adds; without
/// one, the first ends the dialog and is the answer.
std::optional<MAILADDRESS> GETMAILADDRESS(const AddressPane::NameHandler& added = {});

}  // namespace vireo
