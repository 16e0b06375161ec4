/*
 * Describes the script classes and functions to the interpreter and carries out its calls on them.
 * The tables of ScriptClass and ScriptProcedure serve both ends: registration hands over their
 * names, types and ids, and later calls come back with those ids, which are looked up in the same
 * tables. Property and method calls go through performOn, which finds and checks the object and
 * holds its form; constructors and plain functions have no object and go straight to perform.
 */
#include "filler/connect/scripting/class_registry.h"

#include <algorithm>
#include <deque>
#include <span>

#include "filler/connect/scripting/classes/classes.h"
#include "filler/connect/scripting/form_hold.h"
#include "filler/connect/scripting/interpreter_client.h"
#include "filler/connect/scripting/script_call.h"
#include "filler/connect/scripting/script_objects.h"
#include "filler/document/form/form.h"
#include "filler/document/host/messages.h"
#include "script/vsi.h"

namespace vireo {
namespace {

/// A class comes before those whose members give its objects.
constexpr const ScriptClass& (*classes[])() = {listBoxClass, fieldClass, dbRecordClass, dbRecordsClass, formClass,
                                               tableClass,   dbClass,    ddeClass,      buttonClass,    menuItemClass};

// Ids must be unique across these groups, because callScriptFunction takes the first match.
constexpr const std::vector<ScriptProcedure>& (*functionGroups[])() = {formFunctions, financialFunctions};

constexpr uintptr_t classValue = 1;
constexpr ScriptType ownClass{VSS_TYPE_OBJECT, 0};

bool constructorP(const ScriptProcedure& method) {
    return std::string_view(method.name) == "New";
}

/// The result, a method's object, and the arguments.
std::vector<VSSSIGNATURE> signatureOf(const ScriptProcedure& procedure, bool isMethod) {
    // A constructor's result is given as the class itself, whatever the table says. A method with
    // two arguments gets four entries: result, object and the two arguments; a plain function with
    // two gets three.
    std::vector signature{constructorP(procedure) ? ownClass : procedure.result};
    if (isMethod) signature.push_back(ownClass);
    for (const ScriptType& argument : procedure.arguments) {
        signature.push_back({static_cast<uint16_t>(argument.type | VSS_TYPE_BYVAL), argument.classId});
    }
    return signature;
}

template <class List>
uint16_t countOf(const List& list) {
    return static_cast<uint16_t>(list.size());
}

void registerClass(const ScriptClass& members) {
    std::vector<VSSPROPERTY> properties;
    for (const ScriptProperty& property : members.properties) {
        properties.push_back({property.name, 0, property.type.type, property.type.classId, property.id});
    }
    // Each VSSMETHOD holds just a pointer to its signature, so the signatures must live until the
    // class is registered. Adding at the end of a deque leaves the earlier elements in place.
    std::deque<std::vector<VSSSIGNATURE>> signatures;
    std::vector<VSSMETHOD> methods;
    for (const ScriptProcedure& method : members.methods) {
        const uint16_t flags = constructorP(method) ? VSS_CONSTRUCTOR : 0;
        // Counts the object along with the arguments but not the result, so the signature is one
        // entry longer than this number.
        const auto count = static_cast<uint16_t>(method.arguments.size() + 1);
        methods.push_back(
            {method.name, signatures.emplace_back(signatureOf(method, true)).data(), flags, count, method.id});
    }
    std::vector<VSSEVENT> events;
    for (const ScriptEvent& event : members.events) events.push_back({event.name, event.id, 0, nullptr});

    VSICLASSREGISTER(_SCRIPTINSTANCE, members.name, static_cast<uint16_t>(members.id), 0, classValue, 0,
                     countOf(properties), properties.data(), countOf(methods), methods.data(), countOf(events),
                     events.data(), nullptr, nullptr);
}

const ScriptClass* classOf(uint16_t classId) {
    for (const auto table : classes) {
        if (table().id == ScriptClassId{classId}) return &table();
    }
    return nullptr;
}

template <class Member>
const Member* withId(const std::vector<Member>& members, uintptr_t id) {
    // The first match wins, so ids must be unique among the members of a list.
    const auto found = std::find_if(members.begin(), members.end(), [=](const Member& each) { return each.id == id; });
    return found == members.end() ? nullptr : &*found;
}

const ScriptProperty* propertyOf(const ADTINSTDESC& description, uint16_t id) {
    const ScriptClass* members = classOf(description.classId);
    return members ? withId(members->properties, id) : nullptr;
}

struct Cells {
    VSSVALUE* result = nullptr;
    std::span<const VSSVALUE> arguments;
};

Cells cellsOf(const ScriptProcedure& procedure, std::span<VSSVALUE> all) {
    // With a declared result the first cell is for that and the rest are arguments: three cells
    // give one result and two arguments. Without one, all three are arguments.
    if (procedure.result.type == VSS_TYPE_NONE || all.empty()) return {nullptr, all};
    return {all.data(), all.subspan(1)};
}

void perform(ScriptBody body, Object* object, const Cells& cells) {
    // The interpreter gives a result its declared type, which would make a missing one 0 or "".
    if (cells.result) *cells.result = {};
    ScriptCall call(object, cells.result, cells.arguments);
    // A member without a body does nothing, and its result stays empty.
    if (body) body(call);
}

// A graphic leads to the form that it is on and a form to itself; any other object gives null.
Form* formOf(Object& object) {
    const auto* graphic = as<GRAPHIC>(&object);
    return graphic ? graphic->GETFORM() : as<Form>(&object);
}

void performOn(const ADTINSTDESC& description, ScriptBody body, const Cells& cells) {
    // The shared pointer keeps the object alive while the body runs, even if the script gives up
    // its own reference.
    const std::shared_ptr<Object> object = scriptObject(description.handle);
    if (!object) return ScriptCall::raise(ScriptError::objectNotSet);
    // The class is sure to be found, as the callers have already found one of its members. The
    // check comes before the body, which gets the object as a plain Object.
    if (!classOf(description.classId)->accepts(*object)) return ERRORMESSAGE(Msg::programmingError);
    // Lasts until the body has returned, so it must stay in this scope and ahead of perform.
    const FormHold hold(formOf(*object));
    perform(body, object.get(), cells);
}

}  // namespace

void REGISTERSCRIPTCLASSES() {
    for (const auto table : classes) registerClass(table());
}

void REGISTERSCRIPTFUNCTIONS() {
    for (const auto group : functionGroups) {
        for (const ScriptProcedure& function : group()) {
            // The signature is a temporary that lives until this call returns, so its pointer is
            // good for just that long.
            VSIPROCREGISTER(_SCRIPTINSTANCE, function.name, nullptr, function.id, VSS_CALL_HOST,
                            countOf(function.arguments), signatureOf(function, false).data());
        }
    }
}

std::string scriptClassName(uint16_t classId) {
    const ScriptClass* members = classOf(classId);
    return members ? members->name : "";
}

void CREATESCRIPTOBJECT(ADTINSTDESC& description, const VSSCREATE& creation) {
    VSSVALUE made{};
    if (const ScriptClass* members = classOf(description.classId)) {
        const auto constructor = std::find_if(members->methods.begin(), members->methods.end(), constructorP);
        if (constructor != members->methods.end()) {
            // The cells of a creation are all arguments; the new object arrives in `made` instead
            // of a cell of the interpreter.
            perform(constructor->body, nullptr, {&made, {creation.cells, creation.count}});
        }
    }
    // The handle is 0 when the class is unknown, has no constructor, or its constructor gave no
    // object. performOn finds objects by this handle.
    description.handle = made.type == VSS_OBJECT ? made.value.object : 0;
}

void GETOBJECTPROP(const ADTINSTDESC& description, const VSSPROPERTYACCESS& access) {
    if (const ScriptProperty* property = propertyOf(description, access.id)) {
        // The cell is the result here, whereas SETOBJECTPROP passes the same cell as the single
        // argument. An unknown id leaves it untouched.
        performOn(description, property->get, {access.value, {}});
    }
}

void SETOBJECTPROP(const ADTINSTDESC& description, const VSSPROPERTYACCESS& access) {
    if (const ScriptProperty* property = propertyOf(description, access.id)) {
        performOn(description, property->set, {nullptr, {access.value, 1}});
    }
}

void WAMETHOD(const ADTINSTDESC& description, const VSSMETHODCALL& call) {
    const ScriptClass* members = classOf(description.classId);
    if (const ScriptProcedure* method = members ? withId(members->methods, call.id) : nullptr) {
        performOn(description, method->body, cellsOf(*method, {call.cells, call.count}));
    }
}

void callScriptFunction(uintptr_t id, const VSSCALL& call) {
    for (const auto group : functionGroups) {
        if (const ScriptProcedure* function = withId(group(), id)) {
            // The return ends the search through both loops; an id that no group has is ignored.
            return perform(function->body, nullptr, cellsOf(*function, {call.cells, call.count}));
        }
    }
}

}  // namespace vireo
