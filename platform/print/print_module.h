#pragma once

// Between the print front and the module that carries Qt's print support (platform/qtprint/), which is loaded when
// the print system is first asked or a job is first sent: a start of the program never needs it.

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/canvas.h"
#include "platform/print/printer.h"

namespace platform {

using PrintedPages = std::span<const std::shared_ptr<const Picture::Recording>>;

/// The module's entry points. Queues are named in UTF-8, as the print system spells them.
struct PrintModule {
    std::vector<std::string> (*queueNames)();
    /// Empty when the print system has no default.
    std::string (*defaultQueue)();
    bool (*printsBothSides)(const std::string& queue);
    /// Writes the pages as a PDF document to `spool`. False when any of them could not be written.
    bool (*printToFile)(PrintedPages pages, const PrintSettings& settings, std::string_view title,
                        const std::string& spool);
    /// False when the queue cannot be opened or turns the pages down.
    bool (*printToQueue)(const std::string& queue, PrintedPages pages, const PrintSettings& settings,
                         std::string_view title);
};

/// The name of the module's one exported function, which gives its table.
constexpr const char* printModuleEntry = "vireoPrintModule";
using PrintModuleEntry = const PrintModule*();

/// Null when the module is not installed.
const PrintModule* printModule();

}  // namespace platform
