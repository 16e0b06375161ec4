#pragma once

#include <memory>

#include "script/compiler/module/linker.h"
#include "script/runtime/objects/object.h"
#include "script/runtime/storage/place.h"

namespace vss {

/// A class as its objects know it. It outlives its module for as long as they do.
struct ScriptClass {
    /// The module is null once it has been unloaded.
    SymbolRef record;
    const DataType* layout;
    std::shared_ptr<ScriptClass> parent;
};

/// An instance of a class that a script declares.
class ObjScript final : public ObjBase {
public:
    static constexpr ValType cellType = ValType::scriptObject;

    ObjScript(ObjTables& tables, std::shared_ptr<ScriptClass> scriptClass);

    bool isDead() const override { return state == State::dead; }
    bool isA(const DataType& type) const override;
    /// Runs SUB DELETE, once in the object's life, and empties the members. Their storage stays for as long as a
    /// method or a reference uses the object.
    void terminate() override;

    const ScriptClass& scriptClass() const { return *ownClass; }
    /// Whether the object has the members of that layout: its class's own, or a parent's.
    bool hasLayout(const DataType& layout) const {
        const DataType* level = ownClass->layout;
        while (level && level != &layout) level = level->parent;
        return level != nullptr;
    }
    char* members() const { return storage.get(); }

    /// The method that stands in the object's class for one of a parent's. Raises the errors 35 and 152.
    SymbolRef ExecMethodResolve(SymbolRef method) const;

private:
    enum class State { alive, terminating, dead };

    ~ObjScript() override;
    void finalize() override;
    void runDestructor();

    std::shared_ptr<ScriptClass> ownClass;
    HeapBlock storage;
    State state = State::alive;
};

}  // namespace vss
