#include "filler/connect/ole/ole_server.h"

#include "fcore/object/strings/text.h"
#include "fcore/text/window/message_box.h"
#include "filler/connect/ole/formats.h"
#include "filler/connect/ole/server.h"
#include "filler/document/fields/form_field.h"
#include "filler/document/form/form.h"
#include "filler/document/host/application.h"
#include "filler/document/host/messages.h"
#include "filler/document/host/ole.h"
#include "platform/bus/activation.h"
#include "platform/bus/ole.h"
#include "platform/system/files.h"
#include "platform/system/folders.h"

namespace vireo {
namespace {

namespace ole = platform::ole;

std::unique_ptr<OleServer> server;

std::string busName() {
    return ole::busNameOf(LOADRCSTRING(Msg::className));
}

/// Without the file, containers can still use a filler that is running, so a failure is no reason to stop.
void OMSVRREGISTERCLASSES() {
    if (platform::exists(platform::bus::activationFile(busName()))) return;
    const std::string description = fillIn("\n[%s]\nDescription=%s\nSetDataFormats=%s\n", LOADRCSTRING(Msg::className),
                                           LOADRCSTRING(Msg::applicationName), _VCFQUORINDOCINFO);
    platform::bus::writeActivationFile(busName(), {platform::executablePath().native(), "-Embedding"}, description);
}

OleDocumentPointer documentOf(const Form& form) {
    return server ? server->documentOf(form) : nullptr;
}

bool reportNotUpdated(const Form& form) {
    ERRORMESSAGESTRING(
        fillIn("%s could not be updated.\nUse Save Copy As to keep your changes.", form.oleDocumentName.value_or("")));
    return false;
}

/// Tells the clients that the form closes, and waits for one to fetch it. False when the changes are still unsaved.
bool OMSVRUPDATEONEXIT(Form& form) {
    if (const OleDocumentPointer document = documentOf(form)) {
        const uint32_t fetchesBefore = document->fetches;
        server->notify(*document, ole::notice::closed);
        waitForContainers([&] { return document->fetches != fetchesBefore || !server->hasClients(*document); });
    }
    return !form.modified || reportNotUpdated(form);
}

bool updateBeforeClosing(Form& form) {
    const FORMFIELD* missing = form.CHECKFORREQUIREDFIELDS();
    if (!missing) return OMSVRUPDATEONEXIT(form);
    const uint16_t id = missing->fieldId;
    if (userConfirmsLoss(Msg::closeWithoutRequiredFields)) return true;
    postFrameMessage(WM_DELAYEDEDIT, id);
    return false;
}

}  // namespace

OleServer* oleServer() {
    return server.get();
}

bool OMAPPINIT() {
    OMSVRREGISTERCLASSES();
    server = std::make_unique<OleServer>();
    return true;
}

void OMSVRCMDLINE(bool embedded) {
    server->_OMSVRCMDLINEEMBED = embedded;
}

void openToContainers() {
    if (!server) return;
    server->connection->serve(ole::objectPath, oleInterfaces());
    server->connection->claimName(busName());
}

void OMSVRSHUTDOWN() {
    if (server) server->revokeAll();
    server.reset();
}

uint64_t nativeDataSize(const Form& form) {
    const OleDocumentPointer document = documentOf(form);
    return document ? document->nativeSize : 0;
}

bool OMSVRREGISTERDOC(Form& form) {
    return server && server->registerDocument(&form);
}

bool OMSVRCLOSEDOC(Form& form) {
    if (const OleDocumentPointer document = documentOf(form)) server->revoke(document);
    return true;
}

bool OMSVRUPDATE(Form& form) {
    const OleDocumentPointer document = documentOf(form);
    return (document && server->notify(*document, ole::notice::saved)) || reportNotUpdated(form);
}

bool Form::OLEQUERYUPDATEDIRTYOBJECT() {
    if (!embeddedP()) return true;
    const std::string question = NEWRCSTRING(Msg::updateBeforeClosing, oleDocumentName.value_or(""));
    const Answer answer = askQuestion(_HMAINWND, true, _SZAPPNAME, question);
    if (answer == Answer::cancel || (answer == Answer::yes && !updateBeforeClosing(*this))) return false;
    return OMSVRCLOSEDOC(*this);
}

}  // namespace vireo
