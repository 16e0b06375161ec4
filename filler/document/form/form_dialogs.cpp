/*
 * Asks the user for the file to open or to save to, for templates and for filled forms. The three
 * public functions differ in filter, options and callback, and all go through `ask`, which also
 * keeps `_FORMSDIRECTORY` up to date. While the dialog is open it turns to the callback for
 * descriptions, passwords and previews. When saving, the callback writes the user's choices
 * straight into the form.
 */
#include "filler/document/form/form_dialogs.h"

#include "fcore/object/core/scoped.h"
#include "fcore/text/window/file_dialog.h"
#include "filler/document/form/form.h"
#include "filler/document/form/form_files.h"
#include "filler/document/form/form_globals.h"
#include "filler/document/host/application.h"
#include "filler/document/host/form_view.h"
#include "filler/document/host/messages.h"
#include "platform/gui/canvas.h"
#include "platform/system/folders.h"

namespace vireo {
namespace {

using platform::Path;

constexpr uint16_t saveOptions = dialogOption::fileInformation | dialogOption::checkFileType | dialogOption::password;
// Preview and description are offered only for opening.
constexpr uint16_t openOptions = saveOptions | dialogOption::preview | dialogOption::description;

/// What both kinds of file answer alike. `form` is the one being saved, if any.
class FormCallback : public PreviewCallback {
public:
    explicit FormCallback(Form* form) : form(form) {}

    bool hasFormInformation(const Path&) override { return true; }
    // Falls back to the file's path when its header yields no description.
    std::string description(const Path& file) override {
        const std::string text = READHEADERFORDESCRIPTION(file);
        return text.empty() ? file.text() : text;
    }

    bool needsPassword(const Path& file) override { return GETPASSWORDP(file); }
    bool isPassword(const Path& file, std::string_view password) override { return VERIFYPASSWORD(file, password); }

    bool savesWithPassword() override { return form && form->passwordKey; }
    // No password and an empty one mean the same: the form's protection is taken off.
    void choosePassword(const std::optional<std::string>& password) override {
        if (form) form->SETPASSWORD(password.value_or(""));
    }

protected:
    // Not owned, and null while opening, so each use tests it first.
    Form* form;
};

class TEMPLATEFILECALLBACK : public FormCallback {
public:
    using FormCallback::FormCallback;

    /// A new form is made from a protected template without its password, and does not inherit it.
    bool needsPassword(const Path&) override { return false; }

    bool drawPreview(const Path& file, platform::Canvas& canvas, platform::Rect area) override {
        // Stays set while the scratch form is read, drawn and destroyed, since that form is
        // declared later and so goes first.
        const Scoped preview(readingForPreview, true);
        const Owned<Form> scratch = makeOwned<Form>();
        return scratch->NEWREADDEVELOPMENTFORM(file) && drawFormPreview(*scratch, canvas, area);
    }
};

void drawMissingTemplate(platform::Canvas& canvas, platform::Rect area) {
    // Eight points come to 8 * 96 / 72, or about 10.7 pixels, at 96 pixels to the inch.
    constexpr int eightPoints = 11;
    const platform::Canvas::Saved saved(canvas);
    canvas.fillRectangle(area, platform::Brush::solid(platform::color::white));
    canvas.setFont({.face = "MS Sans Serif", .height = eightPoints});

    std::vector<std::string_view> lines;
    // Breaks the message into lines. Each pass starts with all that is left and drops words from
    // the end until the line fits; a single word that is too wide stays whole.
    for (std::string_view rest = LOADRCSTRING(Msg::cannotOpenTemplate); !rest.empty();) {
        std::string_view line = rest;
        while (canvas.textExtent(line).width > area.width() && line.find(' ') != line.npos) {
            line = line.substr(0, line.rfind(' '));
        }
        lines.push_back(line);
        // Also skips the space at the break. If only "one two" of "one two three" fits, 8
        // characters go; for the last line, "three", the minimum keeps the count at 5 instead of
        // 6.
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));
    }

    const int lineHeight = canvas.textExtent(" ").height;
    // Centres the block: three lines of 14 in a height of 100 start 29 below the top.
    int y = area.top + (area.height() - lineHeight * static_cast<int>(lines.size())) / 2;
    for (const std::string_view line : lines) {
        canvas.drawText({area.left + (area.width() - canvas.textExtent(line).width) / 2, y}, line);
        y += lineHeight;
    }
}

class FORMFILECALLBACK : public FormCallback {
public:
    using FormCallback::FormCallback;

    bool drawPreview(const Path& file, platform::Canvas& canvas, platform::Rect area) override {
        const Scoped preview(readingForPreview, true);
        const Owned<Form> scratch = makeOwned<Form>();
        // Must be set first, as `NEWREADEXECUTIONFORM` takes the file to read from it. The preview
        // does without the values.
        scratch->fileName = file;
        if (scratch->NEWREADEXECUTIONFORM(false)) return drawFormPreview(*scratch, canvas, area);

        const Path& named = scratch->templateFileName;
        // The message is drawn only if the form names a template that cannot be found. Any other
        // failure answers false, and nothing is drawn.
        if (named.empty() || !locateFormFile(named).empty()) return false;
        drawMissingTemplate(canvas, area);
        return true;
    }

    bool savesWithTemplate() override { return form && form->includeTemplate; }
    void chooseTemplate(bool saveWithTemplate) override {
        if (form) form->includeTemplate = saveWithTemplate;
    }
};

std::optional<Path> ask(const Path& start, FileDirection direction, Msg filter, uint16_t options,
                        PreviewCallback&& callback) {
    const std::string_view title = direction == FileDirection::read ? LOADRCSTRING(Msg::openForm) : "";
    // The program directory holds the samples but cannot be written, so filled forms go among the user's documents.
    const bool amongDocuments = filter == Msg::formFilter && _FORMSDIRECTORY == platform::programDirectory();
    const Path folder = amongDocuments ? platform::documentsFolder() : _FORMSDIRECTORY;
    // A given `start` takes precedence over the folder.
    std::optional<Path> name = queryFileName(_HMAINWND, start.empty() ? folder : start, direction, LOADRCSTRING(filter),
                                             title, options, &callback);
    // Compared with the folder that was offered, not with `_FORMSDIRECTORY`. Accepting the
    // documents folder therefore leaves the program directory in place, and templates are still
    // looked for there.
    if (name && name->folder() != folder) _FORMSDIRECTORY = name->folder();
    return name;
}

}  // namespace

std::optional<Path> queryFormToOpen(bool isTemplate) {
    if (isTemplate)
        return ask({}, FileDirection::read, Msg::templateFilter, openOptions, TEMPLATEFILECALLBACK(nullptr));
    // There is no form yet to receive choices, hence the null.
    return ask({}, FileDirection::read, Msg::formFilter, openOptions, FORMFILECALLBACK(nullptr));
}

std::optional<Path> QUERYVALUEFILENAME(Form& form, const Path& start) {
    // Only a filled form can carry its template along, so only this dialog offers it.
    return ask(start, FileDirection::write, Msg::formFilter, saveOptions | dialogOption::withTemplate,
               FORMFILECALLBACK(&form));
}

std::optional<Path> QUERYTEMPLATEFILENAME(Form& form, const Path& start) {
    return ask(start, FileDirection::write, Msg::templateFilter, saveOptions, TEMPLATEFILECALLBACK(&form));
}

}  // namespace vireo
