#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/system/path.h"

namespace vireo {

struct ConnectionSettings;

namespace odbc {
class Connection;
}

/// A data source that needs no ODBC settings: an SQLite file in the user's data folder, which is made at the first
/// connection. A source of the same name in the settings takes its place.
struct BuiltInSource {
    /// Null after the user has been told why it failed.
    std::unique_ptr<odbc::Connection> connect(const ConnectionSettings& settings) const;

    std::string name;
    platform::Path fileName;
    /// The SQL that fills a new file: UTF-8, with ';' at the end of each statement's last line.
    platform::Path script;
};

void setBuiltInSource(BuiltInSource source);
/// Null unless the name leads to the built-in source.
const BuiltInSource* findBuiltInSource(std::string_view dataSource);

}  // namespace vireo
