/*
 * Resolves names and member accesses to symbols, builds their reference nodes and checks that they
 * are used as their symbols allow. For a member access, SemMember or SemParentMember first stores
 * the owner's class in c.memberOwner, which LexIsSubName reads to tell whether a member word names
 * a SUB. SemRef then creates the node and SemRefUse tests it against its use. A reference that
 * could not be resolved has symbol or type detail 0, and later steps pass over it so that one
 * mistake gives one message.
 */
#include <algorithm>

#include "script/compiler/scanner/characters.h"
#include "script/compiler/semantics/actions.h"
#include "script/compiler/semantics/scope.h"
#include "script/compiler/session/session.h"

namespace vss {
namespace {

bool isSub(const SymbolRecord& record) {
    return isCallable(record) && Type(record).isNoValue();
}

SymbolOffset defaultClass(CompileContext& c) {
    return SymImport(c.module.session.defaultClass, c.module);
}

SymbolOffset defaultClassMember(CompileContext& c, std::string_view name) {
    const SymbolOffset owner = defaultClass(c);
    return owner ? SymFindMember(owner, name, c.module) : 0;
}

SymbolOffset findMember(CompileContext& c, const TreeNode& owner, const TreeNode& name) {
    // The owner's own error has been reported.
    if (!owner.type.detail) return 0;
    const SymbolOffset symbol = SymFindMember(owner.type.detail, name.name, c.module);
    if (!symbol) CompFatalError(c, Message::notAMember, name.name);
    if (owner.type.word != declared::scriptObject) return symbol;

    const SymbolRecord& member = c.module.at(symbol);
    // A private member may be used only where the class being compiled derives from the member's
    // owner. Constructors and destructors are refused whatever their visibility.
    if (name.name == constructorName || name.name == destructorName) {
        CompReportNameError(c, Message::illegalCall, name);
    } else if (!member.has(symbolFlag::isPublic) &&
               !(c.inClass() && derivesFrom(c.container, member.owner, c.module))) {
        CompReportNameError(c, Message::notPublicMember, name);
    } else if (owner.kind == NodeKind::CORTNAME && member.kind == SymbolKind::variable) {
        CompReportNameError(c, Message::memberNotSubprogram, name);
    }
    return symbol;
}

/// Resolves a name that stands alone. It may turn out to be a member of the host's default object.
SymbolOffset SemName(CompileContext& c, TreeNode*& owner, const TreeNode& name, bool called) {
    // Script names win over members of the default object, so a script can declare a name that the
    // host also has.
    if (const SymbolOffset symbol = findName(c, name.name, called)) return symbol;
    if (const SymbolOffset member = defaultClassMember(c, name.name)) {
        // The parameter refers to SemRef's own variable, so the bare name becomes a DOTREF on an
        // implied host object.
        owner = SemHostObject(c);
        return member;
    }
    // The variable is declared even after the error, so later uses of the name resolve to it and
    // are not reported again.
    if (c.settings.hasOption("DECLARE"_token)) CompReportNameError(c, Message::notDeclared, name);
    c.settings.implicitDeclarationSeen = true;
    return declareImplicitly(c, name, SemDeclType(c, name, nullptr));
}

// An alias is accepted only while its symbol is listed in loopVariables. For other names a suffix
// must agree with the declared type: X% is reported if X was declared AS LONG.
void checkSpelling(CompileContext& c, const TreeNode& reference, const SymbolRecord& record) {
    if (record.kind == SymbolKind::alias) {
        if (std::count(c.loopVariables.begin(), c.loopVariables.end(), reference.symbol) == 0) {
            CompReportNameError(c, Message::aliasOutsideLoop, reference);
        }
        if (reference.suffix) CompReportNameError(c, Message::suffixOnAlias, reference);
    } else if (reference.suffix && reference.suffix != declared::base(record.type)) {
        CompReportNameError(c, isSub(record) ? Message::illegalSuffix : Message::suffixMismatch, reference);
    }
}

/// Gives the reference the type of what its subscripts select.
void applySubscripts(CompileContext& c, TreeNode& reference, const SymbolRecord& record) {
    reference.type = Type(record);
    // For something callable the parentheses hold arguments, not subscripts, and the type stays
    // that of its result.
    if (!reference.optional(1) || isCallable(record)) return;

    // Empty parentheses select nothing: A() keeps the type of the whole container, while A(1) gets
    // the element type. On a scalar both are errors.
    const size_t count = reference.subscripts().size();
    if (!reference.type.isContainer()) {
        CompReportNameError(c, count == 0 ? Message::illegalEmptyParentheses : Message::illegalParentheses, reference);
    } else if (count > 0) {
        if (reference.type.isArray()) checkDimensions(c, reference, count);
        if (reference.type.isList() && count != 1) CompReportNameError(c, Message::listSubscriptCount, reference);
        reference.type = reference.type.element();
    }
}

// A use as call accepts any callable, a use as statement only one without a result. Within a
// function its bare name passes as a target because findName gives the result variable instead of
// the function.
std::optional<Message> misuseOf(const TreeNode& reference, const SymbolRecord& record, Use use) {
    switch (use) {
    case Use::value:
        if (isSub(record)) return Message::illegalReference;
        if (record.kind == SymbolKind::function && !reference.optional(1)) return Message::functionNeedsParentheses;
        break;
    case Use::target:
        if (isCallable(record) || record.kind == SymbolKind::constant) return Message::variableRequired;
        break;
    case Use::statement:
        if (!isSub(record)) return Message::notASub;
        break;
    case Use::call:
        if (!isCallable(record)) return Message::notASub;
        break;
    }
    return {};
}

void checkUse(CompileContext& c, const TreeNode& reference, Use use) {
    std::optional<Message> misuse;
    if (reference.isNamedReference()) {
        if (reference.symbol) misuse = misuseOf(reference, c.module.at(reference.symbol), use);
    } else if (use == Use::target) {
        misuse = reference.kind == NodeKind::MEREF ? Message::variableRequired : Message::namedHostObject;
    } else if (use != Use::value) {
        misuse = Message::notASub;
    }
    if (misuse) CompReportNameError(c, *misuse, reference);
}

uint16_t hostMemberId(Module& module, SymbolOffset member) {
    if (module.at(member).kind == SymbolKind::hostProperty) return module.at<HostPropertyRecord>(member).id;
    return module.at(member).kind == SymbolKind::hostMethod ? module.at<ExternalRecord>(member).idLow : 0;
}

}  // namespace

// Follows the lookup order of SemName but declares nothing and reports nothing. The word must not
// be empty, as its last character is read.
bool LexIsSubName(CompileContext& c, std::string_view word, bool member) {
    if (isSuffix(word.back())) word.remove_suffix(1);
    if (word.size() > longestName || (member && !c.memberOwner)) return false;

    const std::string name = canonicalName(word);
    SymbolOffset symbol = member ? SymFindMember(c.memberOwner, name, c.module) : findName(c, name);
    if (!symbol && !member) symbol = defaultClassMember(c, name);
    if (!symbol || !isSub(c.module.at(symbol))) return false;
    if (!member && c.inProcedure() && (c.module.options & moduleOption::crossReference)) {
        // Once noted here, the name can no longer be declared in this procedure: SemCheckName
        // treats it as taken, since an earlier line already used it as a SUB.
        c.procedure.namesUsedAsSubs.insert(name);
    }
    return true;
}

TreeNode* SemRef(CompileContext& c, TreeNode* owner, TreeNode* identifier, TreeNode* subscripts) {
    SemNameText(c, *identifier);
    const SymbolOffset symbol = owner ? findMember(c, *owner, *identifier) : SemName(c, owner, *identifier, subscripts);
    // Must follow the lookup, which may have replaced a null owner with the host object.
    const NodeKind kind = !owner                              ? NodeKind::REF
                          : owner->kind == NodeKind::CORTNAME ? NodeKind::DotDotRef
                                                              : NodeKind::DOTREF;

    TreeNode* reference = c.tree.node(kind, {owner, subscripts});
    reference->name = identifier->name;
    reference->suffix = identifier->suffix;
    reference->symbol = symbol;
    if (symbol) {
        checkSpelling(c, *reference, c.module.at(symbol));
        applySubscripts(c, *reference, c.module.at(symbol));
    }
    return reference;
}

// The first subscripted use fixes the number of dimensions of an array that has none yet: after
// A(1, 2) the count is 2 and A(3) is reported. More than mostDimensions is refused before the
// count is narrowed to eight bits.
void checkDimensions(CompileContext& c, const TreeNode& array, size_t count) {
    if (count > mostDimensions) return CompReportNameError(c, Message::tooManyDimensions, array);
    uint8_t& dimensions = c.module.at<VariableRecord>(array.symbol).dimensions;
    if (dimensions == 0) dimensions = static_cast<uint8_t>(count);
    if (dimensions != count) CompReportNameError(c, Message::subscriptCount, array);
}

TreeNode* SemRefUse(CompileContext& c, TreeNode* reference, Use use) {
    checkUse(c, *reference, use);
    reportHostReference(c, *reference, VSS_REFERENCE_MEMBER | (use == Use::target ? VSS_REFERENCE_TARGET : 0));
    return reference;
}

// Tells the host which of its members a script variable leads to. Only references in a procedure,
// with cross-referencing on and a host object variable at their start, are passed on.
void reportHostReference(CompileContext& c, const TreeNode& reference, uint16_t flags, uint16_t memberId) {
    if (!c.inProcedure() || !(c.module.options & moduleOption::crossReference)) return;
    const TreeNode* first = &reference;
    // Walks from the outermost member to the variable, so the id that remains is of the member
    // next to the variable: for V.A.B that of A. Event references keep the id they were given.
    for (; first->kind == NodeKind::DOTREF; first = first->optional(0)) {
        if (first->symbol && !(flags & VSS_REFERENCE_EVENT)) memberId = hostMemberId(c.module, first->symbol);
    }
    if (first->kind != NodeKind::REF || !first->type.isHostObject() || !first->type.detail) return;
    if (c.module.at(first->symbol).kind != SymbolKind::variable) return;

    // The record holds bare pointers, so this string must live until the call below returns.
    const std::string procedure(c.module.nameOf(c.procedure.symbol));
    VSSREFERENCE record{flags, procedure.c_str(), first->name.c_str(),
                        c.module.at<ClassRecord>(first->type.detail).classId, memberId};
    c.module.session.SesCallClient(VSS_REQUEST_REFERENCE, nullptr, &record);
}

TreeNode* SemTargetWhole(CompileContext& c, TreeNode* target) {
    if (target->type.isContainer()) CompReportNameError(c, Message::wholeContainer, *target);
    return target;
}

TreeNode* SemSubName(CompileContext& c, TreeNode* owner, TreeNode* identifier, TreeNode* arguments) {
    return c.tree.node(NodeKind::SUBCALL, {SemRefUse(c, SemRef(c, owner, identifier, arguments), Use::statement)});
}

// Stores the owner for the member name that follows. An object whose error has been reported gives
// owner 0, for which findMember returns 0 without another message.
TreeNode* SemMember(CompileContext& c, TreeNode* object) {
    checkUse(c, *object, Use::value);
    if (object->type.isContainer()) CompFatalError(c, Message::wholeContainer, object->name);
    const bool known = declared::namesSymbol(object->type.word) && object->type.detail;
    const bool alreadyReported = object->kind == NodeKind::MEREF || (object->isNamedReference() && !object->symbol);
    if (!known && !alreadyReported) CompFatalError(c, Message::notAnInstance, object->name);
    c.memberOwner = object->type.detail;
    return object;
}

TreeNode* SemParentMember(CompileContext& c, TreeNode* className) {
    if (!c.inClass()) {
        CompReportError(c, Message::parentOutsideClass);
    } else if (className->symbol && !derivesFrom(c.container, className->symbol, c.module)) {
        CompReportNameError(c, Message::notAParent, *className);
    }
    c.memberOwner = className->symbol;
    return className;
}

TreeNode* SemMe(CompileContext& c) {
    TreeNode* me = c.tree.node(NodeKind::MEREF);
    me->name = "ME";
    if (c.inClass()) {
        me->type = {declared::scriptObject, c.container};
    } else {
        // The type is left unset here. SemMember lets such a node through without a second
        // message.
        CompReportError(c, Message::meOutsideClass);
    }
    return me;
}

TreeNode* SemHostObject(CompileContext& c) {
    TreeNode* object = c.tree.node(NodeKind::PRODUCTREF);
    object->name = ".";
    object->type = {declared::hostObject, defaultClass(c)};
    return object;
}

TreeNode* SemHostName(CompileContext& c, const TreeNode& name) {
    TreeNode* object = SemHostObject(c);
    object->name = name.text;
    object->text = Scanner::unquote(name.text);
    return object;
}

}  // namespace vss
