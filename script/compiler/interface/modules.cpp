// Finding, describing and unloading modules, their procedures and their types.

#include <algorithm>

#include "script/compiler/interface/enumeration.h"

using namespace vss;

namespace {

bool isProcedure(const SymbolRecord& record) {
    return record.kind == SymbolKind::function || record.kind == SymbolKind::sub ||
           record.kind == SymbolKind::property || record.kind == SymbolKind::external ||
           record.kind == SymbolKind::hostMethod;
}

uint16_t kindOfType(const SymbolRecord& record) {
    if (record.kind == SymbolKind::type) return VSS_KIND_TYPE;
    if (record.kind == SymbolKind::scriptClass) return VSS_KIND_CLASS;
    return record.kind == SymbolKind::hostClass ? VSS_KIND_HOST_CLASS : 0;
}

VSSMODULEINFO describeModule(SymbolRef item) {
    return {item.module, item.module->name().c_str()};
}

VSSPROCINFO describeProcedure(SymbolRef procedure) {
    Module& module = *procedure.module;
    const SymbolRecord& record = module.at(procedure.symbol);
    VSSPROCINFO info{module.nameOf(procedure.symbol).data(), &module, procedure.symbol, record.flags};
    const bool hasResult = declared::base(record.type) != declared::noValue;
    if (hasResult) info.types[info.count++] = describeType(module, record);
    if (record.kind == SymbolKind::property) {
        info.kind |= VSS_PROC_PROPERTY;
        return info;
    }
    if (hasResult) info.kind |= VSS_PROC_RESULT;
    if (record.kind == SymbolKind::external) info.kind |= VSS_PROC_REGISTERED;
    if (record.kind == SymbolKind::hostMethod) info.kind |= VSS_PROC_METHOD;
    for (const SymbolOffset parameter : module.parametersOf(procedure.symbol))
        info.types[info.count++] = describeType(module, module.at(parameter));
    return info;
}

VSSTYPEINFO describeClass(SymbolRef type) {
    const auto& record = type.module->at<ClassRecord>(type.symbol);
    return {type.module->nameOf(type.symbol).data(), type.module, type.symbol,
            uint16_t(kindOfType(record) | record.flags), record.kind == SymbolKind::type ? record.size : record.parent};
}

TAG_VSSENUM enumerationOf(Session& session, const std::vector<Module*>& modules) {
    TAG_VSSENUM enumeration{session};
    for (Module* module : modules) enumeration.items.push_back({module, 0});
    return enumeration;
}

std::vector<Module*> usersOf(Module& module) {
    std::vector<Module*> users = module.session.modules;
    std::erase_if(users, [&](Module* other) {
        const std::vector<Module*> used = modulesUsedBy(*other);
        return std::find(used.begin(), used.end(), &module) == used.end();
    });
    return users;
}

}  // namespace

void* VSIMODULEREFCONGET(VSSINSTANCE session, VSSMODULE handle) {
    const Module* module = moduleOf(session, handle);
    return module ? module->refCon : nullptr;
}

void* VSIMODULEREFCONSET(VSSINSTANCE session, VSSMODULE handle, void* value) {
    Module* module = moduleOf(session, handle);
    return module ? std::exchange(module->refCon, value) : nullptr;
}

const char* VSIMODULENAMEPTR(VSSINSTANCE session, VSSMODULE handle) {
    const Module* module = moduleOf(session, handle);
    return module ? module->name().c_str() : nullptr;
}

int VSIMODULESETNAME(VSSINSTANCE session, VSSMODULE handle, const char* name) {
    Module* module = moduleOf(session, handle);
    if (!module || !name) return VSI_BAD_ARGUMENT;
    return guarded([&] {
        module->ModSetName(name);
        return VSI_OK;
    });
}

VSSMODULE VSIMODULEFIND(VSSINSTANCE session, const char* name) {
    return session && name ? guarded(nullptr, [&] { return sessionOf(session).ModFindByName(name); }) : nullptr;
}

int VSIMODULEUNLOAD(VSSINSTANCE session, VSSMODULE handle) {
    Module* module = moduleOf(session, handle);
    if (!module) return VSI_BAD_ARGUMENT;
    if (module->isRegistry) return VSI_REFUSED;
    return guarded([&] {
        module->session.ModUnload(*module);
        return VSI_OK;
    });
}

int VSIMODULEUNLOADBYNAME(VSSINSTANCE session, const char* name) {
    return VSIMODULEUNLOAD(session, VSIMODULEFIND(session, name));
}

int VSIMODULEPROCFIND(VSSINSTANCE session, VSSMODULE handle, const char* name, VSSSYMBOL* symbol) {
    if (!session || !name || !symbol) return VSI_BAD_ARGUMENT;
    Module* module = moduleOf(session, handle);
    if (!module) return VSI_NOT_AVAILABLE;
    return guarded([&] {
        *symbol = module->SymLookup(canonicalName(name), module->scope(Scope::names));
        return *symbol ? VSI_OK : VSI_NOT_FOUND;
    });
}

