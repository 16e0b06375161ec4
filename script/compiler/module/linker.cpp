/*
 * Finds the record that an imported copy stands for and checks that the two still agree.
 * SymResolveExternal first consults the module's bindings; failing that, findProvided searches the
 * provider's module level or, for a member, the resolved class. Both records are then written out
 * as text by signatureOf, and a binding is stored only if the texts are equal. The class helpers
 * share lineageOf, which walks from a class to its parents.
 */
#include "script/compiler/module/linker.h"

#include "script/compiler/module/module.h"
#include "script/compiler/session/session.h"
#include "script/runtime/executor/module_runtime.h"

namespace vss {
namespace {

/// The class, then its parents.
std::vector<SymbolOffset> lineageOf(SymbolOffset classSymbol, Module& module) {
    std::vector<SymbolOffset> lineage;
    for (; classSymbol; classSymbol = module.at<ClassRecord>(classSymbol).parent) {
        // Parents that form a loop would never end. The list can reach deepestNesting + 1 classes
        // before this raises.
        if (lineage.size() > deepestNesting) raise(Error::invalidModuleFile);
        lineage.push_back(classSymbol);
    }
    return lineage;
}

/// Equal types are one object of the session, so the id says it all.
std::string describeValue(SymbolOffset symbol, Module& module) {
    // Writes the type word and the id of the session's type. The result of a SUB is just " 10" and
    // an ANY parameter " 8", as neither is looked up as a DataType.
    const SymbolRecord& record = module.at(symbol);
    std::string text = ' ' + std::to_string(record.type);
    if (declared::base(record.type) == declared::noValue || declared::base(record.type) == declared::any) return text;
    ModuleRuntime& runtime = module.runtime();
    const DataType& type = record.kind == SymbolKind::variable ? runtime.typeOfVariable(symbol)
                                                               : runtime.typeOf(record.type, record.typeDetail);
    return text + ':' + std::to_string(type.id);
}

std::string describeCallable(SymbolOffset symbol, Module& module) {
    // A missing half of a property. A SUB without parameters gives " 10()", so the two cannot be
    // confused.
    if (!symbol) return "()";
    std::string text = describeValue(symbol, module) + '(';
    for (const SymbolOffset parameter : module.parametersOf(symbol)) text += describeValue(parameter, module);
    return text + ')';
}

std::string describeMember(SymbolOffset symbol, Module& module) {
    const SymbolKind kind = module.at(symbol).kind;
    // The leading kind number keeps records of different kinds apart even if their types agree.
    std::string text = std::to_string(int(kind));
    switch (kind) {
    case SymbolKind::variable:
    case SymbolKind::hostProperty: return text + describeValue(symbol, module);
    case SymbolKind::function:
    case SymbolKind::sub:
    case SymbolKind::external:
    case SymbolKind::hostMethod: return text + describeCallable(symbol, module);
    case SymbolKind::property: {
        const auto& property = module.at<PropertyRecord>(symbol);
        return text + describeCallable(property.getter, module) + describeCallable(property.setter, module);
    }
    // Constants, events and classes are described by their kind alone, so a changed constant value
    // is no mismatch.
    default: return text;
    }
}

/// A record that stands for a half of a property is found by the property's name.
SymbolOffset matchingHalf(SymbolOffset found, Module& module, SymbolKind wanted) {
    // Looking for a SUB and finding a property gives its setter, or 0 if it has none. A search for
    // the property itself gets the property.
    if (!found || module.at(found).kind != SymbolKind::property) return found;
    const auto& property = module.at<PropertyRecord>(found);
    if (wanted == SymbolKind::function) return property.getter;
    return wanted == SymbolKind::sub ? property.setter : found;
}

SymbolRef findAtModuleLevel(SymbolOffset symbol, Module& module) {
    const SymbolRecord& record = module.at(symbol);
    const bool isType = isClassKind(record.kind);
    // An origin names a single provider through its USE entry. Without one the global modules are
    // tried in order, and those that are no registry are skipped below.
    const std::vector<Module*> providers =
        record.origin ? std::vector{&ModUseFind(record.origin, module)} : module.session.globalModules;
    for (Module* provider : providers) {
        if (!record.origin && !provider->isRegistry) continue;
        // Only the provider's own types and names are searched, not what it has imported itself.
        const SymbolOffset found =
            provider->SymLookup(module.nameOf(symbol), provider->scope(isType ? Scope::types : Scope::names));
        // The private types of a provider come along with the members that have them.
        if (found && (isType || provider->at(found).has(symbolFlag::isPublic)))
            return {provider, matchingHalf(found, *provider, record.kind)};
    }
    return {};
}

SymbolRef findProvided(SymbolOffset symbol, Module& module) {
    const SymbolOffset owner = module.at(symbol).owner;
    if (!owner) return findAtModuleLevel(symbol, module);
    // Members lie one level deep, directly in a module-level class. This also keeps the call below
    // from recursing further than once.
    if (module.at(owner).owner) raise(Error::invalidModuleFile);
    const SymbolRef container = SymResolveExternal(owner, module);
    // A constructor need not be in the member list, so it is taken from the class record instead
    // of being searched by name.
    if (module.at<ClassRecord>(owner).constructor == symbol)
        return {container.module, container.module->at<ClassRecord>(container.symbol).constructor};
    return {container.module, counterpartIn(container, {&module, symbol})};
}

}  // namespace

SymbolOffset SymFindMember(SymbolOffset classSymbol, std::string_view name, Module& module) {
    // The class itself comes first, so its member hides one of the same name in a parent.
    for (const SymbolOffset level : lineageOf(classSymbol, module))
        if (const SymbolOffset member = module.SymLookup(name, module.at<ClassRecord>(level).members)) return member;
    return 0;
}

// A class counts as derived from itself.
bool derivesFrom(SymbolOffset classSymbol, SymbolOffset ancestor, Module& module) {
    for (const SymbolOffset level : lineageOf(classSymbol, module))
        if (level == ancestor) return true;
    return false;
}

// Searches by text, since name offsets differ between modules, and only in the class itself, not
// in its parents.
SymbolOffset counterpartIn(SymbolRef classRecord, SymbolRef member) {
    Module& module = *classRecord.module;
    const SymbolOffset found =
        module.SymLookup(member.module->nameOf(member.symbol), module.at<ClassRecord>(classRecord.symbol).members);
    return matchingHalf(found, module, member.module->at(member.symbol).kind);
}

std::string signatureOf(SymbolOffset symbol, Module& module) {
    const SymbolKind kind = module.at(symbol).kind;
    std::string text = describeMember(symbol, module);
    // Only a TYPE and a script class are spelled out with their members. A host class is compared
    // by kind alone.
    if (kind != SymbolKind::type && kind != SymbolKind::scriptClass) return text;
    // Members are listed in order, with those of the parents after the class's own, so a member
    // that is added, renamed or moved changes the text.
    for (const SymbolOffset level : lineageOf(symbol, module))
        for (const SymbolOffset member : module.recordsOf(module.at<ClassRecord>(level).members))
            text += ';' + std::string(module.nameOf(member)) + ' ' + describeMember(member, module);
    return text;
}

SymbolRef SymResolveExternal(SymbolOffset symbol, Module& module) {
    if (!module.at(symbol).has(symbolFlag::imported)) return {&module, symbol};
    // Resolving a member may bind its class in this same table, so the entry is stored by symbol
    // at the end and the iterator from the lookup is not reused.
    auto& bindings = module.runtime().bindings;
    if (const auto bound = bindings.find(symbol); bound != bindings.end()) return bound->second;

    const SymbolRef found = findProvided(symbol, module);
    // What the provider offers must be its own record; a copy there does not count as a
    // declaration.
    if (!found || found.module->at(found.symbol).has(symbolFlag::imported))
        raise(Error::cannotFindExternal, module.nameOf(symbol));
    if (signatureOf(symbol, module) != signatureOf(found.symbol, *found.module))
        raise(Error::externalMismatch, module.nameOf(symbol));
    // Reached only after both checks, so a failed lookup leaves no binding and is tried again on
    // the next use.
    return bindings[symbol] = found;
}

}  // namespace vss
