#pragma once

// What scripts see of the filler, as tables. Each class has a file of its own that lists its members and their bodies.

#include <cstdint>
#include <vector>

#include "fcore/object/core/object.h"
#include "script/vsi_types.h"

namespace vireo {

class ScriptCall;

enum class ScriptClassId : uint16_t {
    field = 1,
    button = 101,
    form = 201,
    db = 301,
    dbRecord = 401,
    dbRecords = 501,
    dde = 601,
    listBox = 703,
    menuItem = 900,
    table = 1000,
};

/// The declared type of a property, a result or an argument.
using ScriptType = VSSSIGNATURE;

namespace scriptType {
constexpr ScriptType none{VSS_TYPE_NONE, 0};
constexpr ScriptType variant{VSS_TYPE_VARIANT, 0};
constexpr ScriptType integer{VSS_TYPE_INTEGER, 0};
constexpr ScriptType longInteger{VSS_TYPE_LONG, 0};
constexpr ScriptType real{VSS_TYPE_DOUBLE, 0};
constexpr ScriptType string{VSS_TYPE_STRING, 0};

constexpr ScriptType object(ScriptClassId id) {
    return {VSS_TYPE_OBJECT, static_cast<uint16_t>(id)};
}
}  // namespace scriptType

/// Carries out one use of a member. A null body does nothing, and its result is empty.
using ScriptBody = void (*)(ScriptCall& call);

struct ScriptProperty {
    const char* name;
    uint16_t id;
    ScriptType type;
    ScriptBody get;
    /// The new value is argument 0.
    ScriptBody set = nullptr;
};

/// A method or a function. Arguments are passed by value. The method "New" is its class's constructor: it has no
/// `self`, and answers the new object.
struct ScriptProcedure {
    const char* name;
    uint16_t id;
    ScriptType result;
    std::vector<ScriptType> arguments;
    ScriptBody body;
};

struct ScriptEvent {
    const char* name;
    uint16_t id;
};

struct ScriptClass {
    const char* name;
    ScriptClassId id;
    /// Whether an object is one of this class; usually `isA<T>`. No body is called for any other.
    bool (*accepts)(const Object& object);
    std::vector<ScriptProperty> properties = {};
    std::vector<ScriptProcedure> methods = {};
    std::vector<ScriptEvent> events = {};
};

template <class T>
bool isA(const Object& object) {
    return as<T>(&object) != nullptr;
}

}  // namespace vireo