int VSIMODULEPROCINFO(VSSINSTANCE session, VSSMODULE handle, VSSSYMBOL symbol, VSSPROCINFO* info) {
    Module* module = moduleOf(session, handle);
    if (!module || !info) return VSI_BAD_ARGUMENT;
    return guarded(VSI_NOT_AVAILABLE, [&] {
        if (!isProcedure(module->at(symbol))) return VSI_NOT_AVAILABLE;
        *info = describeProcedure({module, symbol});
        return VSI_OK;
    });
}

int VSIMODULETYPEFIND(VSSINSTANCE session, VSSMODULE* module, uint16_t flags, const char* name, VSSSYMBOL* symbol) {
    if (!session || !module || !name || !symbol) return VSI_BAD_ARGUMENT;
    const bool everywhere = flags & VSS_FIND_ALL_MODULES;
    if (!everywhere && !moduleOf(session, *module)) return VSI_BAD_ARGUMENT;
    return guarded([&] {
        std::vector<Module*> searched =
            everywhere ? sessionOf(session).modules : std::vector{moduleOf(session, *module)};
        const std::vector<Module*>& global = sessionOf(session).globalModules;
        if (everywhere) searched.insert(searched.end(), global.begin(), global.end());
        for (Module* candidate : searched) {
            const SymbolOffset found = candidate->SymLookup(canonicalName(name), candidate->scope(Scope::types));
            if (!found || ((flags & VSS_FIND_PUBLIC_ONLY) && !candidate->at(found).has(symbolFlag::isPublic))) continue;
            *module = candidate;
            *symbol = found;
            return VSI_OK;
        }
        return VSI_NOT_FOUND;
    });
}

int VSIMODULETYPEINFOGET(VSSINSTANCE session, VSSMODULE handle, VSSSYMBOL symbol, VSSTYPEINFO* info) {
    Module* module = moduleOf(session, handle);
    if (!module || !info) return VSI_BAD_ARGUMENT;
    return guarded(VSI_BAD_ARGUMENT, [&] {
        if (!kindOfType(module->at(symbol))) return VSI_BAD_ARGUMENT;
        *info = describeClass({module, symbol});
        return VSI_OK;
    });
}

int VSIMODULEENUMBEGIN(VSSINSTANCE session, VSSENUM* enumeration) {
    if (!session) return VSI_BAD_ARGUMENT;
    return beginEnumeration(enumeration, [&] { return enumerationOf(sessionOf(session), sessionOf(session).modules); });
}

int VSIMODULEENUMNEXT(VSSENUM enumeration, VSSMODULEINFO* info) {
    return nextItem(enumeration, info, describeModule);
}

int VSIMODULEENUMEND(VSSENUM enumeration) {
    return endEnumeration(enumeration);
}

int VSIMODULEUSEENUMBEGIN(VSSINSTANCE session, VSSMODULE handle, VSSENUM* enumeration, int kind) {
    Module* module = moduleOf(session, handle);
    if (!module || (kind != VSS_USED_MODULES && kind != VSS_USING_MODULES)) return VSI_BAD_ARGUMENT;
    return beginEnumeration(enumeration, [&] {
        return enumerationOf(module->session, kind == VSS_USED_MODULES ? modulesUsedBy(*module) : usersOf(*module));
    });
}

int VSIMODULEUSEENUMNEXT(VSSENUM enumeration, VSSMODULEINFO* info) {
    return nextItem(enumeration, info, describeModule);
}

int VSIMODULEUSEENUMEND(VSSENUM enumeration) {
    return endEnumeration(enumeration);
}

int VSIMODULEPROCENUMBEGIN(VSSINSTANCE session, VSSMODULE handle, VSSSYMBOL classSymbol, VSSENUM* enumeration) {
    Module* module = moduleOf(session, handle);
    VSSTYPEINFO type{};
    if (classSymbol &&
        (VSIMODULETYPEINFOGET(session, handle, classSymbol, &type) != VSI_OK || (type.kind & VSS_KIND_TYPE)))
        return VSI_BAD_ARGUMENT;
    if (!module) return VSI_BAD_ARGUMENT;
    return beginEnumeration(enumeration, [&] {
        const ScopeTable& scope =
            classSymbol ? module->at<ClassRecord>(classSymbol).members : module->scope(Scope::names);
        return TAG_VSSENUM{module->session, recordsWhere(*module, scope, isProcedure)};
    });
}

int VSIMODULEPROCENUMNEXT(VSSINSTANCE, VSSENUM enumeration, VSSPROCINFO* info) {
    return nextItem(enumeration, info, describeProcedure);
}

int VSIMODULEPROCENUMEND(VSSINSTANCE, VSSENUM enumeration) {
    return endEnumeration(enumeration);
}

int VSIMODULETYPEENUMBEGIN(VSSINSTANCE session, VSSMODULE handle, VSSENUM* enumeration) {
    Module* module = moduleOf(session, handle);
    if (!module) return VSI_BAD_ARGUMENT;
    return beginEnumeration(enumeration, [&] {
        return TAG_VSSENUM{module->session, recordsWhere(*module, module->scope(Scope::types), kindOfType)};
    });
}

int VSIMODULETYPEENUMNEXT(VSSINSTANCE, VSSENUM enumeration, VSSTYPEINFO* info) {
    return nextItem(enumeration, info, describeClass);
}

int VSIMODULETYPEENUMEND(VSSINSTANCE, VSSENUM enumeration) {
    return endEnumeration(enumeration);
}
