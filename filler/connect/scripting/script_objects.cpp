#include "filler/connect/scripting/script_objects.h"

#include <unordered_map>
#include <utility>

#include "filler/connect/scripting/interpreter_client.h"
#include "filler/document/host/scripting.h"
#include "script/vsi.h"

namespace vireo {
namespace {

struct Entry {
    Object* object;
    /// Null for an object that is lent.
    std::shared_ptr<Object> owner;
};

struct HandleTable {
    std::unordered_map<VSSHANDLE, Entry> entries;
    std::unordered_map<const Object*, VSSHANDLE> handles;
};

/// There is none until a script gets an object, so that destroying a form without scripts looks nothing up.
std::unique_ptr<HandleTable> table;
VSSHANDLE lastHandle = 0;

VSSHANDLE enter(Entry entry) {
    if (!table) table = std::make_unique<HandleTable>();
    const auto [place, isNew] = table->handles.try_emplace(entry.object, lastHandle + 1);
    if (isNew) table->entries.emplace(++lastHandle, std::move(entry));
    return place->second;
}

const Entry* find(VSSHANDLE handle) {
    if (!table) return nullptr;
    const auto found = table->entries.find(handle);
    return found == table->entries.end() ? nullptr : &found->second;
}

/// The object's destructor may come back here, so it runs when the table is in order again.
void remove(VSSHANDLE handle) {
    const auto removed = table->entries.extract(handle);
    table->handles.erase(removed.mapped().object);
}

}  // namespace

VSSHANDLE lendToScripts(Object& object) {
    return enter({&object, nullptr});
}

VSSHANDLE giveToScripts(Owned<Object> object) {
    Object* const given = object.get();
    return enter({given, std::move(object)});
}

std::shared_ptr<Object> scriptObject(VSSHANDLE handle) {
    const Entry* entry = find(handle);
    return entry ? std::shared_ptr<Object>(entry->owner, entry->object) : nullptr;
}

void releaseScriptObject(VSSHANDLE handle) {
    if (const Entry* entry = find(handle); entry && entry->owner) remove(handle);
}

void withdrawFromScripts(const Object& object) {
    if (!table) return;
    const auto found = table->handles.find(&object);
    if (found == table->handles.end()) return;
    const VSSHANDLE handle = found->second;
    VSIADTDESTROYED(_SCRIPTINSTANCE, &handle);
    remove(handle);
}

void forgetScriptObjects() {
    table.reset();
}

}  // namespace vireo
