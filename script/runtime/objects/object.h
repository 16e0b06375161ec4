#pragma once

#include "script/compiler/session/errors.h"
#include "script/runtime/storage/data_type.h"
#include "script/runtime/storage/ring.h"
#include "script/runtime/value/cell.h"

namespace vss {

class ObjTables;

/// An instance of a script class or of a host class. When its last reference goes it waits in the session's object
/// tables, which delete it at the next point where script code and the host may run.
class ObjBase : public Counted, public RingNode {
public:
    /// Whether it has been DELETEd, or destroyed by the host.
    virtual bool isDead() const = 0;
    /// Whether a variable of that type may hold it.
    virtual bool isA(const DataType& type) const = 0;
    /// The DELETE statement.
    virtual void terminate() = 0;

protected:
    explicit ObjBase(ObjTables& tables);
    ~ObjBase() override;

    /// The last thing that an object does before it is freed.
    virtual void finalize() = 0;

    ObjTables& tables;

private:
    friend class ObjTables;

    void lastReferenceDropped() override;
};

/// The object of an object cell; null for Nothing.
inline ObjBase* objectOf(const Cell& cell) {
    return static_cast<ObjBase*>(cell.object.get());
}

/// The live object of a cell of the given type. Raises "Object variable not set" for anything else.
template <class Object>
Object& ObjCheckAlive(const Cell& cell) {
    if (cell.type() != Object::cellType || !cell.object || objectOf(cell)->isDead()) raise(Error::objectNotSet);
    return *static_cast<Object*>(objectOf(cell));
}

/// A cell that takes over the reference; Nothing for a null one.
template <class Object>
Cell objectCell(Ref<Object> object) {
    return Cell::with(Object::cellType, Far<Counted>::to(object.take()));
}

}  // namespace vss
