#pragma once

// The constructor registry turns a type id from a file into a new object.

#include "fcore/object/core/object.h"

namespace vireo {

using Factory = Owned<Object> (*)();

/// The factory of any class with a default constructor.
template <class T>
Owned<Object> construct() {
    return makeOwned<T>();
}

/// The first factory registered for an id stays; a later one gives false.
bool registerConstructor(Factory factory, TypeId id);
void unregisterConstructor(TypeId id);
bool hasConstructor(TypeId id);

/// Null for id 0 and, after a message, for an id without a factory.
Owned<Object> createObject(TypeId id);

/// Registers fonts, font positions, styles and lists. It runs when the library is loaded.
void registerDLLConstructors();
/// Registers what else of this library a form stores: values, rich text, scripts and restrictions.
void registerValueConstructors();

}  // namespace vireo
