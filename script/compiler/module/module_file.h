#pragma once

// Compiled modules as streams of records: a header, then the name pool, the symbols and the code in pieces, then an
// end record. Failures are raised as result codes.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace vss {

class Module;

struct ModuleRecord {
    uint16_t type;
    std::string_view data;
};

using RecordWriter = std::function<void(const ModuleRecord&)>;
/// The data that it gives lasts until it is called again.
using RecordReader = std::function<ModuleRecord()>;

void writeModule(Module& module, const RecordWriter& write);

/// Fills a new module, and makes sure that it is safe to run. Gives whether it is to be a global module.
bool readModule(Module& module, const RecordReader& read);

/// In a file, each record's data follows its type and its length.
RecordWriter recordsInto(std::string& file);
RecordReader recordsFrom(std::string_view file);

}  // namespace vss
