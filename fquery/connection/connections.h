#pragma once

// The program's connections and the data sources that they can lead to.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fquery/connection/database.h"
#include "platform/system/path.h"

namespace vireo {

/// The shared connection for these details, which is made, but not connected, when there is none yet.
Ref<DATABASE> GETDATABASECONNECTION(std::string_view dataSource, DatabaseType kind = DatabaseType::odbc,
                                    const ConnectionProperties& properties = {}, bool* created = nullptr);
/// Stops sharing a connection.
void forgetDatabase(const DATABASE& database);
/// Disconnects and forgets them all.
void CLOSEDATABASES();
/// Lets go of the driver manager, after `CLOSEDATABASES`.
void DEALLOCATEODBC();

/// The names in the user's and the system's ODBC settings.
std::vector<std::string> GETDATASOURCES();

/// A data source that needs no ODBC settings: an SQLite file. One of the same name in the settings takes its place.
struct BuiltInSource {
    std::string name;
    /// Asked at the first connection.
    platform::Path (*file)();
    /// The SQL that fills a new file: UTF-8, with ';' at the end of each statement's last line.
    platform::Path script;
};

void setBuiltInSource(BuiltInSource source);
/// Null unless the name leads to the built-in source.
const BuiltInSource* findBuiltInSource(std::string_view dataSource);

}  // namespace vireo
