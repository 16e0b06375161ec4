// The calls that containers make, from the bus to the server's records and the forms.

#include "filler/connect/ole/formats.h"
#include "filler/connect/ole/served_forms.h"
#include "filler/connect/ole/server.h"
#include "platform/bus/ole.h"

namespace vireo {
namespace {

namespace ole = platform::ole;
using platform::bus::Bytes;
using platform::bus::Call;
using platform::bus::Interface;
using platform::bus::Values;

constexpr uint32_t noHandle = 0;

uint32_t statusOf(bool succeeded) {
    return succeeded ? ole::status::ok : ole::status::error;
}

/// The connection may outlive the server by the time that the last forms take to close.
bool servingP() {
    return oleServer() && !oleServer()->revoked;
}

OleDocumentPointer namedDocument(const Call& call) {
    return oleServer() ? oleServer()->document(call[0].number()) : nullptr;
}

OleDocumentPointer documentOfNamedObject(const Call& call) {
    return oleServer() ? oleServer()->documentOfObject(call[0].number()) : nullptr;
}

Values notSupported(const Call&) {
    return {ole::status::error};
}

Values noDocument() {
    return {ole::status::error, noHandle};
}

Values handOut(OleDocument& document, const Call& call) {
    oleServer()->hold(document, call.sender);
    return {ole::status::ok, document.number};
}

void OMSVRSETHOSTNAMES(OleDocument& document, std::string clientName, std::string documentName) {
    if (!document.embedded) return;
    document.clientName = std::move(clientName);
    document.clientDocumentName = std::move(documentName);
    FORMCHANGEUI(document);
}

Values embed(Form* form, const Call& call) {
    const OleDocumentPointer document = oleServer()->registerDocument(form);
    document->embedded = true;
    OMSVRSETHOSTNAMES(*document, "", call[0].text());
    return handOut(*document, call);
}

Values SRVROPEN(const Call& call) {
    if (!servingP()) return noDocument();
    // Even a container that gets nothing must be seen to leave, or a hidden filler would stay for ever.
    oleServer()->admit(call.sender);
    Form* form = FORMOPENDOC(call[0].path());
    return form ? handOut(*oleServer()->registerDocument(form), call) : noDocument();
}

Values SRVRCREATE(const Call& call) {
    if (!servingP()) return noDocument();
    if (Form* form = FORMCREATEDOC()) return embed(form, call);
    oleServer()->endIfUnused();
    return noDocument();
}

Values SRVREDIT(const Call& call) {
    return servingP() ? embed(nullptr, call) : noDocument();
}

Values SRVREXIT(const Call&) {
    return {ole::status::ok};
}

Values SRVRRELEASE(const Call& call) {
    if (oleServer()) oleServer()->releaseAll(call.sender);
    return {ole::status::ok};
}

Values DOCSAVE(const Call& call) {
    const OleDocumentPointer document = namedDocument(call);
    return {statusOf(document && saveDocument(*document))};
}

Values DOCCLOSE(const Call& call) {
    const OleDocumentPointer document = namedDocument(call);
    if (!document) return {ole::status::error};
    // The caller is waiting for this answer, so the closing must not wait for the caller.
    const bool held = document->holders.erase(call.sender) > 0;
    if (!FORMCLOSEDOC(*document)) {
        if (held) oleServer()->hold(*document, call.sender);
        return {ole::status::error};
    }
    oleServer()->release(document, call.sender);
    oleServer()->endIfUnused();
    return {ole::status::ok};
}

Values DOCSETHOSTNAMES(const Call& call) {
    const OleDocumentPointer document = namedDocument(call);
    if (document) OMSVRSETHOSTNAMES(*document, call[1].text(), call[2].text());
    return {statusOf(document != nullptr)};
}

/// Every item stands for the whole form.
Values DOCGETOBJECT(const Call& call) {
    const OleDocumentPointer document = namedDocument(call);
    if (!document) return {ole::status::error, noHandle};
    return {ole::status::ok, oleServer()->OMSVRCREATENEWOBJECT(document, call[2].flag() ? call.sender : "")};
}

Values DOCRELEASE(const Call& call) {
    const OleDocumentPointer document = namedDocument(call);
    if (document) oleServer()->release(document, call.sender);
    return {statusOf(document != nullptr)};
}

Values ITEMQUERYPROTOCOL(const Call&) {
    return {noHandle};
}

Values ITEMDELETE(const Call& call) {
    return {statusOf(oleServer() && oleServer()->OMSVRDELETEOBJECT(call[0].number()))};
}

Values ITEMSHOW(const Call& call) {
    const OleDocumentPointer document = documentOfNamedObject(call);
    if (!document) return {ole::status::error};
    oleServer()->_OMSVRCMDLINEEMBED = false;
    FORMSHOWCLASSOBJ(*document);
    return {ole::status::ok};
}

Values ITEMGETDATA(const Call& call) {
    const OleDocumentPointer document = documentOfNamedObject(call);
    std::optional<std::string> data = document ? FORMGETCLASSOBJDATA(*document, call[1].text()) : std::nullopt;
    return {statusOf(data.has_value()), Bytes{std::move(data).value_or("")}};
}

Values ITEMSETDATA(const Call& call) {
    const OleDocumentPointer document = servingP() ? documentOfNamedObject(call) : nullptr;
    if (!document) return {ole::status::error};
    const std::string format = call[1].text();
    return {statusOf(format == _VCFNATIVE ? FORMSETCLASSOBJDATA(*document, call[2].bytes())
                                          : FORMSETCLASSITEMDATA(*document, format, call[2].bytes(), call.sender))};
}

Values ITEMENUMFORMATS(const Call&) {
    return {FORMENUMFORMATS()};
}

}  // namespace

std::vector<Interface> oleInterfaces() {
    Interface _VSRVRVTBL{ole::serverInterface};
    _VSRVRVTBL.methods = {
        {"Open", "s file", "u status, u document", SRVROPEN},
        {"Create", "s name", "u status, u document", SRVRCREATE},
        {"CreateFromTemplate", "s file", "u status, u document", SRVROPEN},
        {"Edit", "s name", "u status, u document", SRVREDIT},
        {"Exit", "", "u status", SRVREXIT},
        {"Release", "", "u status", SRVRRELEASE},
    };
    Interface _VDOCVTBL{ole::documentInterface};
    _VDOCVTBL.methods = {
        {"Save", "u document", "u status", DOCSAVE},
        {"Close", "u document", "u status", DOCCLOSE},
        {"SetHostNames", "u document, s client, s name", "u status", DOCSETHOSTNAMES},
        {"SetDocDimensions", "u document, u width, u height", "u status", notSupported},
        {"GetObject", "u document, s item, b notify", "u status, u object", DOCGETOBJECT},
        {"Release", "u document", "u status", DOCRELEASE},
        {"SetColorScheme", "u document, ay palette", "u status", notSupported},
    };
    Interface _VITEMVTBL{ole::objectInterface};
    _VITEMVTBL.methods = {
        {"QueryProtocol", "u object, s protocol", "u other", ITEMQUERYPROTOCOL},
        {"Release", "u object", "u status", ITEMDELETE},
        {"Show", "u object", "u status", ITEMSHOW},
        {"DoVerb", "u object, u verb", "u status", ITEMSHOW},
        {"GetData", "u object, s format", "u status, ay data", ITEMGETDATA},
        {"SetData", "u object, s format, ay data", "u status", ITEMSETDATA},
        {"SetTargetDevice", "u object, ay device", "u status", notSupported},
        {"SetBounds", "u object, u width, u height", "u status", notSupported},
        {"EnumFormats", "u object", "as formats", ITEMENUMFORMATS},
        {"SetColorScheme", "u object, ay palette", "u status", notSupported},
    };
    return {_VSRVRVTBL, _VDOCVTBL, _VITEMVTBL};
}

}  // namespace vireo
