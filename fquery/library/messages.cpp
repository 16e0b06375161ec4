/*
 * Turns text ids into messages and brings them to the user, or holds them back for a while. The
 * error functions all end in DBERRORMESSAGESTRING, which alone decides between showing a box and
 * adding to the innermost living HeldMessages. Questions bypass that choice, because their callers
 * need an answer at once. The holder, and the statement noted as left running, are single
 * variables for the whole library.
 */
#include "fquery/library/messages.h"

#include <optional>

#include "fcore/object/settings/messages.h"
#include "fquery/library/library.h"

namespace vireo {
namespace {

// The innermost living HeldMessages, or null when errors are shown directly. The holders form a
// stack linked through `outer`.
HeldMessages* holding = nullptr;

/// The statement that the user gave up on, which its server may still carry out.
std::optional<std::string> leftRunning;

}  // namespace

std::string_view LOADDRCSTRING(DatabaseText id) {
    switch (id) {
    case DatabaseText::defaultTableName: return "Name";
    case DatabaseText::connecting: return "Connecting to Database";
    case DatabaseText::browseConnect: return "Browse Connect";
    case DatabaseText::save: return "Save";
    case DatabaseText::databaseError: return "Database Error";
    case DatabaseText::nullValue: return "(NULL)";
    case DatabaseText::notConnected: return "There is no connection to the database";
    case DatabaseText::browseDoesNotEnd: return "The database driver does not accept the connection's properties";
    case DatabaseText::keyNotRepresentable: return "The record cannot be written because the form cannot hold its key";
    case DatabaseText::noAnswer: return "The database did not answer within %d seconds";
    case DatabaseText::serverSilent: return "The database server of %s did not answer within %d seconds";
    case DatabaseText::nothingStored:
        return "The form's values were not stored, and none of these tables was changed: %s";
    case DatabaseText::partlyStored:
        return "The form's values were stored in %s. Another data source refused them, and these tables were not "
               "changed: %s";
    case DatabaseText::mayBeStored:
        return "The database server did not answer when the form's values were to be committed, and may have stored "
               "them or not in these tables: %s. The next save reads what they hold before it writes.";
    case DatabaseText::storedIn: return "The form's values were stored in %s.";
    case DatabaseText::notChangedIn: return "These tables were not changed: %s";
    case DatabaseText::mayStillRun:
        return "The database server did not confirm that it stopped this statement, and may still carry it out:\n%s";
    }
    // Reached when a caller passes a number that is not one of the enumerators; the text is then
    // empty.
    return {};
}

std::string shownStatement(std::string_view sql) {
    constexpr size_t longestStatement = 800;
    constexpr std::string_view ellipsis = "...";
    if (sql.size() <= longestStatement) return std::string(sql);
    // The limit includes the ellipsis: a statement of 1000 bytes keeps its first 797 and gains
    // three dots, 800 in all, while one of exactly 800 is returned whole.
    return std::string(sql.substr(0, longestStatement - ellipsis.size())).append(ellipsis);
}

void noteStatementLeftRunning(std::string_view sql) {
    // Keeps a copy, and a second note replaces one not yet taken.
    leftRunning = sql;
}

std::string takeStatementLeftRunning() {
    // Emptying the note while taking it is what makes the warning appear only once.
    const std::optional<std::string> taken = std::exchange(leftRunning, std::nullopt);
    return taken ? fillIn(LOADDRCSTRING(DatabaseText::mayStillRun), shownStatement(*taken)) : std::string();
}

void DBERRORMESSAGESTRING(std::string_view text, std::string_view caption) {
    if (holding) {
        holding->held.emplace_back(text, caption);
    } else {
        DllErrorMessageString(text, caption);
    }
}

void DBDLLERRORMESSAGE(DatabaseText id, std::initializer_list<Insert> inserts) {
    DBERRORMESSAGESTRING(fillInList(LOADDRCSTRING(id), inserts), LOADDRCSTRING(DatabaseText::databaseError));
}

void DLLERRORMESSAGE(DatabaseText id) {
    DBERRORMESSAGESTRING(LOADDRCSTRING(id));
}

void EXTDLLERRORMESSAGE(DatabaseText id, std::initializer_list<Insert> inserts) {
    DBERRORMESSAGESTRING(fillInList(LOADDRCSTRING(id), inserts));
}

MessageButton DBDLLMESSAGEBOX(platform::Window* owner, DatabaseText text, DatabaseText caption, uint16_t flags) {
    const auto showOver = [=](platform::Window* parent) {
        return vireoMessageBox(parent, LOADDRCSTRING(text), LOADDRCSTRING(caption), flags, generalHelp,
                               windowAccessors().helpFile);
    };
    const MessageButton answer = showOver(owner);
    // Only a box that failed over an owner is tried again; any real answer is returned as it is,
    // so the user is not asked twice.
    return answer == MessageButton::failed && owner ? showOver(nullptr) : answer;
}

// Holders must go in the reverse order of their making, as locals do, since each puts back the one
// it found.
HeldMessages::HeldMessages() : outer(std::exchange(holding, this)) {}

HeldMessages::~HeldMessages() {
    show();
    holding = outer;
}

void HeldMessages::show() {
    // While a box is up the windows work, and what fails meanwhile is not held back. An outer one holds them all.
    holding = outer;
    // The list is emptied before the first box appears, so the destructor's own call to `show`
    // does not repeat it. Under an outer holder, this loop only moves the messages to the end of
    // that one's list, in order, and no box appears until the outermost one shows them.
    for (const auto& [text, caption] : std::exchange(held, {})) DBERRORMESSAGESTRING(text, caption);
    holding = this;
}

ConnectingCursor::ConnectingCursor() {
    // Either hook may be missing without the other, so each is tested on its own.
    if (const auto begin = windowAccessors()._BEGINWAITPROC) begin(LOADDRCSTRING(DatabaseText::connecting));
}

ConnectingCursor::~ConnectingCursor() {
    if (const auto end = windowAccessors()._ENDWAITPROC) end();
}

}  // namespace vireo
