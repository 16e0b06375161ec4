/*
 * Runs the dialog that asks for a file to open or to save, and gives back the accepted path.
 * queryFileName turns its arguments into a FileRequest and keeps one FileQuery alive for a single
 * run. FileQuery ties the dialog's events to its own methods: a change of selection goes through
 * describe, which sets the path that drawPreview paints, and a confirmed name goes through
 * confirm, which sets the path that run returns. The PreviewCallback supplies what is known about
 * forms and is told the password and template choices once a name has passed the checks.
 */
#include "fcore/text/window/file_dialog.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "fcore/object/core/scoped.h"
#include "fcore/object/settings/messages.h"
#include "fcore/object/strings/text.h"
#include "fcore/object/values/date_time_text.h"
#include "fcore/text/window/message_box.h"
#include "fcore/text/window/window_utilities.h"
#include "platform/gui/application.h"
#include "platform/gui/canvas.h"
#include "platform/gui/file_dialog.h"
#include "platform/system/files.h"
#include "platform/system/strings.h"

namespace vireo {
namespace {

using namespace platform;
using namespace platform::layout;

enum ControlId {
    idInformation = 100,
    idPreviewButton,
    idPreview,
    idDescription,
    idInformationLabel,
    idDescriptionLabel,
    idWithPassword,
    idWithTemplate
};

constexpr HelpId fileDialogHelp = 200270;
constexpr HelpId templateDialogHelp = 200280;
constexpr Size previewSize{280, 362};
constexpr const char* showPreviewCaption = "&Preview >>";
constexpr const char* hidePreviewCaption = "&Preview <<";

// True while a queryFileName call is running, so that a second call made during it returns
// nothing.
bool dialogIsOpen = false;

// Each round takes a title and then its pattern list, so "Forms|*.a;*.b|" gives one filter titled
// "Forms" with the patterns "*.a" and "*.b". An empty string gives no filters.
std::vector<FileFilter> parseFileTypes(std::string_view fileTypes) {
    std::vector<FileFilter> filters;
    while (!fileTypes.empty()) {
        const std::string_view title = takeUntil(fileTypes, '|');
        FileFilter filter{std::string(trimWhiteSpace(title))};
        for (std::string_view patterns = takeUntil(fileTypes, '|'); !patterns.empty();) {
            const std::string_view pattern = trimWhiteSpace(takeUntil(patterns, ';'));
            // Read as a wildcard, "*.*" asks for a dot in the name; "*" also accepts names without
            // one.
            filter.patterns.emplace_back(pattern == "*.*" ? "*" : pattern);
        }
        // A title without patterns is dropped. withDefaultExtension relies on this when it takes
        // the first pattern of a filter.
        if (!filter.patterns.empty()) filters.push_back(std::move(filter));
    }
    return filters;
}

// The folder field first holds the whole name. If that is no folder, its parent takes its place,
// or an empty path if the parent is no folder either. Saving over an existing forms/a.vfm starts
// in forms with a.vfm proposed; if the file does not exist, only the folder is used.
FileRequest makeRequest(const Path& name, FileDirection direction, std::string_view fileTypes) {
    FileRequest request{direction == FileDirection::write, matchCase(name), {}, parseFileTypes(fileTypes)};
    if (!isFolder(request.folder)) {
        // The file name has to be taken before the next statement cuts the path down to its
        // folder.
        if (request.saving && exists(request.folder)) request.proposedName = request.folder.fileName();
        request.folder = isFolder(request.folder.folder()) ? request.folder.folder() : Path();
    }
    return request;
}

std::string informationLine(const FileInfo& file) {
    const LocalTime& time = file.modified;
    const DateTimeParts changed{time.year, time.month, time.day, time.hour, time.minute, time.second};
    const std::string when = formatDateTime(changed, DateTimeRestrictType::internationalShort, DateSeparator::dash) +
                             " " +
                             formatDateTime(changed, DateTimeRestrictType::internationalTime, DateSeparator::dash);
    return fillIn("%s  %ld Bytes", when, file.size);
}

/// One run of the open or save dialog.
class FileQuery {
public:
    FileQuery(FileRequest wanted, std::string_view title, uint16_t options, PreviewCallback& client)
        : request(std::move(wanted)),
          options(options),
          client(client),
          dialog("FILEDIALOG", title, request, extras(), drawnArea(idPreview, previewSize).hidden()) {
        // The handlers set here capture this, so the object must stay where it was built until run
        // returns.
        FILEDLGPROC();
    }

