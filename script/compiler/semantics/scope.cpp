/*
 * Holds the scope rules and the storage allocation that the other semantic actions share. The
 * state of the context decides the outcome: currentScope, declaredPublic and SemAllocData look at
 * the current procedure and container to pick the table, the visibility and the storage area. A
 * variable gets its record from declareRecord before SemAllocData gives it space, because the
 * owner set there helps to choose the area. findName searches outward, from the procedure through
 * the class to the modules.
 */
#include "script/compiler/semantics/scope.h"

#include <algorithm>
#include <limits>

#include "script/compiler/codegen/generation.h"
#include "script/compiler/module/linker.h"
#include "script/compiler/scanner/characters.h"

namespace vss {
namespace {

constexpr size_t maxLocalsSize = std::numeric_limits<int16_t>::max();
constexpr size_t maxInstanceSize = std::numeric_limits<uint16_t>::max();

// Sizes up to 2 align to 2, larger ones to 4: offset 6 stays 6 for size 2 but becomes 8 for size 4
// or 8.
size_t aligned(size_t offset, size_t size) {
    const size_t alignment = size <= 2 ? 2 : 4;
    return (offset + alignment - 1) / alignment * alignment;
}

// The type detail holds the length. After an error 1 is used, so the type stays valid.
Type fixedStringType(CompileContext& c, const TreeNode& name, TreeNode& length) {
    const std::optional<int16_t> count = constantInteger(c, length);
    if (count && *count > 0) return {declared::fixedString, static_cast<uint16_t>(*count)};
    CompReportNameError(c, Message::illegalStringLength, name);
    return {declared::fixedString, 1};
}

Type typeOfClause(CompileContext& c, const TreeNode& name, const TreeNode& clause) {
    switch (clause.kind) {
    case NodeKind::VVVAny: return declared::any;
    case NodeKind::VVVCurrency: return declared::currency;
    case NodeKind::VVVDouble: return declared::doubleReal;
    case NodeKind::VVVFixedStr: return fixedStringType(c, name, clause[0]);
    case NodeKind::VVVInteger: return declared::integer;
    case NodeKind::VVVLong: return declared::longInteger;
    case NodeKind::VVVSingle: return declared::single;
    case NodeKind::VVVString: return declared::string;
    case NodeKind::CORTNAME: return clause.type;
    default: return declared::variant;
    }
}

// An undeclared variable in a STATIC procedure becomes static itself, so SemAllocData gives it
// module storage instead of a local slot.
uint8_t storageFlag(CompileContext& c) {
    return c.inProcedure() ? c.module.at(c.procedure.symbol).flags & symbolFlag::isStatic : 0;
}

}  // namespace

void SemNameText(CompileContext& c, TreeNode& identifier) {
    // A filled name marks the identifier as done. A second pass would look for a suffix on text
    // that has already lost it.
    if (!identifier.name.empty()) return;
    identifier.suffix = LexSuffixType(identifier.text.back());
    if (identifier.suffix) identifier.text.pop_back();
    identifier.name = canonicalName(identifier.text);
    if (identifier.text.size() > longestName) CompReportNameError(c, Message::nameTooLong, identifier);
}

ScopeTable& currentScope(CompileContext& c) {
    if (c.inProcedure()) return c.module.at<ProcedureRecord>(c.procedure.symbol).scope;
    return c.container ? c.module.at<ClassRecord>(c.container).members : c.module.scope(Scope::names);
}

void SemCheckName(CompileContext& c, const TreeNode& name, bool isType, bool isPublic) {
    const bool taken = c.module.SymLookup(name.name, isType ? c.module.scope(Scope::types) : currentScope(c));
    if (taken || c.procedure.namesUsedAsSubs.contains(name.name)) {
        return CompReportNameError(c, Message::previouslyDeclared, name);
    }
    c.settings.declarationSeen = true;
    // Only public names at module level are compared with those of other modules.
    if (!isPublic || !c.atModuleLevel()) return;
    const SymbolRef other = SymFind(name.name, lookup::everywhere | (isType ? lookup::types : 0), c.module);
    if (other && other.module != &c.module) CompReportNameError(c, Message::publicElsewhere, name);
}

void checkExposedType(CompileContext& c, const TreeNode& name, Type type, bool isPublic) {
    // This test must come first: for other types the detail is no symbol, but for instance the
    // length of a fixed string.
    if (!isPublic || !declared::namesSymbol(type.word)) return;
    if (c.module.at(type.detail).has(symbolFlag::isPublic | symbolFlag::imported)) return;
    if (!c.container) {
        CompReportNameError(c, Message::privateInstanceType, name);
    } else if (c.inClass() && c.module.at(c.container).has(symbolFlag::isPublic)) {
        CompReportNameError(c, Message::privateMemberType, name);
    }
}

// The modifier is optional, and an unwritten one leaves the choice to the module's option or to
// memberDefault. In a procedure both PUBLIC and PRIVATE are errors.
bool declaredPublic(CompileContext& c, const TreeNode& name, bool memberDefault) {
    switch (c.body()) {
    case Body::module: return c.modifiers.isPublic.value_or(c.settings.hasOption("PUBLIC"_token));
    case Body::classMembers: return c.modifiers.isPublic.value_or(memberDefault);
    case Body::typeMembers: return true;
    case Body::procedure: break;
    }
    if (c.modifiers.isPublic) CompReportNameError(c, Message::illegalScope, name);
    return false;
}

bool checkModuleLevel(CompileContext& c) {
    if (c.inProcedure()) CompReportError(c, Message::insideSubprogram);
    return !c.inProcedure();
}

SymbolOffset declareRecord(CompileContext& c, size_t size, std::string_view name, SymbolKind kind, uint8_t flags,
                           Type type, ScopeTable& scope) {
    const SymbolOffset symbol = c.module.AreaSymAlloc(size);
    c.module.SymEnter(symbol, c.module.names.NameIntern(name), kind, flags, scope);
    SymbolRecord& record = c.module.at(symbol);
    record.type = type.word;
    record.typeDetail = type.detail;
    // Owner 0 means module level; SemAllocData chooses module storage by it.
    record.owner = c.inProcedure() ? c.procedure.symbol : c.container;
    return symbol;
}

Type SemDeclType(CompileContext& c, const TreeNode& name, const TreeNode* clause) {
    if (!clause) {
        // Without a suffix the first letter picks the default type, A at index 0 and C at index 2.
        // The canonical name must therefore start with a capital letter.
        return name.suffix ? name.suffix : c.settings.defaultTypes[name.name.front() - 'A'].value_or(declared::variant);
    }
    if (name.suffix) {
        CompReportNameError(c, clause->kind == NodeKind::CORTNAME ? Message::illegalSuffix : Message::suffixAndType,
                            name);
    }
    return typeOfClause(c, name, *clause);
}

Type declaratorType(CompileContext& c, const TreeNode& declarator, const TreeNode* clause) {
    Type type = SemDeclType(c, declarator[0], clause);
    if (declarator.kind == NodeKind::ArrayDecl) type.word |= declared::arrayBit;
    if (declarator.kind == NodeKind::ListDecl) type.word |= declared::listBit;
    return type;
}

// The limit is tested before space is taken or an offset is narrowed to 16 bits. With localsSize 6
// and size 4 the offset is 8 and localsSize becomes 12.
void SemAllocData(CompileContext& c, VariableRecord& variable, size_t size) {
    if (!variable.owner || variable.has(symbolFlag::isStatic)) {
        if (aligned(c.module.dataSize, size) + size > largestArea) CompFatalError(c, Message::dataOver64K);
        variable.storage = Storage::module;
        variable.offset = c.module.AreaDataAlloc(size);
    } else if (c.inProcedure()) {
        const size_t offset = aligned(c.procedure.localsSize, size);
        if (offset + size > maxLocalsSize) CompFatalError(c, Message::dataOver32K);
        variable.storage = Storage::local;
        variable.offset = static_cast<uint16_t>(offset);
        c.procedure.localsSize = offset + size;
    } else {
        uint16_t& instanceSize = c.module.at<ClassRecord>(c.container).size;
        const size_t offset = aligned(instanceSize, size);
        if (offset + size > maxInstanceSize) CompFatalError(c, Message::dataOver64K);
        variable.storage = Storage::member;
        variable.offset = static_cast<uint16_t>(offset);
        instanceSize = static_cast<uint16_t>(offset + size);
    }
}

SymbolOffset declareImplicitly(CompileContext& c, const TreeNode& name, Type type) {
    c.settings.declarationSeen = true;
    const SymbolOffset symbol =
        declare<VariableRecord>(c, name.name, SymbolKind::variable, storageFlag(c), type, currentScope(c));
    // An array or list variable takes only a slot of fixed size, whatever its elements are.
    const size_t size = type.isContainer() ? containerSlotSize : c.module.elementSize(type.word, type.detail);
    SemAllocData(c, c.module.at<VariableRecord>(symbol), size);
    return symbol;
}

// The variable has no name and its table is dropped, so no lookup finds it and several can exist
// side by side.
SymbolOffset declareHidden(CompileContext& c, size_t size) {
    ScopeTable nowhere{};
    const SymbolOffset symbol = declare<VariableRecord>(c, {}, SymbolKind::variable, 0, declared::forState, nowhere);
    SemAllocData(c, c.module.at<VariableRecord>(symbol), size);
    return symbol;
}

SymbolOffset findName(CompileContext& c, std::string_view name, bool called) {
    if (c.inProcedure()) {
        // In FUNCTION F, F alone is the result variable, but F(1) must be a call, so the local is
        // skipped and the search goes on outward to the function.
        const bool recursion =
            called && c.procedure.keyword == "FUNCTION"_token && name == c.module.nameOf(c.procedure.symbol);
        if (const SymbolOffset local = c.module.SymLookup(name, currentScope(c)); local && !recursion) return local;
    }
    if (const SymbolOffset member = c.inClass() ? SymFindMember(c.container, name, c.module) : 0) return member;
    return SymImport(SymFind(name, lookup::everywhere, c.module), c.module);
}

// Searches from the parent on, so a member that the class itself declares is not found. Outside a
// class's member list the result is 0.
SymbolOffset findInherited(CompileContext& c, std::string_view name) {
    const SymbolOffset parent = c.body() == Body::classMembers ? c.module.at<ClassRecord>(c.container).parent : 0;
    return parent ? SymFindMember(parent, name, c.module) : 0;
}

bool isCallable(const SymbolRecord& record) {
    return record.kind == SymbolKind::function || record.kind == SymbolKind::sub ||
           record.kind == SymbolKind::external || record.kind == SymbolKind::hostMethod;
}

// Names are not compared, and lists of different length are unequal because std::equal gets both
// ends. The BYVAL bit in the type word counts: (BYVAL A AS INTEGER) differs from (A AS INTEGER).
bool sameParameters(Module& module, SymbolOffset first, SymbolOffset second) {
    const std::vector<SymbolOffset> ours = module.parametersOf(first);
    const std::vector<SymbolOffset> theirs = module.parametersOf(second);
    return std::equal(ours.begin(), ours.end(), theirs.begin(), theirs.end(), [&](SymbolOffset a, SymbolOffset b) {
        return module.at(a).type == module.at(b).type && module.at(a).typeDetail == module.at(b).typeDetail;
    });
}

}  // namespace vss
