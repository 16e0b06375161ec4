#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fcore/object/strings/text.h"
#include "fcore/text/window/message_box.h"

namespace vireo {

enum class DatabaseText {
    defaultTableName = 12000,
    connecting = 13000,
    browseConnect = 13001,
    save = 13002,
    databaseError = 13006,
    nullValue = 13054,
    notConnected = 13100,
    browseDoesNotEnd = 13101,
    keyNotRepresentable = 13102,
    noAnswer = 13103,
    serverSilent = 13104,
    nothingStored = 13105,
    partlyStored = 13106,
    mayStillRun = 13110,
    mayBeStored = 13111,
    storedIn = 13112,
    notChangedIn = 13113,
};

std::string_view LOADDRCSTRING(DatabaseText id);

/// A statement as a message shows it: a long one is cut short.
std::string shownStatement(std::string_view sql);

/// Notes the statement that the user gave up on, when its server did not confirm that it stopped it.
void noteStatementLeftRunning(std::string_view sql);
/// What follows the message that the user stopped their work, when the last statement that they gave up on may still
/// be carried out by its server: says so, and names it. Empty otherwise. It is said once.
std::string takeStatementLeftRunning();

/// The library's error box, over the program's main window or the dialog that is running.
void DBERRORMESSAGESTRING(std::string_view text, std::string_view caption = "Vireo Forms");
/// Shows a text under the caption "Database Error". It may be a pattern for `fillIn`.
void DBDLLERRORMESSAGE(DatabaseText id, std::initializer_list<Insert> inserts = {});

// For the library's callers, who name the text by its number.

void DLLERRORMESSAGE(DatabaseText id);
/// The text is a pattern for `fillIn`.
void EXTDLLERRORMESSAGE(DatabaseText id, std::initializer_list<Insert> inserts);
/// `owner` may be null. When the box cannot be shown over it, it is tried once more without.
MessageButton DBDLLMESSAGEBOX(platform::Window* owner, DatabaseText text, DatabaseText caption, uint16_t flags);

/// While one lives, the library's error boxes wait, so that what failed inside a transaction can be rolled back before
/// the user reads of it, rather than hold its locks while the box is up. They are shown in order by `show`, or when it
/// goes. Questions are asked at once.
class HeldMessages {
public:
    HeldMessages();
    ~HeldMessages();
    HeldMessages(const HeldMessages&) = delete;
    HeldMessages& operator=(const HeldMessages&) = delete;

    /// Those held so far. Later ones wait again.
    void show();

private:
    friend void DBERRORMESSAGESTRING(std::string_view text, std::string_view caption);

    HeldMessages* outer;
    /// Text and caption.
    std::vector<std::pair<std::string, std::string>> held;
};

/// Shows the wait cursor and "Connecting to Database" while it lives.
class ConnectingCursor {
public:
    ConnectingCursor();
    ~ConnectingCursor();
    ConnectingCursor(const ConnectingCursor&) = delete;
    ConnectingCursor& operator=(const ConnectingCursor&) = delete;
};

}  // namespace vireo
