#include "filler/connect/ole/served_forms.h"

#include "fcore/text/editor/editor.h"
#include "fcore/text/window/mdi_container.h"
#include "filler/connect/ole/formats.h"
#include "filler/connect/ole/groupware_exchange.h"
#include "filler/document/fields/input_field.h"
#include "filler/document/form/activation.h"
#include "filler/document/form/form.h"
#include "filler/document/form/form_files.h"
#include "filler/document/host/application.h"
#include "filler/shell/app/opening.h"
#include "filler/shell/frame/frame.h"
#include "filler/shell/window/form_state.h"
#include "filler/shell/window/form_windows.h"
#include "filler/shell/window/kept_entry.h"
#include "platform/gui/svg.h"
#include "platform/system/files.h"

namespace vireo {
namespace {

FormState* stateOf(const OleDocument& document) {
    return document.form ? as<FormState>(document.form->formState) : nullptr;
}

void restoreFrame() {
    if (theFrame()->isMinimized()) theFrame()->bringToFront();
}

void OLECHANGEUI(Form& form, const OleDocument& document) {
    form.oleDocumentName = document.clientDocumentName;
    form.oleItemName = document.clientName;
}

std::optional<std::string> RENDERVIREOFORMNATIVE(OleDocument& document) {
    Form& form = *document.form;
    const std::optional<std::string> image = form.embeddedP() ? form.OLESAVEFORM() : form.fileImage();
    ++document.fetches;
    if (!image) return std::nullopt;
    std::string data = makeNativeData(*image);
    document.nativeSize = data.size();
    if (auto* exchange = dynamic_cast<FIELDEXCHDOCINFO*>(form.docInfo.get()))
        exchange->UPDATEQUORINFROMDOCINFO(image->size());
    return data;
}

/// The form has no file of its own afterwards: its place is in the container.
Owned<Form> readEmbeddedForm(std::string_view image) {
    const TemporaryFile file("vfm");
    if (!file || !platform::writeFile(file.path(), image) || !unlockForm(file.path())) return nullptr;
    Owned<Form> form = readFilledForm(file.path());
    if (form) form->fileName = {};
    return form;
}

/// Whether the user is typing an entry into the form, which what a container sends would overwrite unseen.
bool typingP(const FormState& state) {
    const INPUTFIELD* combo = comboBoxInEdit();
    return (state.activeEditor && state.activeEditor->changedP()) || (combo && combo->GETFORM() == &state.form);
}

bool replaceableP(const OleDocument& document) {
    const FormState* state = stateOf(document);
    if (!state) return !document.holders.empty();
    return !state->busyP() && !state->unsavedChangesP();
}

void OLEADDDATATOFORM(OleDocument& document, Owned<Form> owned) {
    FormState* replaced = stateOf(document);
    OLECHANGEUI(*owned, document);
    document.form = owned.get();
    if (replaced) REMOVEMDICONTAINER(*replaced->container);

    Form& form = openFormWindow(std::move(owned));
    const FormState::Busy busy(*stateOf(document));
    form.SETUPOLEMENU(false);
    if (startForm(form, false)) postFrameMessage(WM_EDITFIRSTFIELD);
}

}  // namespace

Form* FORMCREATEDOC() {
    restoreFrame();
    Form* form = ACTIVATEEXECUTIONFORM(true);
    if (form) form->MODIFY();
    return form;
}

Form* FORMOPENDOC(const platform::Path& file) {
    // The container tells its user of a missing file; a message here would only keep it waiting.
    if (!VERIFYFORMFILE(file)) return nullptr;
    restoreFrame();
    return file.hasExtension(filledFormExtension) && !unlockForm(file) ? nullptr : ACTIVATEINITIALFORM(file);
}

bool saveDocument(OleDocument& document) {
    FormState* state = stateOf(document);
    if (!state || state->busyP()) return false;
    const FormState::Busy busy(*state);
    // A client's save in mid-entry is one more command that takes the entry in.
    const EntryKeeper keeper(state);
    const bool saved = state->endEdit() && state->form.NEWSAVEEXECUTIONFORMNF();
    ADJUSTWINDOWTITLES();
    return saved;
}

bool FORMCLOSEDOC(OleDocument& document) {
    FormState* state = stateOf(document);
    return !state || (!state->busyP() && state->close(false));
}

void FORMCHANGEUI(const OleDocument& document) {
    if (!document.form) return;
    OLECHANGEUI(*document.form, document);
    document.form->SETUPOLEMENU(false);
    ADJUSTWINDOWTITLES();
}

void FORMSHOWCLASSOBJ(const OleDocument& document) {
    theFrame()->show();
    theFrame()->bringToFront();
    // A dialog or a script that is under way is about the form that is active now.
    if (anyFormBusyP() || !stateOf(document)) return;
    SETSTATEPROC(stateOf(document));
    SETTHEFOCUS();
}

std::vector<std::string> FORMENUMFORMATS() {
    constexpr std::array formats{_VCFLINK, pictureFormat, bitmapFormat, _VCFNATIVE, _VCFOWNERLINK, _VCFOBJECTLINK};
    return {formats.begin(), formats.end()};
}

std::optional<std::string> FORMGETCLASSOBJDATA(OleDocument& document, std::string_view format) {
    FormState* state = stateOf(document);
    if (!state) return std::nullopt;
    const FormState::Busy busy(*state);
    if (format == _VCFNATIVE) return RENDERVIREOFORMNATIVE(document);
    if (format == pictureFormat) return platform::toSvg(OLEGETFORMPRESFORMATMF(state->form));
    if (format == bitmapFormat || format == dibFormat) return OLEGETFORMPRESFORMATBM();
    return std::nullopt;
}

bool FORMSETCLASSOBJDATA(OleDocument& document, std::string_view nativeData) {
    const std::optional<std::string_view> image = fileInNativeData(nativeData);
    if (!image || !document.embedded || !replaceableP(document)) return false;
    Owned<Form> form = readEmbeddedForm(*image);
    // Reading may have shown messages, during which the container may have left.
    if (!form || !replaceableP(document)) return false;
    document.nativeSize = nativeData.size();
    OLEADDDATATOFORM(document, std::move(form));
    return true;
}

bool FORMSETCLASSITEMDATA(OleDocument& document, std::string_view format, std::string_view data,
                          const std::string& container) {
    FormState* state = stateOf(document);
    if (format != _VCFQUORINDOCINFO || !state || state->form.docInfo || typingP(*state)) return false;
    const FormState::Busy busy(*state);
    // An open edit shows its own copy of the text, not what an item brings: it ends first, and goes on afterwards.
    const EntryKeeper keeper;
    if (!state->endEdit()) return false;
    auto owned = std::make_unique<FIELDEXCHDOCINFO>(state->form, oleServer()->connection, container);
    FIELDEXCHDOCINFO& exchange = *owned;
    state->form.docInfo = std::move(owned);
    return exchange.UPDATEDOCINFOFROMQUORIN(data);
}

}  // namespace vireo