    // confirm sets chosen even for names it then turns down, so the path counts only when the
    // dialog was accepted.
    std::optional<Path> run(Window* parent) {
        return runDialogBox(dialog, parent) ? std::optional(chosen) : std::nullopt;
    }

private:
    /// Sets the check boxes and says what the dialog does on each event.
    void FILEDLGPROC() {
        if (offersPassword()) dialog[idWithPassword].setChecked(client.savesWithPassword());
        if (has(dialogOption::withTemplate)) dialog[idWithTemplate].setChecked(client.savesWithTemplate());
        dialog.on(idPreviewButton, [this] { togglePreview(); });
        dialog.drawItem = [this](const DrawItemEvent& item) { drawPreview(item); };
        // Help follows the template option, not the direction of the request.
        dialog.help = [this] { showItemHelp(has(dialogOption::withTemplate) ? templateDialogHelp : fileDialogHelp); };
        dialog.selectionChanged = [this](const Path& file) { describe(file); };
        dialog.confirm = [this](const Path& file) { return confirm(file); };
    }

    bool has(uint16_t option) const { return (options & option) != 0; }
    // The check box belongs to saving only. For opening, confirmOpening tests the password option
    // itself.
    bool offersPassword() const { return request.saving && has(dialogOption::password); }

    // Every control is created and the unwanted ones are hidden, so describe can set the text of
    // idInformation without testing the options first.
    Layout extras() const {
        const bool noInformation = !has(dialogOption::fileInformation);
        const bool noDescription = !has(dialogOption::description);
        return column({
            row({label(idInformationLabel, "File Information:").width(14).hidden(noInformation),
                 label(idInformation).hidden(noInformation), space()}),
            row({label(idDescriptionLabel, "File Description:").width(14).lines(2).hidden(noDescription),
                 paragraph(idDescription).width(70).lines(2).hidden(noDescription), space()}),
            row({checkBox(idWithPassword, "&Save with password").hidden(!offersPassword()),
                 checkBox(idWithTemplate, "Save with tem&plate").hidden(!has(dialogOption::withTemplate)), space(),
                 button(idPreviewButton, showPreviewCaption).hidden(!has(dialogOption::preview))}),
        });
    }

    // Without checkFileType, or without filters, every name passes. Otherwise one pattern of any
    // filter is enough, whichever filter is selected in the dialog.
    bool matchesFilter(const Path& file) const {
        const auto matches = [&](const std::string& pattern) { return matchPattern(file.fileName().text(), pattern); };
        return !has(dialogOption::checkFileType) || request.filters.empty() ||
               std::any_of(request.filters.begin(), request.filters.end(), [&](const FileFilter& filter) {
                   return std::any_of(filter.patterns.begin(), filter.patterns.end(), matches);
               });
    }

    Path withDefaultExtension(const Path& file) const {
        if (!file.extension().empty() || request.filters.empty()) return file;
        // front() is valid on both vectors: the list was tested above, and parseFileTypes keeps no
        // filter without patterns. With "*.vfm" first, "report" becomes "report.vfm"; with "*" it
        // stays "report".
        const std::string& pattern = request.filters.front().patterns.front();
        return pattern.starts_with("*.") ? Path(file.native() + pattern.substr(1)) : file;
    }

    void togglePreview() {
        const bool shown = !dialog[idPreview].isShown();
        const Size size = dialog.insideSize();
        dialog[idPreview].show(shown);
        dialog[idPreviewButton].setText(shown ? hidePreviewCaption : showPreviewCaption);
        // The dialog grows or shrinks by exactly the preview's width: 500 becomes 780 and then 500
        // again.
        dialog.setInsideSize({size.width + (shown ? previewSize.width : -previewSize.width), size.height});
        const Rect outside = dialog.bounds();
        // A dialog that now crosses the right edge is centred horizontally. On a screen 1024 wide,
        // one 800 wide at 400 moves to 112; one wider than the screen moves to 0. A dialog that
        // starts beyond that edge is left alone.
        if (outside.right > screenSize().width && outside.left < screenSize().width) {
            dialog.setBounds(
                Rect::at({std::max(0, screenSize().width - outside.width()) / 2, outside.top}, outside.size()));
        }
    }

    void describe(const Path& file) {
        // previewed holds only forms, so a form that is still marked is not looked up again or
        // asked about again.
        if (file == previewed) return;
        const std::optional<FileInfo> info = fileInfo(file);
        const bool isFile = info && info->isRegular;
        // The order spares the client: it is asked only about regular files that pass the filter.
        const bool isForm = isFile && matchesFilter(file) && client.hasFormInformation(file);
        dialog[idInformation].setText(isFile ? informationLine(*info) : "");
        dialog[idDescription].setText(isForm && has(dialogOption::description) ? client.description(file) : "");
        // Set before the repaint is requested, because drawPreview paints whatever previewed
        // names. An empty path leaves the area white.
        previewed = isForm ? file : Path();
        dialog[idPreview].invalidate();
    }

