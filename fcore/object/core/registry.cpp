#include "fcore/object/core/registry.h"

#include <array>

#include "fcore/object/settings/messages.h"

namespace vireo {
namespace {

constinit std::array<Factory, typeIdLimit> _ConstructorTable{};

}  // namespace

bool registerConstructor(Factory factory, TypeId id) {
    if (id == type::none || id >= typeIdLimit || _ConstructorTable[id]) return false;
    _ConstructorTable[id] = factory;
    return true;
}

void unregisterConstructor(TypeId id) {
    if (id < typeIdLimit) _ConstructorTable[id] = nullptr;
}

bool hasConstructor(TypeId id) {
    return id < typeIdLimit && _ConstructorTable[id];
}

Owned<Object> createObject(TypeId id) {
    if (hasConstructor(id)) return _ConstructorTable[id]();
    if (id != type::none)
        DLLErrorMessage(id < typeIdLimit ? libraryText::missingConstructor : libraryText::illegalType);
    return nullptr;
}

}  // namespace vireo
