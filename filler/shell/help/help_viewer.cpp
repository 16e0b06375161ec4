/*
 * Shows help topics and the help search in windows of the program's own. From startHelp until
 * closeHelp, showTopic is the registered viewer: it picks a kind of window, and windowFor reuses
 * or builds the one for that kind. The viewers map owns the windows, at most one of each kind.
 */
#include "filler/shell/help/help_viewer.h"

#include <map>
#include <memory>

#include "fcore/object/settings/help.h"
#include "fcore/object/strings/text.h"
#include "filler/document/form/form.h"
#include "filler/document/form/form_files.h"
#include "filler/document/host/application.h"
#include "filler/document/host/form_view.h"
#include "filler/document/host/messages.h"
#include "platform/help/help_window.h"
#include "platform/system/files.h"

namespace vireo {
namespace {

using platform::HelpBook;
using platform::HelpWindow;
using platform::Path;
using Kind = HelpWindow::Kind;

struct Viewer {
    Path file;
    std::unique_ptr<HelpWindow> window;
};

std::map<Kind, Viewer> viewers;

/// A form's help file is looked for beside its template, then where templates are.
Path locateHelpFile(const Path& name) {
    if (const FormView* view = activeFormView()) {
        if (const auto beside = platform::findExisting(view->form.templateSource.folder() / name)) return *beside;
    }
    return locateFormFile(name);
}

/// Null, after a message, when the file is no help file.
HelpWindow* windowFor(const Path& name, Kind kind) {
    const Path file = locateHelpFile(name);
    Viewer& viewer = viewers[kind];
    // Another file, or a window that is no longer reachable, means reading the book anew.
    if (viewer.window && viewer.file == file && viewer.window->isReachable()) return viewer.window.get();

    std::optional<HelpBook> book = HelpBook::read(file);
    if (!book) {
        // An empty path is reported as a file not found, another as a file of the wrong sort. A
        // window that this kind already had stays in the map.
        ERRORMESSAGESTRING(file.empty() ? NEWRCSTRING(Msg::cannotFindFile, name.text())
                                        : fillIn("%s is not a Vireo Forms help file.", file.text()));
        return nullptr;
    }
    const std::string title = name == _HELPFILENAME ? "Vireo Forms Help" : file.fileName().text();
    // This destroys the kind's former window, so pointers returned for it earlier must not be
    // kept.
    viewer = {file, std::make_unique<HelpWindow>(kind == Kind::full ? "HELP" : "HELPSTEPS", title, std::move(*book),
                                                 kind, _HMAINWND)};
    return viewer.window.get();
}

void showTopic(const Path& file, std::string_view windowName, HelpId topic) {
    HelpWindow* window = windowFor(file, windowName.empty() ? Kind::full : Kind::compact);
    // A topic that the book doesn't know opens page 0.
    if (window) window->showPage(window->book().pageOfTopic(topic).value_or(0));
}

}  // namespace

void startHelp() {
    setHelpViewer(showTopic);
}

void showHelpSearch() {
    if (HelpWindow* window = windowFor(_HELPFILENAME, Kind::full)) window->showSearch();
}

void closeHelp() {
    // Unhooked first, so that no request can open a new window while the old ones are destroyed.
    setHelpViewer(nullptr);
    viewers.clear();
}

}  // namespace vireo
