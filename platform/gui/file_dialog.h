#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/dialog.h"
#include "platform/system/path.h"

namespace platform {

struct FileFilter {
    /// Shown with the patterns after it, unless it ends in a bracket that names them itself.
    std::string title;
    std::vector<std::string> patterns;  ///< Such as "*.vfm". Case is ignored.
};

struct FileRequest {
    bool saving = false;
    Path folder;
    Path proposedName;
    std::vector<FileFilter> filters;
};

/// The toolkit's file dialog, with controls of the caller's below it and at its right.
class FileDialog : public Dialog {
public:
    FileDialog(std::string_view name, std::string_view title, const FileRequest& request, const Layout& below,
               const Layout& beside);

    /// The user has marked a file or folder, or typed a name.
    std::function<void(const Path&)> selectionChanged;
    /// The user has confirmed a name that is no folder's; nothing else about it has been checked.
    /// Answering true ends the dialog with `accepted`.
    std::function<bool(const Path&)> confirm;
};

}  // namespace platform
