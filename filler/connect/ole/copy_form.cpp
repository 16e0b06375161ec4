/*
 * Puts a whole form on the clipboard, with its picture and its native data made only on request.
 * Those callbacks find the form through _FORMOWNINGCLIPBOARD, so a paste gets it as it is then and
 * not as it was when copied. CLOSECOPYENTIREFORM has to run while the form still exists, as it
 * draws the form once more to leave a fixed picture behind.
 */
#include "filler/connect/ole/copy_form.h"

#include "fcore/text/window/message_box.h"
#include "filler/connect/ole/formats.h"
#include "filler/document/form/form.h"
#include "filler/document/host/application.h"
#include "filler/document/host/messages.h"
#include "filler/document/host/object_clipboard.h"
#include "platform/gui/clipboard.h"
#include "platform/gui/svg.h"

namespace vireo {
namespace {

platform::Picture currentPicture() {
    return _FORMOWNINGCLIPBOARD ? OLEGETFORMPRESFORMATMF(*_FORMOWNINGCLIPBOARD) : platform::Picture();
}

/// A paste is never a save: an embedded form that counted as saved would close without updating its container.
std::string currentNativeData() {
    const std::optional<std::string> image = _FORMOWNINGCLIPBOARD ? _FORMOWNINGCLIPBOARD->fileImage() : std::nullopt;
    return image ? makeNativeData(*image) : "";
}

/// Programs that cannot take the drawing get its pixels.
platform::ClipboardContents picturesOf(const std::function<platform::Picture()>& picture) {
    platform::ClipboardContents contents;
    // Captures a copy, because the callback is called after the parameter is gone.
    contents.delayedFormats.emplace(pictureFormat, [picture] { return platform::toSvg(picture()); });
    contents.image = [picture] { return picture().toImage(); };
    // These two give the program's icon, whatever `picture` draws.
    for (const std::string_view format : {bitmapFormat, dibFormat})
        contents.delayedFormats.emplace(format, OLEGETFORMPRESFORMATBM);
    return contents;
}

}  // namespace

void HANDLECOPYENTIREFORM(Form& form) {
    platform::ClipboardContents contents = picturesOf(currentPicture);
    // Without a template file the form is offered as a picture only.
    if (form.templateFileName.empty()) {
        messageToUser(_HMAINWND, _SZAPPNAME, LOADRCSTRING(Msg::noOleInformation));
    } else {
        const std::string document = form.fileName.empty() ? "Unnamed" : form.fileName.stored();
        contents.formats.emplace(_VCFOWNERLINK, MAKECLIPOLENAME(LOADRCSTRING(Msg::className), document, "Page 1"));
        contents.delayedFormats.emplace(_VCFNATIVE, currentNativeData);
    }
    // Set before the clipboard is filled, so that a request finds this form and not the previous
    // one.
    _FORMOWNINGCLIPBOARD = &form;
    platform::setClipboard(std::move(contents));
}

void CLOSECOPYENTIREFORM() {
    // What the user has copied since must stay.
    if (!platform::ownsClipboard() || !platform::clipboardHas(pictureFormat)) return;
    // currentPicture runs here, when the lambda is made, and the callbacks no longer need the
    // form. The object formats are dropped.
    platform::setClipboard(picturesOf([last = currentPicture()] { return last; }));
}

}  // namespace vireo
