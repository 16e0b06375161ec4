/*
 * Keeps the list of shared connections, so that callers with the same details get the same
 * `DATABASE`. The list holds a reference to each, which keeps it alive until it is forgotten or
 * all are closed.
 */
#include "fquery/connection/connections.h"

#include "fquery/odbc/connection.h"
#include "platform/system/code_page.h"

namespace vireo {
namespace {

std::vector<Ref<DATABASE>> _DATABASES;

}  // namespace

Ref<DATABASE> GETDATABASECONNECTION(std::string_view dataSource, DatabaseType kind,
                                    const ConnectionProperties& properties, bool* created) {
    if (created) *created = false;
    for (const Ref<DATABASE>& database : _DATABASES) {
        if (database->serves(dataSource, kind, properties)) return database;
    }
    if (created) *created = true;
    return _DATABASES.emplace_back(makeRef<DATABASE>(dataSource, kind, properties));
}

void forgetDatabase(const DATABASE& database) {
    std::erase(_DATABASES, &database);
}

void CLOSEDATABASES() {
    // The list is emptied before the first disconnect, which may commit and show a message, so
    // nothing that happens meanwhile can change what this loop walks.
    for (const Ref<DATABASE>& database : std::exchange(_DATABASES, {})) database->disconnect();
}

void DEALLOCATEODBC() {
    odbc::freeEnvironment();
}

std::vector<std::string> GETDATASOURCES() {
    std::vector<std::string> names = odbc::dataSourceNames();
    for (std::string& name : names) name = platform::fromUtf8(name);
    return names;
}

}  // namespace vireo
