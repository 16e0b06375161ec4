#include "fcore/object/core/registry.h"

#include <array>

#include "fcore/object/settings/messages.h"

namespace vireo {
namespace {

constinit std::array<Factory, typeIdLimit> constructorTable{};

}  // namespace

bool registerConstructor(Factory factory, TypeId id) {
    if (id == type::none || id >= typeIdLimit || constructorTable[id]) return false;
    constructorTable[id] = factory;
    return true;
}

void unregisterConstructor(TypeId id) {
    if (id < typeIdLimit) constructorTable[id] = nullptr;
}

bool hasConstructor(TypeId id) {
    return id < typeIdLimit && constructorTable[id];
}

Owned<Object> createObject(TypeId id) {
    if (hasConstructor(id)) return constructorTable[id]();
    if (id != type::none)
        DLLErrorMessage(id < typeIdLimit ? libraryText::missingConstructor : libraryText::illegalType);
    return nullptr;
}

}  // namespace vireo
