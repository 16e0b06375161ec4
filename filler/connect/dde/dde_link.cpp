#include "filler/connect/dde/dde_link.h"

#include <algorithm>
#include <deque>
#include <set>

#include "fcore/object/core/registry.h"
#include "fcore/object/core/scoped.h"
#include "fcore/object/file/file.h"
#include "fcore/object/strings/text.h"
#include "fcore/text/editor/editor.h"
#include "fcore/text/rich/multi_paragraph.h"
#include "fcore/text/window/message_box.h"
#include "filler/connect/dde/dde_service.h"
#include "filler/connect/ole/formats.h"
#include "filler/document/fields/form_field.h"
#include "filler/document/fields/input_field.h"
#include "filler/document/form/form.h"
#include "filler/document/form/form_globals.h"
#include "filler/document/host/application.h"
#include "filler/document/host/dde.h"
#include "filler/document/host/messages.h"
#include "filler/shell/window/form_state.h"
#include "platform/gui/clipboard.h"

namespace vireo {
namespace {

namespace tag {
constexpr Tag field = 952;
constexpr Tag service = 953;
constexpr Tag topic = 954;
constexpr Tag item = 955;
}  // namespace tag

/// The links that have started an advise loop.
std::set<const DDELINK*> hotLinks;
/// The links whose value waits for the end of an entry, in the order in which the values came.
std::vector<DDELINK*> waitingLinks;

/// In the editor, or in a combo box that the user has typed into.
bool inEditP(const FORMFIELD& field) {
    const Editor* editor = theEditor();
    const INPUTFIELD* area = field.GETINPUTFIELD();
    return (editor && editor->getEditedObject() == area) || (area && comboBoxInEdit() == area);
}

/// A copy, since a script that a new value runs may add to the form's list.
std::vector<DDELINK*> linksOf(const Form& form) {
    std::vector<DDELINK*> links;
    for (const Owned<Object>& link : form.ddeLinks) links.push_back(as<DDELINK>(link.get()));
    return links;
}

void distribute(const LinkSource& source, const std::string& data) {
    FormState* state = activeFormState();
    if (!state) return;
    const FormState::Busy busy(*state);
    for (DDELINK* link : linksOf(state->form)) {
        if (link->MATCHLINK(source)) link->SETVALUE(data);
    }
}

}  // namespace

DDELINK::DDELINK(FORMFIELD& field, LinkSource source) : field(field), source(std::move(source)) {}

DDELINK::~DDELINK() {
    std::erase(waitingLinks, this);
    if (hotLinks.erase(this) == 0) return;
    const auto sameItem = [this](const DDELINK* other) { return other->MATCHLINK(source); };
    if (std::any_of(hotLinks.begin(), hotLinks.end(), sameItem)) return;
    if (const auto* conversation = findConversation(source.service, source.topic))
        UNADVISEDDEMLDATA(*conversation, source.item);
}

bool DDELINK::MATCHLINK(const LinkSource& other) const {
    using platform::equalsIgnoringCase;
    return equalsIgnoringCase(source.service, other.service) && equalsIgnoringCase(source.topic, other.topic) &&
           equalsIgnoringCase(source.item, other.item);
}

void DDELINK::SETVALUE(std::string_view text) {
    if (!field) return;
    std::string plain = strcpyNoLineFeeds(text);
    if (plain.ends_with('\n')) plain.pop_back();
    if (inEditP(*field.get())) {
        waitingText = plain;
        std::erase(waitingLinks, this);
        waitingLinks.push_back(this);
        return;
    }
    const auto rich = makeRef<MultiParagraph>(plain, nullptr, Justification::notSet);

    // A restriction would read an empty text as 0 or as "No".
    if (plain.empty()) return field.get()->CLEARVALUE();
    const Ref<Value> value = field.get()->VERIFYINPUT(*rich);
    if (value && field) field.get()->SETVALUE(value, rich.get());
}

bool ddeLinkValuesWaitP() {
    return !waitingLinks.empty();
}

void letWaitingLinkValuesIn() {
    // Posted, so that they follow what the entry itself sets off.
    if (ddeLinkValuesWaitP() && !frameMessageWaits(WM_LINKVALUES)) postFrameMessage(WM_LINKVALUES);
}

void SETWAITINGDDELINKVALUES() {
    // Entering a value may run scripts, which may end or open edits and remove links.
    for (DDELINK* link : std::vector(waitingLinks)) {
        if (std::find(waitingLinks.begin(), waitingLinks.end(), link) == waitingLinks.end()) continue;
        if (!link->field || !link->waitingText) {
            std::erase(waitingLinks, link);
            continue;
        }
        if (inEditP(*link->field.get())) continue;
        std::erase(waitingLinks, link);
        std::optional<FormState::Busy> busy;
        const Form* form = link->field.get()->GETFORM();
        if (FormState* state = form ? as<FormState>(form->formState) : nullptr) busy.emplace(*state);
        link->SETVALUE(*std::exchange(link->waitingText, std::nullopt));
    }
}

void DDELINK::UPDATELINK() {
    const OPENDDEMLCONNECTION* conversation =
        field ? CONNECTTODDEMLSERVER(source.service, source.topic, true) : nullptr;
    if (!conversation) return;
    if (const std::optional<std::string> data = GETDDEMLDATA(*conversation, source.item)) SETVALUE(*data);
    startAdvice();
}

void DDELINK::startAdvice() {
    const OPENDDEMLCONNECTION* conversation = findConversation(source.service, source.topic);
    if (!conversation) return;
    ADVISEDDEMLDATA(*conversation, source.item);
    hotLinks.insert(this);
}

void DDELINK::newwrite(File& file, uddword) const {
    file.writeStringAttrib(tag::field, field ? field.get()->getScriptName().value_or("") : storedFieldName);
    file.writeStringAttrib(tag::service, source.service);
    file.writeStringAttrib(tag::topic, source.topic);
    file.writeStringAttrib(tag::item, source.item);
}

bool DDELINK::readAttrib(File& file, Tag tag) {
    switch (tag) {
    case tag::field: findField(file.readString()); return true;
    case tag::service: source.service = file.readString(); return true;
    case tag::topic: source.topic = file.readString(); return true;
    case tag::item: source.item = file.readString(); return true;
    default: return false;
    }
}

void DDELINK::read(File& file) {
    findField(file.readString());
    source = {file.readString(), file.readString(), file.readString()};
}

void DDELINK::findField(std::string name) {
    storedFieldName = std::move(name);
    FORMFIELD* found = _FORMBEINGREAD ? _FORMBEINGREAD->FINDFIELD(storedFieldName) : nullptr;
    field = found ? FieldWatch(*found) : FieldWatch();
}

void registerDdeConstructors() {
    registerConstructor(construct<DDELINK>, type::ddeLink);
}

Owned<Object> readOldDdeLink(File& file) {
    Owned<DDELINK> link = makeOwned<DDELINK>();
    link->read(file);
    return link;
}

void SETDDELINKDATA(LinkSource source, std::string data) {
    // More may arrive while a refusal is on the screen. It waits its turn, and only an item's latest is kept.
    static std::deque<std::pair<LinkSource, std::string>> waiting;
    static bool distributing = false;

    std::erase_if(waiting, [&](const auto& older) { return older.first == source; });
    waiting.emplace_back(std::move(source), std::move(data));
    if (distributing) return;
    const Scoped guard(distributing, true);
    while (!waiting.empty()) {
        const auto next = std::move(waiting.front());
        waiting.pop_front();
        distribute(next.first, next.second);
    }
}

void Form::ADDDDELINK(Owned<Object> link) {
    ddeLinks.insert(ddeLinks.begin(), std::move(link));
    MODIFY();
}

void Form::CHECKDDELINKS() {
    if (ddeLinks.empty() || !userConfirms(Msg::updateLinks)) return;
    for (DDELINK* link : linksOf(*this)) link->UPDATELINK();
}

void FORMFIELD::PASTELINKINTERNAL(std::string_view linkData) {
    std::optional<LinkSource> source = parseLinkData(linkData);
    if (!source) return beep("The link on the clipboard is unreadable");
    if (!CONNECTTODDEMLSERVER(source->service, source->topic, false)) return;
    Owned<DDELINK> link = makeOwned<DDELINK>(*this, std::move(*source));
    link->startAdvice();
    GETFORM()->ADDDDELINK(std::move(link));
}

void pasteLink(FormState& state) {
    GRAPHIC* chosen = state.activeEditor ? as<GRAPHIC>(state.activeEditor->getEditedObject()) : state.firstSelected();
    const std::optional<std::string> linkData = platform::clipboardData(_VCFLINK);
    if (!linkData) return beep("The clipboard holds no link");
    if (!chosen || !chosen->GETFIELD() || !chosen->GETFIELD()->EDITABLEFIELDP()) return beep("Choose a field to link");
    const FieldWatch field(*chosen->GETFIELD());
    if (state.endEdit() && field) field.get()->PASTELINKINTERNAL(*linkData);
}

}  // namespace vireo