    void drawPreview(const DrawItemEvent& item) {
        // The client draws in the middle of this method, so a draw event that arrives meanwhile is
        // ignored instead of calling the client again.
        if (drawing) return;
        const Scoped busy(drawing, true);
        Canvas& canvas = item.canvas;
        canvas.fillRectangle(item.bounds, Brush::solid(color::white));
        bool drawn = false;
        if (!previewed.empty()) {
            const Canvas::Saved saved(canvas);
            drawn = client.drawPreview(previewed, canvas, item.bounds);
        }
        canvas.setPen({PenStyle::solid, 1, color::border});
        // With a picture, only the frame is drawn. Without one, the white brush also covers
        // anything the client painted before it returned false.
        canvas.setBrush(drawn ? Brush::none() : Brush::solid(color::white));
        canvas.drawRectangle(item.bounds);
    }

    // Returns false so that a check can show its message and fail in one statement.
    bool refuse(std::string_view message) {
        vireoMessageBox(&dialog, message, dialog.text(), messageBox::ok | messageBox::iconExclamation);
        return false;
    }

    bool confirm(const Path& entered) {
        // A name is saved as it was typed, unless only the extension that was added to it differs from a file's.
        const Path named = withDefaultExtension(entered);
        const Path onDisk = matchCase(named);
        // Opening takes the spelling found on disk. When saving "report" with the default ".vfm",
        // an existing "report.VFM" is taken as it is, since only the added extension differs; a
        // name typed with its extension is kept.
        chosen = !request.saving || (named != entered && onDisk.stem() == named.stem()) ? onDisk : named;

        if (!matchesFilter(chosen)) return refuse(loadMRCString(libraryText::invalidFileExtension));
        if (!isFolder(chosen.folder())) return refuse(fillIn("The folder %s does not exist.", chosen.folder().text()));
        // The questions come after the checks that need no answer. Once they succeed nothing below
        // can refuse, so the client hears of the password and the template only for an accepted
        // name.
        if (!(request.saving ? confirmSaving() : confirmOpening())) return false;
        if (has(dialogOption::withTemplate)) client.chooseTemplate(dialog[idWithTemplate].isChecked());
        return true;
    }

    bool confirmSaving() {
        if (exists(chosen)) {
            const std::string question = fillIn(loadMRCString(libraryText::overwriteQuestion), chosen.text());
            // Yes loses the old file, so Enter keeps it.
            constexpr uint16_t flags = messageBox::yesNo | messageBox::iconQuestion | messageBox::defaultButton2;
            if (vireoMessageBox(&dialog, question, dialog.text(), flags) != MessageButton::yes) return false;
        }
        if (!offersPassword()) return true;
        std::optional<std::string> newPassword;
        // The user is asked only if the box is checked, and cancelling declines the name. With the
        // box unchecked newPassword stays empty, which tells the client to save without a
        // password.
        if (dialog[idWithPassword].isChecked() && !(newPassword = askForNewPassword(&dialog))) return false;
        client.choosePassword(newPassword);
        return true;
    }

    bool confirmOpening() {
        if (!exists(chosen)) return refuse(fillIn("The file %s does not exist.", chosen.text()));
        if (!has(dialogOption::password) || !client.needsPassword(chosen)) return true;
        const std::optional<std::string> entered = retrievePassword(&dialog);
        if (entered && client.isPassword(chosen, *entered)) return true;
        // Only a wrong password beeps; cancelling is silent. Both decline the name, and the number
        // of tries is not limited.
        if (entered) beep();
        return false;
    }

    // request and options must stay declared before dialog: members are built in this order, and
    // extras() reads both while dialog is being constructed.
    FileRequest request;
    uint16_t options;
    PreviewCallback& client;
    FileDialog dialog;
    Path previewed;  ///< Empty unless the marked file is a form.
    Path chosen;
    bool drawing = false;
};

}  // namespace

std::optional<Path> queryFileName(Window* parent, const Path& name, FileDirection direction, std::string_view fileTypes,
                                  std::string_view title, uint16_t dialogOptions, PreviewCallback* previewCallback) {
    if (dialogIsOpen) return std::nullopt;
    const Scoped open(dialogIsOpen, true);
    if (title.empty())
        title = loadMRCString(direction == FileDirection::read ? libraryText::openFileTitle : libraryText::saveAsTitle);
    // Its default answers are all false or empty, so FileQuery never has to test for a null
    // client. It outlives the run because it is local to this function.
    PreviewCallback nobody;
    return FileQuery(makeRequest(name, direction, fileTypes), title, dialogOptions,
                     previewCallback ? *previewCallback : nobody)
        .run(parent);
}

}  // namespace vireo
