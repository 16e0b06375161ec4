#pragma once

#include <string_view>

namespace vireo {

/// The data source that the sample forms are linked to. Unless the ODBC settings name one so, it is an SQLite file in
/// the user's data folder.
constexpr std::string_view sampleDataSource = "Vireo Samples";
constexpr std::string_view sampleDatabaseFile = "samples.db";
/// In the program directory.
constexpr std::string_view sampleDatabaseScript = "Samples.sql";

}  // namespace vireo
