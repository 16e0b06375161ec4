#pragma once

// What the OLE server keeps: its documents, the objects on them, and which containers hold them.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/bus/connection.h"

namespace vireo {

class Form;

/// An open form as containers know it. Calls hold it by a shared pointer, since a dialog may outlast it.
struct OleDocument {
    uint32_t number = 0;
    /// Null until the Native data of an edited document has come, and again once the form has closed.
    Form* form = nullptr;
    /// Otherwise it is a file of the user's, which containers link to.
    bool embedded = false;
    /// The names of an embedded document's container, and of the document there that holds it.
    std::string clientName;
    std::string clientDocumentName;
    /// The containers that have not released it.
    std::set<std::string> holders;
    uint64_t nativeSize = 0;
    /// How often its Native data has been asked for, with or without success.
    uint32_t fetches = 0;
};

using OleDocumentPointer = std::shared_ptr<OleDocument>;

/// A container's handle on the contents of a document.
struct OleObject {
    OleDocumentPointer document;
    /// The container that gets its notices; empty for none.
    std::string client;
};

class OleServer {
public:
    OleServer();
    ~OleServer();

    // Null for a number or a form that the server does not know.
    OleDocumentPointer document(uint32_t number) const;
    OleDocumentPointer documentOf(const Form& form) const;
    OleDocumentPointer documentOfObject(uint32_t number) const;

    /// The form's document, which is made if need be. Null makes one that is still without a form.
    OleDocumentPointer registerDocument(Form* form);
    /// Counts a container as a user of the server until it releases that or leaves the bus.
    void admit(const std::string& container);
    void hold(OleDocument& document, const std::string& container);
    /// The container's objects on the document go too, and so does a document that never got its form.
    void release(const OleDocumentPointer& document, const std::string& container);
    /// Releases all that a container holds. A program that ran only for its containers ends with the last.
    void releaseAll(const std::string& container);

    uint32_t OMSVRCREATENEWOBJECT(OleDocumentPointer document, const std::string& client);
    bool OMSVRDELETEOBJECT(uint32_t number);

    /// Sends a notice for each object of the document. False when none has a client.
    bool notify(const OleDocument& document, uint32_t notice) const;
    bool hasClients(const OleDocument& document) const;

    /// Asks the holders to release the document, waits for that, and forgets it.
    void revoke(const OleDocumentPointer& document);
    /// The same for the server with all its documents. It takes no more afterwards.
    void revokeAll();

    /// Ends the program if it was started for containers, has never been shown and has none left.
    void endIfUnused() const;

    /// Shared with the groupware exchanges of open forms.
    const std::shared_ptr<platform::bus::Connection> connection = std::make_shared<platform::bus::Connection>();
    bool _OMSVRCMDLINEEMBED = false;
    bool revoked = false;

private:
    void forget(const OleDocumentPointer& document);

    std::vector<OleDocumentPointer> _OMSVRDOCHEAD;
    std::map<uint32_t, OleObject> objects;
    /// The containers that have not released the server.
    std::set<std::string> containers;
    uint32_t lastNumber = 0;
};

/// Null before `OMAPPINIT` and after `OMSVRSHUTDOWN`.
OleServer* oleServer();

/// Serves calls until a condition holds. A container that is there but stuck is given up after some seconds.
void waitForContainers(const std::function<bool()>& done);

/// What the server offers on the bus.
std::vector<platform::bus::Interface> oleInterfaces();

}  // namespace vireo
