#include "fcore/object/file/records.h"
#include "fcore/text/drawing/vf_bitmap.h"
#include "fcore/text/font/font_style.h"
#include "filler/document/fields/form_field.h"
#include "filler/document/form/form.h"
#include "filler/document/form/form_dialogs.h"
#include "filler/document/form/form_files.h"
#include "filler/document/form/form_values.h"
#include "filler/document/host/application.h"
#include "filler/document/host/cursors.h"
#include "filler/document/host/database.h"
#include "filler/document/host/messages.h"
#include "filler/document/host/ole.h"
#include "filler/document/host/scripting.h"
#include "filler/document/host/status_line.h"
#include "platform/system/files.h"

namespace vireo {
namespace {

using platform::Path;

/// Where the template that a filled form is to carry lies now; empty when it is gone.
Path templateToCarry(const Form& form) {
    return form.tempTemplateFile ? form.tempTemplateFile.path() : locateFormFile(form.templateFileName);
}

/// Fills and closes a file that is open for writing, and tells the user of a failure.
bool store(Form& form, File& file) {
    if (form.includeTemplate && templateToCarry(form).empty()) {
        ERRORMESSAGE(Msg::cannotLocateTemplate, true, form.templateFileName.text());
        return false;
    }
    bool stored = false;
    {
        const WaitCursor wait;
        if (const std::optional<std::string> image = form.fileImage()) {
            file.writeBytes(*image);
            stored = file.closeFile();
            if (stored) form.noteFileOnDisk(*image);
        }
    }
    if (!stored) ERRORMESSAGE(Msg::unsuccessfulWrite);
    return stored;
}

}  // namespace

void Form::SETPASSWORD(std::string_view password) {
    if (password.empty()) return RESETPASSWORD();
    PASSWORDKEYCALC(password, passwordKey.emplace());
}

const International& Form::recordValueSettings() {
    // As the next reader will take them; settings that could not hold the values leave them as in the United States.
    if (!valueSettings)
        valueSettings = valueSettingsFrom(valueSettingEntries(international())).value_or(International());
    return *valueSettings;
}

void Form::noteValuesKeptInDoubt() {
    keptInDoubt.fields.clear();
    if (keptInDoubt.notations.empty()) return;
    forEachField([&](FORMFIELD& field) {
        const std::optional<std::string> name = field.valueInDoubt() ? field.getScriptName() : std::nullopt;
        if (name) keptInDoubt.fields.push_back(*name);
    });
}

void Form::numberForWriting() {
    if (!filledForm) std::erase_if(bitmaps, [](const Ref<VFBitmap>& each) { return each->referenceCount() == 1; });
    uint8_t number = 0;
    for (const Ref<FontStyle>& style : styles) style->number = ++number;
    number = 0;
    for (const Ref<VFBitmap>& picture : bitmaps) picture->formPosition = ++number;
    for (const Ref<VFBitmap>& picture : addedBitmaps) picture->formPosition = ++number;
}

std::optional<std::string> Form::fileImage() {
    std::optional<std::string> carriedTemplate = "";
    if (filledForm && includeTemplate) carriedTemplate = platform::readFile(templateToCarry(*this));
    if (!carriedTemplate) return std::nullopt;
    numberForWriting();
    if (std::max(styles.size(), bitmaps.size() + addedBitmaps.size()) > maxNumbered) return std::nullopt;

    if (filledForm) {
        recordValueSettings();
        noteValuesKeptInDoubt();
    }
    File headerAndBody;
    WRITETAGGEDHEADER(headerAndBody, *carriedTemplate);
    if (filledForm) {
        NEWWRITEVALUESEND(*this, headerAndBody);
    } else {
        newwriteObject(headerAndBody, this);
    }
    if (headerAndBody.failed()) return std::nullopt;

    File file;
    WRITEHEADER(file, passwordKey);
    if (passwordKey) {
        WRITEENCRYPTEDTAGGEDHEADERANDBOD(file, *passwordKey, headerAndBody.contents(), !filledForm);
    } else {
        file.writeBytes(headerAndBody.contents());
    }
    return file.failed() ? std::nullopt : std::optional(file.contents());
}

bool Form::writeCopy(const Path& target) {
    const std::optional<std::string> image = fileImage();
    return image && platform::writeFile(target, *image);
}

bool Form::WRITEDBQUERIES() {
    return !filledForm || !dbQuery || closeQuery(*dbQuery, *this);
}

bool Form::NEWSAVEEXECUTIONFORMNF() {
    if (!embeddedP()) return INTERNALNEWSAVEEXECUTIONFORMNF();
    // A save script that saves would have the container fetch the form for ever.
    return inSaveScript || (readyToSave() && OMSVRUPDATE(*this));
}

bool Form::INTERNALNEWSAVEEXECUTIONFORMNF() {
    return saveEverywhere() == Saved::all;
}

Form::Saved Form::saveEverywhere() {
    const bool toFile = options.saveToFile;
    const Saved saved = saveThrough([&] { return !toFile || writeToOwnFile(); });
    if (saved == Saved::all && toFile && !embeddedP()) SETSTATUSSTRING(LOADRCSTRING(Msg::savedForm));
    return saved == Saved::fileOnly && !toFile ? Saved::nothing : saved;
}

std::optional<std::string> Form::OLESAVEFORM() {
    std::optional<std::string> image;
    saveThrough([&] {
        revisionPending = true;
        UPDATEMODIFIEDDATE();
        image = fileImage();
        if (!image) ERRORMESSAGE(Msg::unsuccessfulWrite);
        return image.has_value();
    });
    return image;
}

Form::Saved Form::saveThrough(const std::function<bool()>& write) {
    // The keys that the save script sends are for the saved form, not for the dialog that asks for its name.
    const KeysAfterHandling saving;
    if (!readyToSave() || !runSaveScript()) return Saved::nothing;
    ADDTRACKINGEVENT(TRACKINGACTION::saved);

    // The file is written even when a database refused, so that the entries are kept somewhere.
    const bool queriesWritten = !options.writeQueriesOnSave || WRITEDBQUERIES();
    if (!write()) return Saved::nothing;
    if (!queriesWritten) {
        MODIFY();
        return Saved::fileOnly;
    }
    UNMODIFY();
    return Saved::all;
}

bool Form::saveBeforeMailing() {
    // A save script that mails the form would otherwise never end.
    if (inSaveScript) return true;
    const KeysAfterHandling saving;
    if (!readyToSave() || !runSaveScript()) return false;
    if (options.writeQueriesOnSave && !WRITEDBQUERIES()) return false;

    // Mail programs hand out their attachments as read-only files.
    const bool readOnly = platform::exists(fileName) && !platform::isWritable(fileName);
    if (embeddedP() || (options.saveToFile && (fileName.empty() || readOnly))) return true;
    if (options.saveToFile && !writeToOwnFile()) return false;
    UNMODIFY();
    return true;
}

bool Form::runSaveScript() {
    const FormWatch alive(*this);
    const bool nested = std::exchange(inSaveScript, true);
    CALLFORMSCRIPT(FormScript::save);
    if (alive) inSaveScript = nested;
    return static_cast<bool>(alive);
}

bool Form::readyToSave() {
    if (templateFileName.empty()) {
        ERRORMESSAGE(Msg::templateNotSaved);
        return false;
    }
    if (const FORMFIELD* missing = CHECKFORREQUIREDFIELDS()) {
        const uint16_t id = missing->fieldId;
        ERRORMESSAGE(Msg::requiredFieldsEmpty);
        postFrameMessage(WM_DELAYEDEDIT, id);
        return false;
    }
    return true;
}

bool Form::writeToOwnFile() {
    const auto askForName = [this](const Path& start, FileDirection) { return QUERYVALUEFILENAME(*this, start); };
    std::optional<Path> target = fileName.empty() ? QUERYVALUEFILENAME(*this) : fileName;
    const uint16_t previousRevision = revision;
    const bool includedTemplate = includeTemplate;
    if (target && fileChangedByOthers() && !userConfirmsLoss(Msg::fileChangedByOthers, fileName.text())) {
        // The other's file stays; this form may still go to a new file, as with Save As.
        target = QUERYVALUEFILENAME(*this, fileName);
        revision = 1;
    }
    const auto giveUp = [&] {
        revision = previousRevision;
        includeTemplate = includedTemplate;
        return false;
    };
    if (!target) return giveUp();
    File file(*target, FileDirection::write, {}, askForName);
    if (file.ErrorP()) return giveUp();

    Path previousName = std::exchange(fileName, file.name());
    revisionPending = true;
    UPDATEMODIFIEDDATE();
    if (!store(*this, file)) {
        fileName = std::move(previousName);
        return giveUp();
    }
    if (!embeddedP()) ADDALASTFILE(fileName);
    return true;
}

bool Form::FileOnDisk::holds(std::string_view contents) const {
    return contents.size() == size && std::hash<std::string_view>()(contents) == digest;
}

void Form::noteFileOnDisk(std::string_view contents) {
    fileOnDisk = FileOnDisk{fileName, contents.size(), std::hash<std::string_view>()(contents)};
}

bool Form::fileChangedByOthers() const {
    if (!fileOnDisk || fileOnDisk->name != fileName) return false;
    // A file that is gone has been replaced by nothing, and writing it again takes nobody's work.
    const std::optional<std::string> now = platform::readFile(fileName);
    return now && !fileOnDisk->holds(*now);
}

bool Form::NEWSAVEEXECUTIONFORMASNF() {
    const std::optional<PasswordKey> previousKey = passwordKey;
    const bool includedTemplate = includeTemplate;
    const std::optional<Path> chosen = QUERYVALUEFILENAME(*this, embeddedP() ? Path() : fileName);
    if (!chosen) return false;

    const bool wasModified = modified;
    const uint16_t previousRevision = std::exchange(revision, 1);
    Path previousName = std::exchange(fileName, *chosen);
    const FormWatch alive(*this);
    const Saved saved = saveEverywhere();
    if (!alive || (saved != Saved::nothing && !embeddedP())) return saved == Saved::all;

    // Nothing was saved, or only a copy of an embedded form: the form goes on as what it was.
    fileName = std::move(previousName);
    revision = previousRevision;
    passwordKey = previousKey;
    includeTemplate = includedTemplate;
    if (wasModified) MODIFY();
    return saved == Saved::all;
}

bool Form::HANDLEAUTOSAVE() {
    if (!modifiedSinceAutosave) return true;
    if (!filledForm || templateFileName.empty()) return false;
    if (!autosaveFile) autosaveFile = TemporaryFile("vfm");
    if (!autosaveFile || !writeCopy(autosaveFile.path())) return false;
    modifiedSinceAutosave = false;
    return true;
}

void Form::TERMINATEAUTOSAVE() {
    modifiedSinceAutosave = false;
    autosaveFile = {};
}

}  // namespace vireo
