#include "filler/shell/settings/recent_files.h"

#include <algorithm>
#include <utility>

#include "fcore/object/settings/private_ini.h"
#include "fcore/object/strings/text.h"
#include "fcore/text/window/menus.h"
#include "filler/document/host/application.h"
#include "filler/document/host/commands.h"
#include "filler/shell/frame/frame.h"
#include "filler/shell/settings/preferences.h"
#include "platform/system/files.h"

namespace vireo {
namespace {

using platform::Path;

constexpr std::string_view countKey = "Files";

std::string fileKey(int index) {
    return fillIn("File%d", index);
}

/// The pop-up that is to hold the entries, without those that it has.
platform::Menu* clearedFilePopup(platform::Menu& bar) {
    const std::optional<MenuPosition> first = FindMenuItemPosbyID(bar, command::firstRecentFile);
    if (!first) return bar.items.empty() ? nullptr : bar.items.front().popup.get();

    auto& items = first->menu->items;
    if (first->index > 0 && items[first->index - 1].isSeparator()) items.erase(items.begin() + first->index - 1);
    for (int id = command::firstRecentFile; id <= command::lastRecentFile; ++id) first->menu->remove(id);
    return first->menu;
}

}  // namespace

int recentFilesShown() {
    return std::clamp(ReadFromPrivateIni(countKey, mostRecentFiles), 0, mostRecentFiles);
}

bool setRecentFilesShown(int count) {
    return WriteToPrivateIni(countKey, count);
}

Path GETNTHLASTFILE(int index) {
    return Path::fromStored(ReadFromPrivateIni(fileKey(index)).value_or(""));
}

void ADDALASTFILE(const Path& file, bool updateMenu) {
    std::vector<Path> files{platform::absolute(file)};
    for (int index = 0; index < mostRecentFiles; ++index) {
        const Path known = GETNTHLASTFILE(index);
        if (known.empty()) break;
        if (known != files.front() && !platform::sameFile(known, file)) files.push_back(known);
    }
    bool saved = true;
    for (int index = 0; index < mostRecentFiles; ++index) {
        if (index < std::ssize(files)) {
            saved = WriteToPrivateIni(fileKey(index), files[index].stored()) && saved;
        } else {
            saved = privateIni().remove(fileKey(index)) && saved;
        }
    }
    if (updateMenu) UPDATENLASTFILES();
    // Once until it can be written again: a full disk would otherwise be told at every file opened.
    static bool toldUnsaved = false;
    if (!saved && !std::exchange(toldUnsaved, true)) reportUnsavedSettings("The list of recent files");
    if (saved) toldUnsaved = false;
}

void UPDATENLASTFILES() {
    platform::Menu* popup = theFrame() ? clearedFilePopup(*theFrame()->menu()) : nullptr;
    if (!popup) return;

    for (int index = 0, shown = recentFilesShown(); index < shown; ++index) {
        const Path file = GETNTHLASTFILE(index);
        if (file.empty()) break;
        if (index == 0) popup->items.push_back(platform::MenuItem::separator());
        platform::MenuItem& entry = popup->items.emplace_back();
        entry.text = fillIn("&%d %s", index + 1, asMenuText(file.fileName().text()));
        entry.command = command::firstRecentFile + index;
    }
}

}  // namespace vireo
