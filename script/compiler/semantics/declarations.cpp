/*
 * Turns parsed declarations into symbol records of the module: variables, constants, record types
 * and classes. A type or class opens a container in the compile context, the declarations that
 * follow are checked as its members, and the end action closes it again. A variable passes through
 * name check, type, member check and declaration before it gets storage. Most errors are reported
 * and then patched with a usable value, so that the rest of the source can still be checked.
 */
#include <cstring>
#include <limits>

#include "script/compiler/codegen/generation.h"
#include "script/compiler/module/linker.h"
#include "script/compiler/semantics/actions.h"
#include "script/compiler/semantics/scope.h"

namespace vss {
namespace {

// The limit is on the whole array, not on one dimension. With elements of 8 bytes, 8191 of them
// take 65528 and fit, while 8192 take 65536 and are refused.
constexpr size_t maxArraySize = std::numeric_limits<uint16_t>::max();

uint8_t publicFlag(bool isPublic) {
    return isPublic ? symbolFlag::isPublic : 0;
}

/// Gives the array its bounds, and answers with its size.
size_t SemArrayBounds(CompileContext& c, const TreeNode& name, const TreeNode& ranges, VariableRecord& array) {
    const size_t elementSize = c.module.elementSize(array.type, array.typeDetail);
    // A refused array counts as a single element, so SemVariable still has a size to allocate.
    const auto refuse = [&](Message message) {
        CompReportNameError(c, message, name);
        return elementSize;
    };
    // Tested before anything is stored, since the count is narrowed to 8 bits and indexes the
    // dimensions of the bounds record.
    if (ranges.children.size() > mostDimensions) return refuse(Message::tooManyDimensions);

    array.bounds = c.module.allocate<ArrayBounds>();
    array.dimensions = static_cast<uint8_t>(ranges.children.size());
    size_t size = elementSize;
    for (size_t i = 0; i < ranges.children.size(); ++i) {
        const TreeNode& range = ranges[i];
        // A range without a lower bound starts at the current OPTION BASE.
        const std::optional<int16_t> lower = range.optional(0) ? constantInteger(c, range[0]) : c.settings.arrayBase;
        const std::optional<int16_t> upper = constantInteger(c, range[1]);
        // Equal bounds are allowed: 5 TO 5 has one element.
        if (!lower || !upper || *upper < *lower) return refuse(Message::illegalBound);
        const size_t extent = *upper - *lower + 1;
        // With elements of 2 bytes, the ranges 1 TO 3 and 0 TO 4 give 2 * 3 * 5 = 30. The test in
        // each round also comes before the extent is narrowed: -32768 TO 32767 has 65536 elements,
        // which 16 bits cannot hold.
        size *= extent;
        if (size > maxArraySize) return refuse(Message::arrayTooLarge);
        c.module.at<ArrayBounds>(array.bounds).dimensions[i] = {*lower, static_cast<uint16_t>(extent)};
    }
    return size;
}

// Applies the rules that hold only inside a class or a record type; elsewhere it does nothing. The
// name must not be declared yet, as the search covers what the class inherits.
void checkMember(CompileContext& c, const TreeNode& name, Type type, bool hasBounds) {
    if (c.body() == Body::classMembers) {
        if (name.name == constructorName || name.name == destructorName) {
            CompReportError(c, Message::illegalNewOrDelete);
        } else if (findInherited(c, name.name)) {
            CompReportNameError(c, Message::memberInParent, name);
        }
    } else if (c.body() == Body::typeMembers) {
        // Looks at the element type, so an array of objects is refused like a single object.
        // Containers are allowed only with fixed bounds.
        if (type.element().isObject() || (type.isContainer() && !hasBounds)) {
            CompReportNameError(c, Message::illegalInType, name);
        } else if (type.element() == Type(declared::record, c.container)) {
            // A record that held itself, directly or as an array element, would have no finite
            // size.
            CompFatalError(c, Message::typeContainsItself, name.name);
        }
    }
}

// Inside a procedure a variable is static through its own modifier or through that of the
// procedure. Elsewhere the modifier is reported and ignored.
bool declaredStatic(CompileContext& c, const TreeNode& name) {
    if (c.inProcedure()) return c.modifiers.isStatic || c.module.at(c.procedure.symbol).has(symbolFlag::isStatic);
    if (c.modifiers.isStatic) CompReportNameError(c, Message::illegalStatic, name);
    return false;
}

void beginContainer(CompileContext& c, const TreeNode& name, SymbolKind kind, uint16_t instanceType) {
    // Its members would be taken for the procedure's own declarations.
    if (c.inProcedure()) CompFatalError(c, Message::insideSubprogram);
    // Must be read before SemDeclEnd below clears the modifiers.
    const bool isPublic = declaredPublic(c, name);
    SemCheckName(c, name, true, isPublic);
    if (name.name == "OBJECT") CompReportNameError(c, Message::illegalTypeName, name);
    if (name.suffix) CompReportNameError(c, Message::illegalSuffix, name);
    c.container =
        declare<ClassRecord>(c, name.name, kind, publicFlag(isPublic), instanceType, c.module.scope(Scope::types));
    // The record names itself as its type detail, the same reference by which checkMember
    // recognises a type that contains itself.
    c.module.at(c.container).typeDetail = c.container;
    // Without this, a PUBLIC before the type or class would carry over to its first member.
    SemDeclEnd(c);
}

void SemScopeEnd(CompileContext& c) {
    c.container = 0;
    c.constructedWithoutArguments = false;
}

}  // namespace

TreeNode* SemDeclName(CompileContext& c, TreeNode* identifier) {
    identifier->kind = NodeKind::IDDCL;
    SemNameText(c, *identifier);
    return identifier;
}

TreeNode* SemTypeName(CompileContext& c, TreeNode* identifier) {
    TreeNode& name = *identifier;
    name.kind = NodeKind::CORTNAME;
    SemNameText(c, name);
    if (name.suffix) CompReportNameError(c, Message::illegalSuffix, name);

    name.symbol = SymImport(SymFind(name.name, lookup::types | lookup::everywhere, c.module), c.module);
    // An unknown name keeps a zero symbol, which SemClassBegin tests before it uses a parent.
    if (!name.symbol) {
        CompReportNameError(c, Message::unknownTypeName, name);
        return identifier;
    }
    const SymbolKind kind = c.module.at(name.symbol).kind;
    name.type = {kind == SymbolKind::type        ? declared::record
                 : kind == SymbolKind::hostClass ? declared::hostObject
                                                 : declared::scriptObject,
                 name.symbol};
    return identifier;
}

// The order matters: the type must be known for the checks, and the symbol must exist before it
// can take bounds and storage.
void SemVariable(CompileContext& c, const TreeNode& declarator, const TreeNode* clause) {
    TreeNode& name = declarator[0];
    const TreeNode* bounds = declarator.kind == NodeKind::ArrayDecl ? declarator.optional(1) : nullptr;
    const bool isPublic = declaredPublic(c, name);
    SemCheckName(c, name, false, isPublic);
    const uint8_t flags = publicFlag(isPublic) | (declaredStatic(c, name) ? symbolFlag::isStatic : 0);

    Type type = declaratorType(c, declarator, clause);
    if (type.element().isAny()) {
        CompReportNameError(c, Message::illegalAny, name);
        // Clears only the base type, so the other bits of the type word survive the error.
        type.word &= ~declared::baseMask;
    }
    checkExposedType(c, name, type, isPublic);
    checkMember(c, name, type, bounds);
    // Set for arrays without bounds too. From here on OPTION BASE is refused, because this array
    // may already depend on the base.
    if (type.isArray()) c.settings.arraySeen = true;

    name.symbol = declare<VariableRecord>(c, name.name, SymbolKind::variable, flags, type, currentScope(c));
    auto& variable = c.module.at<VariableRecord>(name.symbol);
    // Fixed bounds reserve the whole contents, a container without bounds only its slot, and a
    // plain variable one element.
    const size_t size = bounds               ? SemArrayBounds(c, name, *bounds, variable)
                        : type.isContainer() ? containerSlotSize
                                             : c.module.elementSize(type.word, type.detail);
    SemAllocData(c, variable, size);
}

TreeNode* SemNewVariable(CompileContext& c, const TreeNode& declarator, TreeNode* className, TreeNode* arguments) {
    // Comes first, because the reference built next has to find the new variable by name. The
    // class name serves both as the type clause and as the class to construct.
    SemVariable(c, declarator, className);
    TreeNode* target = SemTargetWhole(c, SemRefUse(c, SemRef(c, nullptr, &declarator[0], nullptr), Use::target));
    return SemConstructor(c, c.tree.node(NodeKind::CONSTRUCTOR, {target, className, arguments}));
}

TreeNode* SemDimList(CompileContext& c, TreeNode* constructions) {
    return constructions->children.empty() ? nullptr : SemLine(c, constructions);
}

void SemConst(CompileContext& c, const TreeNode& name, TreeNode& value) {
    const bool isPublic = declaredPublic(c, name);
    SemCheckName(c, name, false, isPublic);
    // A suffix asks for its type; without one the value decides.
    std::optional<Constant> constant = SemEvalConst(c, value, name.suffix ? name.suffix : declared::any);
    if (!constant) {
        CompReportNameError(c, Message::illegalConstant, name);
        // The name is declared even after an error, as integer 0, so that later uses still find
        // it.
        constant = Constant{Cell::ofInteger(0)};
    }

    const Type type = Type::ofCell(constant->number.type());
    auto& record = c.module.at<ConstantRecord>(
        declare<ConstantRecord>(c, name.name, SymbolKind::constant, publicFlag(isPublic), type, currentScope(c)));
    if (type.isString()) {
        record.text = c.module.names.NameIntern(constant->text);
    } else {
        record.cell = storedForm(constant->number);
    }
}

void SemTypeBegin(CompileContext& c, const TreeNode& name) {
    beginContainer(c, name, SymbolKind::type, declared::record);
}

void SemTypeEnd(CompileContext& c) {
    // Has to come before SemScopeEnd, which forgets the container.
    if (c.module.at<ClassRecord>(c.container).members.count == 0) CompReportError(c, Message::emptyType);
    SemScopeEnd(c);
}

void SemClassBegin(CompileContext& c, const TreeNode& name, const TreeNode* parent) {
    beginContainer(c, name, SymbolKind::scriptClass, declared::scriptObject);
    // The class goes on without a parent when none is given or its name was not resolved.
    if (!parent || !parent->symbol) return;

    auto& record = c.module.at<ClassRecord>(c.container);
    const auto& parentRecord = c.module.at<ClassRecord>(parent->symbol);
    if (parentRecord.kind != SymbolKind::scriptClass) return CompReportNameError(c, Message::cannotSubclass, *parent);
    if (record.has(symbolFlag::isPublic) && !parentRecord.has(symbolFlag::isPublic | symbolFlag::imported)) {
        CompReportNameError(c, Message::privateParent, name);
    }
    record.parent = parent->symbol;
    // Starts at the size of the parent, which leaves room for what is inherited.
    record.size = parentRecord.size;
}

void SemClassEnd(CompileContext& c) {
    // Runs while the container is still set, as the context is its only argument.
    SemClassFinish(c);
    SemScopeEnd(c);
}

}  // namespace vss
