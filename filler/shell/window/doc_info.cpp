/*
 * Shows a dialog with a form's file name, statistics, description and keywords, and stores the
 * last two if the user changes them. GETINFORMATION fills the layout by control id, using small
 * helpers that choose what to show for a template, a filled form or an embedded one. The form's
 * texts stay as they are until the dialog has been confirmed with a change.
 */
#include "fcore/object/values/date_time_value.h"
#include "filler/connect/ole/ole_server.h"
#include "filler/document/form/form.h"
#include "filler/document/host/messages.h"
#include "filler/shell/frame/dialogs.h"
#include "filler/shell/help/help_topics.h"
#include "platform/gui/dialog.h"
#include "platform/system/files.h"

namespace vireo {
namespace {

using platform::Dialog;

namespace id {
constexpr int fileName = 100;
constexpr int description = 101;
constexpr int keywords = 102;
constexpr int statistics = 103;
constexpr int pages = 104;
constexpr int size = 105;
constexpr int formTemplate = 106;
constexpr int dateCreated = 107;
constexpr int timeCreated = 108;
constexpr int dateRevised = 109;
constexpr int timeRevised = 110;
constexpr int revisions = 111;
}  // namespace id

/// Well within what a form file holds.
constexpr int longestText = 30000;
constexpr uint64_t kilobyte = 1024;

platform::Layout docInfoLayout() {
    using namespace platform::layout;
    constexpr int textWidth = 44;
    const platform::Layout statistics = fields({
        {"Number of pages:", label(id::pages)},
        {"Size (K):", label(id::size)},
        {"Form template:", label(id::formTemplate)},
        {"Created:", row({label(id::dateCreated), label(id::timeCreated), space()})},
        {"Last revised:", row({label(id::dateRevised), label(id::timeRevised), space()})},
        {"Total revisions:", label(id::revisions)},
    });
    return column({
        fields({
            {"File name:", label(id::fileName)},
            {"&Description:", multiLineEdit(id::description).width(textWidth).lines(3).limit(longestText)},
            {"&Keywords:", multiLineEdit(id::keywords).width(textWidth).lines(3).limit(longestText)},
        }),
        group("Statistics", {statistics}, id::statistics),
        okCancel(),
    });
}

void showDate(Dialog& dialog, int dateId, int timeId, uint32_t packed) {
    // Unpacked once, so both labels show parts of the same moment.
    const DateTimeParts parts = GETPACKEDDATEVALUE(packed)->parts;
    dialog[dateId].setText(formatDateTime(parts, DateTimeRestrictType::internationalShort, DateSeparator::slash));
    dialog[timeId].setText(formatDateTime(parts, DateTimeRestrictType::internationalTime, DateSeparator::dash));
}

// A form that is not filled is itself the template. A filled one that is embedded or has no file
// name yet goes by its title.
std::string fileNameOf(const Form& form) {
    if (!form.filledForm) return form.templateFileName.text();
    return form.embeddedP() || form.fileName.empty() ? form.shownTitle() : form.fileName.text();
}

std::string templateOf(const Form& form) {
    if (form.filledForm && form.includeTemplate) return NEWRCSTRING(Msg::storedInForm);
    return form.templateFileName.fileName().text();
}

// An embedded form is measured by its native data. Otherwise this is the size of the file on disk,
// without unsaved changes, and 0 if fileInfo finds nothing.
uint64_t sizeOf(const Form& form) {
    if (form.embeddedP()) return nativeDataSize(form);
    const auto info = platform::fileInfo(form.filledForm ? form.fileName : form.templateFileName);
    return info ? info->size : 0;
}

}  // namespace

void Form::GETINFORMATION() {
    Dialog dialog("DOCINFO", "Doc Info", docInfoLayout());
    dialog[id::fileName].setText(fileNameOf(*this));
    dialog[id::formTemplate].setText(templateOf(*this));
    dialog[id::pages].setText(std::to_string(GETTOTALPAGES()));
    // Integer division drops the rest: 2047 bytes show as 1 and 1023 as 0.
    dialog[id::size].setText(std::to_string(sizeOf(*this) / kilobyte));
    dialog[id::revisions].setText(std::to_string(revision));
    showDate(dialog, id::dateCreated, id::timeCreated, createdDate);
    // A modifiedDate of 0 stands for a form with no revision date, which shows its creation date
    // in both places.
    showDate(dialog, id::dateRevised, id::timeRevised, modifiedDate != 0 ? modifiedDate : createdDate);
    dialog[id::description].setText(description);
    dialog[id::keywords].setText(keywords);
    dialog[id::description].setFocus();

    // The controls have their own idea of line ends, so a change is judged by what they showed at first.
    const std::pair shown{dialog[id::description].text(), dialog[id::keywords].text()};
    if (!RUNDIALOGBOX(dialog, topic::docInfo)) return;
    const std::pair entered{dialog[id::description].text(), dialog[id::keywords].text()};
    // MODIFY is reached only after a real change, so OK on untouched text does not mark the form
    // as modified.
    if (entered == shown) return;
    std::tie(description, keywords) = entered;
    MODIFY();
}

}  // namespace vireo
