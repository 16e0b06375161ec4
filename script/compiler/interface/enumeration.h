#pragma once

#include <vector>

#include "script/compiler/interface/guard.h"
#include "script/compiler/module/linker.h"

/// What a host enumerates: modules, records of modules, or frames.
struct TAG_VSSENUM {
    vss::Session& session;
    std::vector<vss::SymbolRef> items;
    std::vector<VSSCALLFRAME> frames;
    /// Where the values of variables lie.
    VSSFRAME frame = nullptr;
    void* instance = nullptr;
    size_t position = 0;
};

namespace vss {

/// Gives the host the enumeration that the function makes.
template <class Make>
int beginEnumeration(VSSENUM* enumeration, Make make) {
    if (!enumeration) return VSI_BAD_ARGUMENT;
    const int result = guarded([&] {
        *enumeration = std::make_unique<TAG_VSSENUM>(make()).release();
        return VSI_OK;
    });
    return result == int(Error::outOfMemory) ? VSI_NO_MEMORY : result;
}

/// Describes the next item whose module is still loaded.
template <class Info, class Describe>
int nextItem(VSSENUM enumeration, Info* info, Describe describe) {
    if (!enumeration || !info) return VSI_BAD_ARGUMENT;
    return guarded([&] {
        while (enumeration->position < enumeration->items.size()) {
            const SymbolRef item = enumeration->items[enumeration->position++];
            if (!enumeration->session.ModIsKnown(item.module)) continue;
            *info = describe(item);
            return VSI_OK;
        }
        return VSI_END;
    });
}

inline int endEnumeration(VSSENUM enumeration) {
    const std::unique_ptr<TAG_VSSENUM> ended(enumeration);
    return VSI_OK;
}

/// The records of a scope that pass a test.
template <class Test>
std::vector<SymbolRef> recordsWhere(Module& module, const ScopeTable& scope, Test test) {
    std::vector<SymbolRef> records;
    for (const SymbolOffset symbol : module.recordsOf(scope))
        if (test(module.at(symbol))) records.push_back({&module, symbol});
    return records;
}

/// The declared type of a record, as descriptions give it.
inline VSSSIGNATURE describeType(Module& module, const SymbolRecord& record) {
    const bool isHostClass = record.type & declared::hostClassBit;
    return {record.type, isHostClass ? module.at<ClassRecord>(record.typeDetail).classId : record.typeDetail};
}

}  // namespace vss
