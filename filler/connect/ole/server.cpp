/*
 * Tracks the documents that containers use and the objects on them, and sends containers their
 * notices over the bus. Holding a document also admits its container; a release takes away the
 * holder, its objects and then a document left with neither form nor holder. The revoking methods
 * send a request and serve calls until releases have emptied the set they watch or time is up.
 * Documents and objects draw their numbers from one counter.
 */
#include "filler/connect/ole/server.h"

#include <algorithm>
#include <chrono>

#include "filler/document/form/form.h"
#include "filler/document/host/application.h"
#include "platform/bus/ole.h"
#include "platform/gui/window.h"

namespace vireo {
namespace {

// The limit is for a whole wait, so three stuck containers cost revokeAll ten seconds together.
constexpr std::chrono::seconds longestWait{10};
constexpr int waitStepMilliseconds = 100;

platform::bus::Target clientAt(const std::string& container) {
    return {container, platform::ole::objectPath, platform::ole::clientInterface};
}

}  // namespace

// The condition is tested first, so a wait with nothing to wait for returns at once. The clock is
// read only between steps, so the last step may run past the deadline.
void waitForContainers(const std::function<bool()>& done) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + longestWait;
    while (!done() && Clock::now() < deadline) platform::bus::deliverCalls(waitStepMilliseconds);
}

OleServer::OleServer() {
    // The callback keeps a bare pointer to the server, and the shared connection may outlive it,
    // so the destructor has to clear this.
    connection->onPeerGone = [this](const std::string& container) { releaseAll(container); };
}

OleServer::~OleServer() {
    connection->onPeerGone = nullptr;
}

OleDocumentPointer OleServer::document(uint32_t number) const {
    for (const OleDocumentPointer& each : _OMSVRDOCHEAD) {
        if (each->number == number) return each;
    }
    return nullptr;
}

OleDocumentPointer OleServer::documentOf(const Form& form) const {
    for (const OleDocumentPointer& each : _OMSVRDOCHEAD) {
        if (each->form == &form) return each;
    }
    return nullptr;
}

OleDocumentPointer OleServer::documentOfObject(uint32_t number) const {
    const auto found = objects.find(number);
    return found == objects.end() ? nullptr : found->second.document;
}

OleDocumentPointer OleServer::registerDocument(Form* form) {
    if (OleDocumentPointer known = form ? documentOf(*form) : nullptr) return known;
    // Counting up first makes 1 the lowest number given. A null form matches no document, so each
    // such call adds a new one.
    return _OMSVRDOCHEAD.emplace_back(std::make_shared<OleDocument>(OleDocument{.number = ++lastNumber, .form = form}));
}

void OleServer::admit(const std::string& container) {
    containers.insert(container);
    connection->watch(container);
}

void OleServer::hold(OleDocument& document, const std::string& container) {
    admit(container);
    document.holders.insert(container);
}

void OleServer::release(const OleDocumentPointer& document, const std::string& container) {
    document->holders.erase(container);
    std::erase_if(
        objects, [&](const auto& each) { return each.second.document == document && each.second.client == container; });
    if (!document->form && document->holders.empty()) forget(document);
}

void OleServer::releaseAll(const std::string& container) {
    // Goes through a copy, because release may reach forget, which erases from the list itself.
    for (const OleDocumentPointer& each : std::vector(_OMSVRDOCHEAD)) release(each, container);
    containers.erase(container);
    if (containers.empty()) endIfUnused();
}

uint32_t OleServer::OMSVRCREATENEWOBJECT(OleDocumentPointer document, const std::string& client) {
    if (!client.empty()) hold(*document, client);
    objects[++lastNumber] = {std::move(document), client};
    return lastNumber;
}

bool OleServer::OMSVRDELETEOBJECT(uint32_t number) {
    return objects.erase(number) > 0;
}

bool OleServer::hasClients(const OleDocument& document) const {
    return std::any_of(objects.begin(), objects.end(), [&](const auto& each) {
        return each.second.document.get() == &document && !each.second.client.empty();
    });
}

// A container with two objects on the document gets two notices, told apart by the object's
// number.
bool OleServer::notify(const OleDocument& document, uint32_t notice) const {
    for (const auto& [number, object] : objects) {
        if (object.document.get() == &document && !object.client.empty())
            connection->send(clientAt(object.client), "Notify", {number, notice});
    }
    return hasClients(document);
}

void OleServer::forget(const OleDocumentPointer& document) {
    // Whoever still shares the document finds a null form from here on.
    document->form = nullptr;
    std::erase_if(objects, [&](const auto& each) { return each.second.document == document; });
    std::erase(_OMSVRDOCHEAD, document);
}

void OleServer::revoke(const OleDocumentPointer& document) {
    for (const std::string& holder : document->holders)
        connection->send(clientAt(holder), "DocumentRevoked", {document->number});
    // Holders that do not answer in time are dropped by the forget below. A document without a
    // form was already forgotten at its last release, and then there is nothing left to erase.
    waitForContainers([&] { return document->holders.empty(); });
    forget(document);
}

void OleServer::revokeAll() {
    // Set before the wait, since the last container to leave makes releaseAll call endIfUnused,
    // which could otherwise post a close in the middle of this.
    revoked = true;
    for (const std::string& container : containers) connection->send(clientAt(container), "ServerRevoked");
    waitForContainers([this] { return containers.empty(); });
    for (const OleDocumentPointer& each : std::vector(_OMSVRDOCHEAD)) forget(each);
}

void OleServer::endIfUnused() const {
    // A later start by the user shows the frame too, and from then on the program is the user's.
    if (!_OMSVRCMDLINEEMBED || _HMAINWND->isShown() || revoked) return;
    const auto held = [](const OleDocumentPointer& each) { return !each->holders.empty(); };
    if (std::any_of(_OMSVRDOCHEAD.begin(), _OMSVRDOCHEAD.end(), held)) return;
    // Nobody has seen these forms, so nobody is asked about their changes.
    for (const OleDocumentPointer& each : _OMSVRDOCHEAD) {
        if (each->form) each->form->UNMODIFY();
    }
    _HMAINWND->postClose();
}

}  // namespace vireo
