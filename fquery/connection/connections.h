#pragma once

// The program's connections and the data sources that they can lead to.

#include <string>
#include <string_view>
#include <vector>

#include "fquery/connection/database.h"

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

}  // namespace vireo
