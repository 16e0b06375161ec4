#include "filler/shell/settings/preferences.h"

#include <algorithm>
#include <charconv>

#include "fcore/object/settings/private_ini.h"
#include "fcore/object/strings/text.h"
#include "fcore/text/window/control_text.h"
#include "fcore/text/window/message_box.h"
#include "filler/document/form/form_files.h"
#include "filler/document/form/packed_date.h"
#include "filler/document/host/application.h"
#include "filler/shell/frame/dialogs.h"
#include "filler/shell/frame/frame.h"
#include "filler/shell/help/help_topics.h"
#include "filler/shell/settings/recent_files.h"
#include "platform/gui/dialog.h"
#include "platform/system/files.h"
#include "platform/system/folders.h"

namespace vireo {
namespace {

using platform::Dialog;
using platform::Path;

namespace key {
constexpr std::string_view beep = "Beep";
constexpr std::string_view formDirectory = "FormDirectory";
constexpr std::string_view searchPath = "FormsSearchPath";
constexpr std::string_view idFile = "KeyFilename";
}  // namespace key

namespace id {
constexpr int beep = 1007;
constexpr int recentFiles = 1011;
constexpr int formDirectory = 1013;
constexpr int idFile = 1014;
constexpr int searchPath = 1017;
}  // namespace id

/// The settings of the groupware product, whose ID file goes before the filler's own.
platform::Settings quorinIni() {
    return {"QUORIN.INI", "Quorin"};
}

bool PUTQUORINIDFILE(std::string_view name) {
    const bool fromQuorin = !quorinIni().text(key::idFile).empty();
    return (fromQuorin ? quorinIni() : privateIni()).set(key::idFile, name);
}

std::string folderSetting(std::string_view name) {
    return ReadFromPrivateIni(name).value_or(platform::programDirectory().stored());
}

void readFolders() {
    _FORMSEARCHPATH = folderSetting(key::searchPath);
    _FORMSDIRECTORY = Path::fromStored(folderSetting(key::formDirectory));
}

/// The default is left out of the file, so that it follows the installation when that moves.
bool writeFolderSetting(std::string_view name, std::string_view value) {
    return WriteToPrivateIni(name, value == platform::programDirectory().stored() ? "" : value);
}

uint32_t installationId() {
    const std::optional<std::string> text = ReadFromPrivateIni("UniqueID");
    if (!text) return GETPACKEDDATE();
    int64_t number = 0;
    std::from_chars(text->data(), text->data() + text->size(), number);
    return static_cast<uint32_t>(number);
}

bool folderP(const Path& name) {
    return platform::isFolder(platform::matchCase(name));
}

bool fileP(const Path& name) {
    return platform::findExisting(name) && !folderP(name);
}

bool ALLPATHSACCESSED(std::string_view searchPath) {
    const std::vector<Path> folders = platform::splitSearchPath(searchPath);
    return std::all_of(folders.begin(), folders.end(), folderP);
}

std::optional<int> recentFilesEntered(const Dialog& dialog) {
    bool number = true;
    const int count = getLongFromControl(dialog, id::recentFiles, number);
    if (!number || count < 0 || count > mostRecentFiles) return std::nullopt;
    return count;
}

/// The first control whose entry cannot be accepted.
std::optional<int> wrongEntry(const Dialog& dialog) {
    const Path idFile = Path::fromStored(dialog[id::idFile].text());
    const Path formDirectory = Path::fromStored(dialog[id::formDirectory].text());
    if (!recentFilesEntered(dialog)) return id::recentFiles;
    if (!idFile.empty() && !fileP(idFile)) return id::idFile;
    if (!formDirectory.empty() && !folderP(formDirectory)) return id::formDirectory;
    if (!ALLPATHSACCESSED(dialog[id::searchPath].text())) return id::searchPath;
    return std::nullopt;
}

/// What the dialog showed when it opened. Only the entries that the user changed are saved.
struct Shown {
    std::string formDirectory, searchPath, idFile;
    int recentFiles = 0;
    bool beep = false;
};

/// What could not be written stays as it was, also for the rest of this run, since the settings are read from the file.
void savePreferences(const Dialog& dialog, const Shown& shown) {
    bool saved = true;
    const auto changed = [&](int id, std::string_view before) { return dialog[id].text() != before; };
    if (changed(id::formDirectory, shown.formDirectory)) {
        saved = writeFolderSetting(key::formDirectory, dialog[id::formDirectory].text());
        _FORMSDIRECTORY = Path::fromStored(folderSetting(key::formDirectory));
    }
    if (changed(id::searchPath, shown.searchPath)) {
        saved = writeFolderSetting(key::searchPath, dialog[id::searchPath].text()) && saved;
        _FORMSEARCHPATH = folderSetting(key::searchPath);
    }
    if (changed(id::idFile, shown.idFile)) saved = PUTQUORINIDFILE(dialog[id::idFile].text()) && saved;
    if (dialog[id::beep].isChecked() != shown.beep) {
        saved = WriteToPrivateIni(key::beep, dialog[id::beep].isChecked() ? 1 : 0) && saved;
        SetBeepOnError(ReadFromPrivateIni(key::beep, 1) != 0);
    }
    if (*recentFilesEntered(dialog) != shown.recentFiles) {
        saved = setRecentFilesShown(*recentFilesEntered(dialog)) && saved;
    }
    UPDATENLASTFILES();
    if (!saved) reportUnsavedSettings("The preferences");
}

platform::Layout preferencesLayout() {
    using namespace platform::layout;
    constexpr int pathWidth = 48;
    return column({
        fields({
            {"&Form Directory:", edit(id::formDirectory).width(pathWidth)},
            {"&Template Search Path:", edit(id::searchPath).width(pathWidth)},
            {"&ID File:", edit(id::idFile).width(pathWidth)},
            {"Number of &Recent Files to Show:", row({edit(id::recentFiles).width(3), space()})},
        }),
        checkBox(id::beep, "&Beep on Error"),
        okCancel(),
    });
}

/// Shows the stored settings, and keeps the dialog open while an entry is wrong. The folder that the file dialogs
/// have moved to since is not a setting: the stored one is shown.
Shown PREFERENCESDLGPROC(Dialog& dialog) {
    const Shown shown{folderSetting(key::formDirectory), _FORMSEARCHPATH, GETQUORINIDFILE().stored(),
                      recentFilesShown(), GetBeepOnError()};
    setLongFromControl(dialog, id::recentFiles, shown.recentFiles);
    dialog[id::searchPath].setText(shown.searchPath);
    dialog[id::idFile].setText(shown.idFile);
    dialog[id::formDirectory].setText(shown.formDirectory);
    dialog[id::beep].setChecked(shown.beep);

    dialog.on(platform::idOk, [&dialog] {
        const std::optional<int> wrong = wrongEntry(dialog);
        if (!wrong) return dialog.end(Dialog::accepted);
        beep("The selected entry cannot be used");
        dialog[*wrong].setFocus();
        dialog[*wrong].selectAll();
    });
    return shown;
}

}  // namespace

Path GETQUORINIDFILE() {
    const Path name = Path::fromStored(quorinIni().text(key::idFile));
    if (name.empty()) return Path::fromStored(privateIni().text(key::idFile));
    return name.isBareName() ? Path::fromStored(quorinIni().text("Directory")) / name : name;
}

void HANDLESETPREFERENCES() {
    readFolders();
    SetBeepOnError(ReadFromPrivateIni(key::beep, 1) != 0);
    setRecentFilesShown(recentFilesShown());
    _INSTALLEDUNIQUEID = installationId();
}

void reportUnsavedSettings(std::string_view what) {
    DllErrorMessageString(theFrame(),
                          fillIn("%s could not be saved, because the settings file %s cannot be written. Its disk may "
                                 "be full. What was not saved stays as it was.",
                                 what, privateIni().path().text()));
}

void EDITPREFERENCES() {
    Dialog dialog("FILLERPREFERENCES", "VireoForms Preferences", preferencesLayout());
    const Shown shown = PREFERENCESDLGPROC(dialog);
    if (RUNDIALOGBOX(dialog, topic::preferences)) savePreferences(dialog, shown);
}

}  // namespace vireo
