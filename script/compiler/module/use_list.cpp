/*
 * Binds USE statements to modules and finds names across them. The USE entries lie in a module's
 * symbol area, while the pointers they are bound to, and the set of entries that count as direct
 * uses, are kept in its runtime. ModUseResolve asks the host for a module, checks the answer and
 * hands it to ModUseBind. SymFind then reaches the public names of used modules through those
 * entries. ModReleaseLinks takes the pointers to one module out again.
 */
#include <algorithm>

#include "script/compiler/module/linker.h"
#include "script/compiler/module/module.h"
#include "script/compiler/session/session.h"
#include "script/runtime/executor/module_runtime.h"

namespace vss {
namespace {

Module* findUsed(SymbolOffset entry, Module& module) {
    // The reference is to the map's slot, so a module found by name is remembered. A failed search
    // leaves null there and is repeated on the next call.
    Module*& bound = module.runtime().usedModules[entry];
    if (!bound) bound = module.session.ModFindByName(module.names.text(module.at<UseEntry>(entry).name));
    return bound;
}

/// The module, then whatever it reaches through USE.
std::vector<Module*> withUsedModules(Module& module) {
    // The list grows while it is walked, hence the index. If A uses B and C, and both use D, the
    // result is A, B, C, D. The search for a module already reached also ends cycles.
    std::vector<Module*> reached{&module};
    for (size_t next = 0; next < reached.size(); ++next)
        for (Module* used : modulesUsedBy(*reached[next]))
            if (std::find(reached.begin(), reached.end(), used) == reached.end()) reached.push_back(used);
    return reached;
}

SymbolRef findPublic(std::string_view name, Scope scope, const std::vector<Module*>& modules) {
    for (Module* module : modules) {
        const SymbolOffset symbol = module->SymLookup(name, module->scope(scope));
        // A record that is not public does not end the search, so a later module may still provide
        // the name.
        if (symbol && module->at(symbol).has(symbolFlag::isPublic)) return {module, symbol};
    }
    return {};
}

bool bringsDuplicateName(Module& used, Module& module) {
    const std::vector<Module*> seen = withUsedModules(module);
    for (Module* added : withUsedModules(used)) {
        // Modules that are already reachable are skipped, so a second USE of the same module
        // brings no clash with itself.
        if (std::find(seen.begin(), seen.end(), added) != seen.end()) continue;
        for (const Scope scope : {Scope::names, Scope::types})
            for (const SymbolOffset symbol : added->recordsOf(added->scope(scope)))
                if (added->at(symbol).has(symbolFlag::isPublic) && findPublic(added->nameOf(symbol), scope, seen))
                    return true;
    }
    return false;
}

}  // namespace

std::vector<Module*> modulesUsedBy(Module& module) {
    std::vector<Module*> used;
    // Entries made just to give imported names their origin are not in directUses and are passed
    // over. The list runs newest first, and inserting at the front restores the order in which the
    // entries were added.
    for (const SymbolOffset entry : module.entries<UseEntry>(module.useList))
        if (Module* found = module.runtime().directUses.contains(entry) ? findUsed(entry, module) : nullptr)
            used.insert(used.begin(), found);
    return used;
}

SymbolRef SymFind(std::string_view name, unsigned flags, Module& module) {
    const Scope scope = flags & lookup::types ? Scope::types : Scope::names;
    // The module's own record wins, public or not. Used modules come next and global modules last.
    if (const SymbolOffset own = module.SymLookup(name, module.scope(scope))) return {&module, own};
    if (flags & lookup::usedModules)
        if (const SymbolRef found = findPublic(name, scope, withUsedModules(module))) return found;
    return flags & lookup::globalModules ? findPublic(name, scope, module.session.globalModules) : SymbolRef{};
}

SymbolOffset useEntryFor(Module& provider, Module& module) {
    const NameOffset name = module.names.NameIntern(provider.name());
    auto& bound = module.runtime().usedModules;
    for (const SymbolOffset entry : module.entries<UseEntry>(module.useList)) {
        // An unbound entry of the same name is taken over. One bound to another module of that
        // name is left alone, and the provider gets an entry of its own.
        if (!bound[entry] && module.at<UseEntry>(entry).name == name) bound[entry] = &provider;
        if (bound[entry] == &provider) return entry;
    }
    const SymbolOffset added = module.allocate<UseEntry>();
    // The new entry goes to the front, so offsets fall along the list. Module::entries relies on
    // that order and raises an error where it is broken.
    module.at<UseEntry>(added) = {module.useList, name};
    bound[added] = &provider;
    return module.useList = added;
}

void ModUseBind(Module& module, Module& used) {
    module.runtime().directUses.insert(useEntryFor(used, module));
}

void ModUseResolve(Module& module, std::string_view name) {
    Session& session = module.session;
    const Value text(session.newString(name));
    VSSUSE reply{nullptr, true};
    const int answer = session.SesCallClient(VSS_REQUEST_USE, const_cast<char*>(text->string.c_str()), &reply);
    // The host's pointer is compared with the known modules before anything reads through it.
    if (answer != 0 || !session.ModIsKnown(reply.module)) raise(Error::cannotFindModule, text->text());

    auto& used = static_cast<Module&>(*reply.module);
    // If A uses B, and compiling B leads to a USE of A, then A is still compiling and is refused
    // here.
    if (used.compiling || &used == &module) raise(Error::circularUse, text->text());
    // This must precede the binding. Once bound, the module would count as already reachable, and
    // its names would no longer be compared.
    if (reply.checkNames && bringsDuplicateName(used, module)) raise(Error::duplicatePublicName, text->text());
    ModUseBind(module, used);
}

Module& ModUseFind(SymbolOffset entry, Module& module) {
    Module* used = findUsed(entry, module);
    if (!used) raise(Error::cannotFindModule, module.names.text(module.at<UseEntry>(entry).name));
    return *used;
}

void ModReleaseLinks(Module& module) {
    ++module.session.linkEpoch;
    for (const auto& user : module.session.allModules) {
        // The entries in the symbol areas stay, so findUsed can later bind them by name again.
        std::erase_if(user->runtime().usedModules, [&](const auto& use) { return use.second == &module; });
        std::erase_if(user->runtime().bindings, [&](const auto& link) { return link.second.module == &module; });
    }
}

}  // namespace vss
