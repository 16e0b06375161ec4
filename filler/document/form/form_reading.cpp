// From the name of a file to a whole form. The records themselves are read in form_header.cpp,
// form_template_record.cpp, form_values.cpp and form_old_layout.cpp.

#include "fcore/object/core/scoped.h"
#include "fcore/object/file/records.h"
#include "filler/document/form/form.h"
#include "filler/document/form/form_files.h"
#include "filler/document/form/form_globals.h"
#include "filler/document/form/form_values.h"
#include "filler/document/form/page.h"
#include "filler/document/form/saved_version.h"
#include "filler/document/host/cursors.h"
#include "filler/document/host/drawing_state.h"
#include "filler/document/host/messages.h"
#include "platform/system/files.h"

namespace vireo {
namespace {

/// So many names fit in a message box; the rest are counted.
constexpr size_t mostFieldsNamed = 12;

using platform::Path;

/// Sets up what the readers of records consult, and puts it all back on any way out.
class Reading {
public:
    explicit Reading(Form& form) : formBeingRead(_FORMBEINGREAD, &form) {}

private:
    // The members take effect in this order and are undone in reverse, also when a reader returns
    // early.
    WaitCursor wait;
    SavedVersionKeeper version;
    Scoped<Form*> formBeingRead;
    Scoped<bool> loading{_LOADINGFILE, true};
    Scoped<bool> noRepaint{_DISABLEREPAINTP, true};
    // Starts out empty, so that no measure of a form read earlier reaches this one.
    Scoped<PageGeometry> oldGeometry{_OLDPAGE, {}};
    Scoped<bool> useOldGeometry{_USEOLDPAGESIZESP, false};
};

// Reading for a preview fails or goes on without any message.
void warn(Msg message, const Path& file = {}) {
    if (!readingForPreview) ERRORMESSAGE(message, true, file.text());
}

// Lets a reader report a problem and return false in one statement.
bool refuse(Msg message, const Path& file = {}) {
    warn(message, file);
    return false;
}

/// `bytesRead`, if given, gets the file's bytes as they were read.
std::optional<PlainFormFile> load(const Path& file, bool isTemplate, std::string* bytesRead = nullptr) {
    std::optional<std::string> image = platform::readFile(file);
    if (!image) {
        warn(Msg::unableToOpen, file);
        return std::nullopt;
    }
    // Copied before the image is moved away for decryption. These bytes, as they lie on disk, are
    // what a later save compares with the file to notice changes by others.
    if (bytesRead) *bytesRead = *image;
    std::optional<PlainFormFile> plain = DECRYPTFORM(std::move(*image), isTemplate);
    if (!plain) warn(Msg::incorrectFormFormat);
    return plain;
}

}  // namespace

// The header stays in a local until the body has been read, so a template that is refused does not
// replace the form's own header.
bool Form::NEWREADDEVELOPMENTFORM(File& file) {
    const Reading reading(*this);
    FormHeader header{.createdDate = createdDate};
    std::string carriedTemplate;
    // A filled form is refused here, just as a template is refused where a filled form is
    // expected.
    if (!header.READHEADER(file, carriedTemplate) || header.filledForm) return refuse(Msg::incorrectFormFormat);

    if (savedVersion().oldLayout()) {
        read(file);
    } else {
        REALLYNEWREADDEVELOPMENTFORM(file);
    }
    // The body readers return nothing and report trouble only through the file's failed state. A
    // template without pages is refused as well.
    if (file.failed() || pages.empty()) return refuse(Msg::incorrectFormFormat);

    adoptTemplateHeader(header);
    countPendingRevision();
    return true;
}

void Form::REALLYNEWREADDEVELOPMENTFORM(File& file) {
    if (file.read<TypeId>() != type::form) return file.fail();
    readRecordBody(file, *this);
}

void Form::adoptTemplateHeader(const FormHeader& header) {
    // A template read on behalf of a filled form gives it only its name and unique id, since the
    // rest of the header belongs to the filled form. A differing revision brings a warning but
    // does not stop the reading.
    if (_READINGEXECUTIONFORM) {
        if (header.templateRevision != templateRevision) warn(Msg::revisionsDiffer);
        name = header.name;
        templateUniqueId = header.templateUniqueId;
        return;
    }
    // Set aside because the assignment below replaces the whole header, the template's file name
    // included.
    Path ownTemplate = std::move(templateFileName);
    static_cast<FormHeader&>(*this) = header;
    templateFileName = std::move(ownTemplate);
    // Otherwise a template could choose the file that Save overwrites.
    fileName = {};
    // Its values are yet to be written, in the settings of whoever writes them first.
    valueSettings.reset();
}

void Form::countPendingRevision() {
    // Saving sets the flag, and testing it here also clears it, so one save raises the revision by
    // one even if this is called again.
    if (std::exchange(revisionPending, false)) ++revision;
}

bool Form::NEWREADDEVELOPMENTFORM(const Path& file) {
    // Kept in the form because the caller for filled forms uses it to tell a template that was not
    // found from one that was found but could not be read.
    templateSource = locateFormFile(file);
    if (templateSource.empty()) return refuse(Msg::cannotLocateTemplate, file);
    std::optional<PlainFormFile> plain = load(templateSource, true);
    if (!plain) return false;

    File contents(std::move(plain->image));
    if (!NEWREADDEVELOPMENTFORM(contents)) return false;
    // A template read for a filled form must not replace that form's key or the name of its
    // template.
    if (!_READINGEXECUTIONFORM) {
        templateFileName = file;
        passwordKey = plain->key;
    }
    return true;
}

bool Form::GETREGISTEREDEXECUTIONFORM() {
    // A template carried inside the filled form, by now in a temporary file, goes before the one
    // that is named.
    const Path wanted = tempTemplateFile ? tempTemplateFile.path() : templateFileName;
    if (wanted.empty()) return refuse(Msg::incorrectFormFormat);
    const WaitCursor wait(LOADRCSTRING(Msg::cachingForm));
    // Puts the name back on return, whatever reading the template does to it.
    const Scoped keepName(templateFileName, templateFileName);
    if (NEWREADDEVELOPMENTFORM(wanted)) return true;
    // A template that is there but damaged is named, lest the user blame the filled form.
    if (!templateSource.empty()) warn(Msg::cannotLocateTemplate, templateFileName);
    return false;
}

void Form::warnOfNotation() {
    // Taken and reset at once, so that the same finding is not reported after the next reading.
    const NotationRecord record = std::exchange(notationRecord, NotationRecord::sound);
    // With no doubtful fields to name, only the state of the record itself is reported, and a
    // sound one brings no message.
    if (valuesInDoubt.empty()) {
        if (record == NotationRecord::unreadable) warn(Msg::unreadableNotation, fileName);
        if (record == NotationRecord::inDoubt) warn(Msg::notationInDoubt, fileName);
        return;
    }
    std::string names;
    for (size_t i = 0; i < std::min(valuesInDoubt.size(), mostFieldsNamed); ++i)
        names += (i > 0 ? ", " : "") + valuesInDoubt[i];
    // With 15 fields, 12 are named and the remaining 3 are given as a number.
    if (valuesInDoubt.size() > mostFieldsNamed)
        names += NEWRCSTRING(Msg::andMoreFields, std::to_string(valuesInDoubt.size() - mostFieldsNamed));
    const Msg message = record == NotationRecord::unreadable ? Msg::unreadableNotationValues
                        : record == NotationRecord::inDoubt  ? Msg::notationValuesInDoubt
                                                             : Msg::keptValuesInDoubt;
    if (!readingForPreview) ERRORMESSAGE(message, true, fileName.text(), names);
}

// Goes from the header to the template and then to the values, because values can only be loaded
// into fields that the template has already created.
bool Form::NEWREADEXECUTIONFORM(bool readValues) {
    const Path source = locateFormFile(fileName);
    if (source.empty()) return refuse(Msg::cannotFindFile, fileName);
    std::string bytesRead;
    std::optional<PlainFormFile> plain = load(source, false, &bytesRead);
    if (!plain) return false;
    File file(std::move(plain->image));
    {
        // The inner block ends the wait cursor and the loading state before any of the messages
        // below it appear.
        const Reading reading(*this);
        // Makes the nested reading of the template leave this form's header, key and template name
        // alone.
        const Scoped executionForm(_READINGEXECUTIONFORM, true);
        const Scoped initializing(_INITIALIZEFORMDATA, true);

        FormHeader header{.createdDate = createdDate};
        std::string carriedTemplate;
        if (!header.READHEADER(file, carriedTemplate) || !header.filledForm) return refuse(Msg::incorrectFormFormat);
        static_cast<FormHeader&>(*this) = std::move(header);
        // Saving goes to the file that was read, wherever the search found it.
        fileName = platform::absolute(source);
        // Must come after the file name is set, since the name is recorded with the contents and a
        // later check ignores a record under another name.
        noteFileOnDisk(bytesRead);
        passwordKey = plain->key;

        includeTemplate = !carriedTemplate.empty();
        if (includeTemplate) {
            // Written out as a file so that a carried template takes the same path as one found on
            // disk.
            tempTemplateFile = TemporaryFile("vtm");
            if (!tempTemplateFile || !platform::writeFile(tempTemplateFile.path(), carriedTemplate)) {
                return refuse(Msg::unsuccessfulWrite);
            }
        }
        // A form that already has its pages keeps them, and the template is not read again.
        if (pages.empty() && !GETREGISTEREDEXECUTIONFORM()) return false;
        CHECKNONLINKEDTABLES();
        // Without the values, the form still counts as read once its header and template are in
        // place.
        if (readValues && !READVALUESEND(*this, file)) return refuse(Msg::incorrectFormFormat);
        noteObjectIds();
        countPendingRevision();
    }
    warnOfNotation();
    VERIFYSIGNATURES();
    return true;
}

}  // namespace vireo
