// How the filler and the database library are introduced, and how they part.

#include "fcore/object/core/registry.h"
#include "fcore/object/file/records.h"
#include "filler/connect/database/data_source_table.h"
#include "filler/connect/database/database_commands.h"
#include "filler/connect/database/field_links.h"
#include "filler/connect/database/sample_database.h"
#include "filler/connect/scripting/script_stop.h"
#include "filler/document/host/application.h"
#include "filler/document/host/cursors.h"
#include "filler/document/host/database.h"
#include "filler/shell/frame/frame.h"
#include "filler/shell/window/form_state.h"
#include "filler/shell/window/form_windows.h"
#include "fquery/connection/built_in_source.h"
#include "fquery/connection/connections.h"
#include "fquery/links/old_query.h"
#include "fquery/links/query.h"
#include "fquery/odbc/threads.h"
#include "platform/system/folders.h"
#include "script/vsi_requests.h"

namespace vireo {
namespace {

DisplayState* GETSTATEPROC() {
    return _STATE;
}

void MAINSETCURRENTMENU(std::shared_ptr<platform::Menu> bar) {
    theFrame()->installMenu(std::move(bar));
}

void MAINDESELECTSTATE() {
    SETSTATEPROC(nullptr);
    MAINSETCURRENTMENU(nullptr);
}

}  // namespace

void registerDatabaseConstructors() {
    registerConstructor(NEWDBQUERY, type::dbQuery);
    registerConstructor(NEWDBTABLE, type::dbTable);
    registerConstructor(NEWDBATTRIBUTE, type::dbAttribute);
    registerConstructor(OLDNEWDBQUERY, type::oldDBQuery);
    registerConstructor(OLDNEWQUERYUNARYEXP, type::oldQueryUnaryExp);
    registerConstructor(OLDNEWQUERYBINARYEXP, type::oldQueryBinaryExp);
    registerConstructor(NEWDATASOURCETABLE, type::dataSourceTable);

    // Forms are also read and written where there is no window.
    SETDATABASEFIELDACCESSORS(fieldLinkAccessors);
    setBuiltInSource({std::string(sampleDataSource), platform::Path(std::string(sampleDatabaseFile)),
                      platform::programDirectory() / sampleDatabaseScript});
}

void INITIALIZEDBPROCS() {
    CLOSINGAPPLICATION(false);
    const auto setState = [](DisplayState* state) { SETSTATEPROC(as<FormState>(state)); };
    SETDATABASEFIELDACCESSORS2({BEGINWAITCURSOR, ENDWAITCURSOR, _HELPFILENAME, _HMAINWND, GETSTATEPROC, setState,
                                MAINDESELECTSTATE, MAINSETCURRENTMENU});
    // A script's wait for a database is one of its time slices: the windows repaint, and Ctrl+Break ends the call as
    // its time running out would, and then the script.
    odbc::setWaiting({scriptRuns, [] { return answerPoll(VSS_CURRENT_THREAD) == VSS_REPLY_STOP; }});
}

void setClosingAllForms(bool closing) {
    CLOSEAPPLICATIONP(closing);
}

void shutDownDatabases() {
    CLOSINGAPPLICATION(true);
    CLOSEDATABASES();
    DESTROYDBDATA();
    DEALLOCATEODBC();
    SETDATABASEFIELDACCESSORS2({});
}

bool isQuery(const Object& object) {
    return typep(&object, type::dbQuery);
}

Owned<Object> readOldQuery(File& file) {
    Owned<Object> query = NEWDBQUERY();
    readRecordBody(file, *query);
    return query;
}

}  // namespace vireo
