/*
 * Stores painted icons as numbered picture files, each with an entry of the same name in icons.ini
 * for its description, command and macro. The picture decides whether an icon exists: reading
 * needs it, listing goes by the files in the folder, and saving a new icon looks for a number
 * without a picture file.
 */
#include "filler/shell/bars/custom_icons.h"

#include <algorithm>
#include <charconv>

#include "platform/system/files.h"
#include "platform/system/folders.h"
#include "platform/system/settings.h"

namespace vireo {
namespace {

constexpr std::string_view filePrefix = "ICON";

platform::Path iconFolder() {
    return platform::settingsFolder() / "ICONS";
}

std::string nameOf(int id) {
    // 100001 gives ICON1 and 100012 gives ICON12; readCustomIcons goes the other way.
    return std::string(filePrefix) + std::to_string(id - CustomIcon::firstId + 1);
}

platform::Path pictureFile(int id) {
    return iconFolder() / (nameOf(id) + ".BMP");
}

platform::Settings entryOf(int id) {
    return {iconFolder() / "icons.ini", nameOf(id)};
}

}  // namespace

std::optional<CustomIcon> readCustomIcon(int id) {
    if (id < CustomIcon::firstId) return std::nullopt;
    std::optional<IconBitmap> bitmap = IconBitmap::fromFile(platform::readFile(pictureFile(id)).value_or(""));
    if (!bitmap) return std::nullopt;
    const platform::Settings entry = entryOf(id);
    return CustomIcon{id, entry.text("Description", nameOf(id)), entry.number("Command", 0), entry.text("Macro"),
                      std::move(*bitmap)};
}

std::vector<CustomIcon> readCustomIcons() {
    std::vector<CustomIcon> icons;
    for (const platform::Path& file : platform::listFolder(iconFolder())) {
        const std::string name = file.fileName().native();
        uint16_t number = 0;
        if (!name.starts_with(filePrefix) || !file.hasExtension(".BMP")) continue;
        // The number stays 0 when no digits follow the prefix, or when they do not fit 16 bits.
        // That makes 100000, which lies below firstId and is refused by readCustomIcon.
        std::from_chars(name.data() + filePrefix.size(), name.data() + name.size(), number);
        if (auto icon = readCustomIcon(CustomIcon::firstId + number - 1)) icons.push_back(std::move(*icon));
    }
    return icons;
}

bool saveCustomIcon(CustomIcon& icon) {
    int id = std::max(icon.id, CustomIcon::firstId);
    while (icon.id == 0 && platform::exists(pictureFile(id))) ++id;
    if (!platform::makeFolders(iconFolder()) || !platform::writeFile(pictureFile(id), icon.bitmap.toFile()))
        return false;
    // Set once the picture is written, even if the entry then fails, so another try overwrites
    // this picture and takes no further number.
    icon.id = id;
    const platform::Settings entry = entryOf(id);
    return entry.set("Description", icon.description) && entry.set("Command", icon.command) &&
           entry.set("Macro", icon.macro);
}

platform::Path macroFolder() {
    return platform::programDirectory() / "macros";
}

}  // namespace vireo
