#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/canvas.h"
#include "platform/print/printer.h"
#include "platform/system/path.h"

namespace platform {

/// The pages of one document on their way to a printer. Nothing leaves the program before send(), so a job that is
/// dropped prints nothing and touches no file.
class PrintJob {
public:
    /// `file` is where the PDF printer writes; the other printers ignore it.
    PrintJob(Printer printer, const PrintSettings& settings, std::string_view title, Path file = {});

    /// Adds a page. The canvas covers the whole sheet, with its origin at the top left corner.
    void addPage(const std::function<void(Canvas&)>& draw);
    /// Adds a further copy of the page at an index, counted from 0.
    void repeatPage(size_t index);

    /// Prints the pages that were added since the last call; a file is replaced as a whole, or not at all.
    /// False when the printer cannot be opened or refuses them.
    [[nodiscard]] bool send();

private:
    bool sendToFile() const;
    bool sendToQueue() const;

    Printer printer;
    PrintSettings settings;
    std::string title;
    Path file;
    std::vector<std::shared_ptr<const Picture::Recording>> pages;
    size_t pagesSent = 0;
};

}  // namespace platform
