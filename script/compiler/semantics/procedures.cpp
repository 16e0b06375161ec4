/*
 * Turns the headers of subs, functions, properties and external declarations into symbol records
 * and closes their bodies. SemProcHeader and SemProperty check a header, declare its symbols and
 * end in beginBody, which makes the procedure current; the statements then compile against
 * c.procedure until SemProcEnd generates code and clears it. A header must be declared while no
 * procedure is current, because currentScope picks the enclosing table from that same state.
 * SemForward leaves a flagged record that a later header of the same name completes.
 * SemClassFinish gives a class the constructor and destructor that it lacks.
 */
#include <utility>
#include <vector>

#include "script/compiler/codegen/generation.h"
#include "script/compiler/semantics/actions.h"
#include "script/compiler/semantics/scope.h"

namespace vss {
namespace {

constexpr std::string_view initializeName = "INITIALIZE";
constexpr std::string_view terminateName = "TERMINATE";
// The bits on which a definition must agree with its forward declaration, and one half of a
// property with the other. Other bits, such as the forward flag, are masked out before comparing.
constexpr uint8_t modifierFlags = symbolFlag::isPublic | symbolFlag::isStatic;

struct Parameter {
    std::string name;
    Type type;  ///< With the BYVAL bit.
};

bool isNewOrDelete(const CompileContext& c, const TreeNode& name) {
    return c.inClass() && (name.name == constructorName || name.name == destructorName);
}

Type resultType(CompileContext& c, const TreeNode& signature) {
    const TreeNode& name = signature[0];
    if (signature.token != "SUB"_token) return SemDeclType(c, name, signature.optional(2));
    if (name.suffix) CompReportNameError(c, Message::illegalSuffix, name);
    return declared::noValue;
}

bool cannotBeReturned(Type type) {
    return type.isFixedString() || type.isRecord() || type.isAny();
}

Parameter readParameter(CompileContext& c, const TreeNode& item, bool external) {
    const TreeNode& declarator = item[0];
    const TreeNode& name = declarator[0];
    Type type = declaratorType(c, declarator, item.optional(1));
    if (declarator.kind == NodeKind::ArrayDecl && declarator.optional(1)) {
        CompReportNameError(c, Message::illegalBounds, name);
    }
    // External routines may take ANY but no fixed string, array or list. Script procedures may
    // take containers, but neither a fixed string nor ANY, even as an element type.
    if (external) {
        if (type.isFixedString() || type.isContainer()) CompReportNameError(c, Message::illegalExternalArgument, name);
    } else if (type.isFixedString()) {
        CompReportNameError(c, Message::illegalArgumentType, name);
    } else if (type.element().isAny()) {
        CompReportNameError(c, Message::illegalAny, name);
    }
    if (item.kind == NodeKind::ByValArgItem) {
        if (!type.isScalar() || (external && type.isVariant()))
            CompReportNameError(c, Message::illegalByValParameter, name);
        // The bit is part of the type word, so comparing two types also finds a BYVAL that only
        // one of them has.
        type.word |= declared::byValueBit;
    }
    return {name.name, type};
}

std::vector<Parameter> readParameters(CompileContext& c, const TreeNode& signature, bool external) {
    std::vector<Parameter> parameters;
    for (const TreeNode* item : signature[1]) parameters.push_back(readParameter(c, *item, external));
    if (parameters.size() > mostParameters) CompReportNameError(c, Message::tooManyArguments, signature[0]);
    return parameters;
}

// The header is read before its procedure becomes current, so declareRecord sets the container as
// owner; the procedure is put in its place here. The offset is a position in the argument list,
// not a byte offset. A duplicate name is reported, yet still gets its record and position.
SymbolOffset declareArgument(CompileContext& c, SymbolOffset procedure, const Parameter& argument, uint8_t flags,
                             size_t index, ScopeTable& scope) {
    if (c.module.SymLookup(argument.name, scope)) CompReportError(c, Message::previouslyDeclared, argument.name);
    const SymbolOffset symbol =
        declare<VariableRecord>(c, argument.name, SymbolKind::variable, flags, argument.type, scope);
    auto& variable = c.module.at<VariableRecord>(symbol);
    variable.owner = procedure;
    variable.storage = Storage::argument;
    variable.offset = static_cast<uint16_t>(index);
    return symbol;
}

void declareParameters(CompileContext& c, SymbolOffset procedure, const std::vector<Parameter>& parameters,
                       ScopeTable& scope) {
    auto& signature = c.module.at<SignatureRecord>(procedure);
    signature.firstParameter = 0;
    signature.parameterCount = static_cast<uint16_t>(parameters.size());
    // Position 0 belongs to the result if there is one: two parameters get 1 and 2 in a function
    // but 0 and 1 in a sub.
    size_t index = signature.hasResult() ? 1 : 0;
    for (const Parameter& parameter : parameters) {
        const SymbolOffset symbol = declareArgument(c, procedure, parameter, symbolFlag::parameter, index++, scope);
        if (!signature.firstParameter) signature.firstParameter = symbol;
    }
}

/// Gives a script procedure a fresh scope with its result and its parameters.
void declareArguments(CompileContext& c, SymbolOffset procedure, const std::vector<Parameter>& parameters) {
    auto& record = c.module.at<ProcedureRecord>(procedure);
    // A forward declaration has already entered its parameters here. Without a fresh table, a
    // forward F(X) followed by the definition F(X) would report X as previously declared.
    record.scope = {};
    if (record.hasResult()) {
        // The result is a variable with the procedure's own name, so an assignment to that name in
        // the body finds it by ordinary lookup. Being declared first, it also makes a parameter of
        // the same name a duplicate.
        declareArgument(c, procedure, {std::string(c.module.nameOf(procedure)), Type(record)}, 0, 0, record.scope);
    }
    declareParameters(c, procedure, parameters, record.scope);
}

void beginBody(CompileContext& c, SymbolOffset procedure, Token keyword) {
    c.module.at(procedure).flags &= ~symbolFlag::forward;
    c.procedure.symbol = procedure;
    c.procedure.keyword = keyword;
    SemDeclEnd(c);
}

uint8_t procedureFlags(CompileContext& c, const TreeNode& name) {
    const bool isStatic = c.modifiers.isStatic && !c.inClass();
    if (c.modifiers.isStatic && !isStatic) CompReportNameError(c, Message::illegalStatic, name);
    return (declaredPublic(c, name, true) ? symbolFlag::isPublic : 0) | (isStatic ? symbolFlag::isStatic : 0);
}

/// Some names have rules of their own. Gives the flags that the procedure gets.
uint8_t checkSpecialName(CompileContext& c, const TreeNode& signature, uint8_t flags) {
    const TreeNode& name = signature[0];
    const bool isSub = signature.token == "SUB"_token;
    const bool runByModule = !c.inClass() && isSub && (name.name == initializeName || name.name == terminateName);
    if (isNewOrDelete(c, name)) {
        if (!isSub) CompReportError(c, Message::illegalNewOrDelete);
        if (!(flags & symbolFlag::isPublic)) CompReportNameError(c, Message::illegalPrivate, name);
    } else if (runByModule) {
        // Only a written PUBLIC is an error. Where the module's option makes names public by
        // default, the flag is cleared without a message.
        if (c.modifiers.isPublic == true) CompReportNameError(c, Message::illegalPublic, name);
        flags &= ~symbolFlag::isPublic;
    }
    if ((runByModule || name.name == destructorName) && !signature[1].children.empty()) {
        CompReportNameError(c, Message::argumentsNotLegal, name);
    }
    return flags;
}

// Must run before declareArguments replaces the promised parameters. Names may differ: a forward
// F(A) matches F(B) if the types agree.
void checkAgainstForward(CompileContext& c, const TreeNode& name, SymbolOffset forward, uint8_t flags, Type result,
                         const std::vector<Parameter>& parameters) {
    const SymbolRecord& record = c.module.at(forward);
    if ((record.flags & modifierFlags) != flags) CompReportNameError(c, Message::forwardStorage, name);
    if (Type(record) != result) CompReportNameError(c, Message::forwardReturnType, name);

    const std::vector<SymbolOffset> promised = c.module.parametersOf(forward);
    if (promised.size() != parameters.size()) return CompReportNameError(c, Message::forwardArgumentCount, name);
    for (size_t i = 0; i < promised.size(); ++i) {
        const SymbolRecord& parameter = c.module.at(promised[i]);
        if (Type(parameter.type, parameter.typeDetail) != parameters[i].type) {
            CompReportError(c, Message::forwardArgumentType, parameters[i].name);
        }
    }
}

// Needs the parameters already declared, as it reads parameterCount and compares signatures.
// Constructors and destructors are recorded in the class instead of being compared with inherited
// ones, so a derived constructor may have different parameters.
void checkMethod(CompileContext& c, const TreeNode& name, SymbolOffset method) {
    auto& owner = c.module.at<ClassRecord>(c.container);
    const auto& record = c.module.at<ProcedureRecord>(method);
    if (name.name == constructorName) {
        owner.constructor = method;
        if (c.constructedWithoutArguments && record.parameterCount > 0) {
            CompReportError(c, Message::constructorArgumentCount, c.module.nameOf(c.container));
        }
    } else if (name.name == destructorName) {
        owner.destructor = method;
    } else if (const SymbolOffset overridden = findInherited(c, name.name)) {
        if (c.module.at(overridden).kind != record.kind) {
            CompReportNameError(c, Message::overrideKind, name);
        } else if (Type(c.module.at(overridden)) != Type(record) || !sameParameters(c.module, overridden, method)) {
            CompReportNameError(c, Message::overrideSignature, name);
        }
    }
}

// Gives 0 also for a name that belongs to a completed symbol; declareProcedure then treats the
// name as new and SemCheckName reports it.
SymbolOffset forwardDeclarationOf(CompileContext& c, const TreeNode& name) {
    const SymbolOffset symbol = c.module.SymLookup(name.name, currentScope(c));
    return symbol && c.module.at(symbol).has(symbolFlag::forward) ? symbol : 0;
}

/// Creates the symbol of a SUB or FUNCTION, or completes that of its forward declaration.
SymbolOffset declareProcedure(CompileContext& c, const TreeNode& signature) {
    const TreeNode& name = signature[0];
    const SymbolKind kind = signature.token == "SUB"_token ? SymbolKind::sub : SymbolKind::function;
    const uint8_t flags = checkSpecialName(c, signature, procedureFlags(c, name));
    const bool isPublic = flags & symbolFlag::isPublic;
    const Type result = resultType(c, signature);
    if (cannotBeReturned(result)) CompReportNameError(c, Message::illegalReturnType, name);
    checkExposedType(c, name, result, isPublic);
    const std::vector<Parameter> parameters = readParameters(c, signature, false);

    SymbolOffset symbol = forwardDeclarationOf(c, name);
    if (!symbol) {
        // Only for a new name: the lookup inside would find the forward declaration and report it
        // as taken.
        SemCheckName(c, name, false, isPublic);
    } else if (c.module.at(symbol).kind != kind) {
        CompReportNameError(c, Message::forwardKind, name);
        // After a kind mismatch a new record is made below, with the kind that the definition has.
        symbol = 0;
    } else {
        checkAgainstForward(c, name, symbol, flags, result, parameters);
    }
    if (!symbol) symbol = declare<ProcedureRecord>(c, name.name, kind, flags, result, currentScope(c));
    declareArguments(c, symbol, parameters);
    if (c.inClass()) checkMethod(c, name, symbol);
    return symbol;
}

/// Finds or creates the property to which a GET or SET belongs.
PropertyRecord& declareProperty(CompileContext& c, const TreeNode& name, bool getter, uint8_t flags, Type type) {
    // The second half finds the property made by the first and must agree with it in flags and
    // type. Anything else under this name falls through to SemCheckName, which reports it.
    const SymbolOffset existing = c.module.SymLookup(name.name, currentScope(c));
    if (existing && c.module.at(existing).kind == SymbolKind::property) {
        auto& property = c.module.at<PropertyRecord>(existing);
        if (getter ? property.getter : property.setter) CompReportNameError(c, Message::previouslyDeclared, name);
        if ((property.flags & modifierFlags) != flags) CompReportError(c, Message::propertyHalvesStorage);
        if (Type(property) != type) CompReportError(c, Message::propertyHalvesType);
        return property;
    }

    SemCheckName(c, name, false, flags & symbolFlag::isPublic);
    checkExposedType(c, name, type, flags & symbolFlag::isPublic);
    if (isNewOrDelete(c, name)) {
        CompReportError(c, Message::illegalNewOrDelete);
    } else if (const SymbolOffset overridden = findInherited(c, name.name)) {
        if (c.module.at(overridden).kind != SymbolKind::property) {
            CompReportNameError(c, Message::propertyOverrideKind, name);
        } else if (Type(c.module.at(overridden)) != type) {
            CompReportNameError(c, Message::propertyOverrideType, name);
        }
    }
    return c.module.at<PropertyRecord>(
        declare<PropertyRecord>(c, name.name, SymbolKind::property, flags, type, currentScope(c)));
}

/// The SUB NEW of the parent of the class being declared, if it takes arguments.
SymbolOffset demandingParentConstructor(CompileContext& c) {
    const SymbolOffset parent = c.module.at<ClassRecord>(c.container).parent;
    const SymbolOffset constructor = parent ? c.module.at<ClassRecord>(parent).constructor : 0;
    return constructor && c.module.at<SignatureRecord>(constructor).parameterCount > 0 ? constructor : 0;
}

// The reference is to the field of the class record, so assigning a new symbol also registers it
// there. A constructor or destructor that was only declared forward keeps its symbol and gets the
// default body.
void supplyDefault(CompileContext& c, SymbolOffset& procedure, std::string_view name) {
    if (procedure && !c.module.at(procedure).has(symbolFlag::forward)) return;
    // A supplied constructor has no arguments to pass on, so a parent whose constructor needs some
    // requires a written one.
    if (name == constructorName && demandingParentConstructor(c)) {
        CompReportError(c, Message::constructorRequired, c.module.nameOf(c.container));
    }
    if (!procedure) {
        procedure = declare<ProcedureRecord>(c, name, SymbolKind::sub, symbolFlag::isPublic, declared::noValue,
                                             currentScope(c));
    }
    beginBody(c, procedure, "SUB"_token);
    GenProcedure(c, nullptr);
    c.procedure = {};
}

}  // namespace

void SemProcHeader(CompileContext& c, const TreeNode& signature) {
    // Most likely an END is missing, and nothing after this would make sense.
    if (c.inProcedure()) CompFatalError(c, Message::insideSubprogram);
    beginBody(c, declareProcedure(c, signature), signature.token);
}

// Checks how a constructor reaches that of its parent. If the parent has NEW(A AS INTEGER) and
// there is no clause, a derived NEW(B AS INTEGER) is accepted and NEW() is reported.
TreeNode* SemConstructorClause(CompileContext& c, TreeNode* clause) {
    const SymbolOffset procedure = c.procedure.symbol;
    const bool isConstructor = c.inClass() && c.module.at<ClassRecord>(c.container).constructor == procedure;
    const TreeNode* parent = clause->optional(0);
    if (!isConstructor) {
        if (parent) CompReportError(c, Message::illegalConstructorClause, c.module.nameOf(procedure));
    } else if (parent) {
        // Only the direct parent may be named, not a more distant ancestor. A name without a
        // symbol is not compared.
        if (parent->symbol && parent->symbol != c.module.at<ClassRecord>(c.container).parent) {
            CompReportNameError(c, Message::notAParent, *parent);
        }
    } else if (const SymbolOffset inherited = demandingParentConstructor(c)) {
        // Without a clause the constructor's own arguments are passed on.
        if (!sameParameters(c.module, inherited, procedure)) CompReportError(c, Message::parentConstructorArguments);
    }
    return SemLine(c, parent ? clause : nullptr);
}

void SemProperty(CompileContext& c, const TreeNode& signature) {
    if (c.inProcedure()) CompFatalError(c, Message::insideSubprogram);
    const TreeNode& name = signature[0];
    const bool getter = signature.token == "GET"_token;
    const uint8_t flags = procedureFlags(c, name);
    const Type type = resultType(c, signature);
    if (cannotBeReturned(type)) CompReportNameError(c, Message::illegalPropertyType, name);
    PropertyRecord& property = declareProperty(c, name, getter, flags, type);

    // The accessors have the property's own name and would clash with it in the current scope. In
    // a throwaway table they stay out of name lookup and are reached through the property's getter
    // and setter.
    ScopeTable nowhere{};
    if (getter) {
        property.getter = declare<ProcedureRecord>(c, name.name, SymbolKind::function, flags, type, nowhere);
        declareArguments(c, property.getter, {});
    } else {
        property.setter = declare<ProcedureRecord>(c, name.name, SymbolKind::sub, flags, declared::noValue, nowhere);
        // The new value arrives as one BYVAL parameter named after the property, so a SET body
        // reads it under the same name to which a GET body assigns its result.
        declareArguments(c, property.setter, {{name.name, Type(type.word | declared::byValueBit, type.detail)}});
    }
    // With this keyword neither the recursion rule of findName, which wants FUNCTION, nor the
    // INITIALIZE and TERMINATE test of SemProcEnd, which wants SUB, applies to an accessor.
    beginBody(c, getter ? property.getter : property.setter, "PROPERTY"_token);
}

void SemProcEnd(CompileContext& c, const TreeNode& procedure) {
    for (const auto& [label, defined] : c.procedure.labels) {
        if (!defined) CompReportError(c, Message::undefinedLabel, label);
    }
    GenProcedure(c, &procedure);

    const SymbolOffset symbol = c.procedure.symbol;
    // Methods and property accessors with these names are excluded, and after an error the
    // module's entry points stay as they were.
    if (!c.inClass() && c.procedure.keyword == "SUB"_token && c.errorCount == 0) {
        if (c.module.nameOf(symbol) == initializeName) c.module.initialize = symbol;
        if (c.module.nameOf(symbol) == terminateName) c.module.terminate = symbol;
    }
    // Must come last, as the lines above still read the current procedure. Afterwards the next
    // header is accepted and declarations go to the enclosing scope again.
    c.procedure = {};
}

void SemForward(CompileContext& c, const TreeNode& signature) {
    if (!checkModuleLevel(c)) return;
    // declareProcedure would take a second forward declaration for the definition that completes
    // the first.
    if (forwardDeclarationOf(c, signature[0])) return CompReportNameError(c, Message::duplicateForward, signature[0]);
    // The flag is set last and beginBody is not called, so no procedure becomes current and a
    // later header can find and complete this symbol.
    c.module.at(declareProcedure(c, signature)).flags |= symbolFlag::forward;
}

void SemExternal(CompileContext& c, const TreeNode& signature) {
    if (c.inClass()) CompFatalError(c, Message::externalInClass);
    if (!checkModuleLevel(c)) return;
    const TreeNode& name = signature[0];
    const bool isPublic = declaredPublic(c, name);
    const Type result = resultType(c, signature);
    SemCheckName(c, name, false, isPublic);
    if (c.modifiers.isStatic) CompReportNameError(c, Message::illegalStatic, name);
    if (cannotBeReturned(result) || result.isVariant()) CompReportNameError(c, Message::illegalReturnType, name);

    const SymbolOffset symbol = declare<ExternalRecord>(c, name.name, SymbolKind::external,
                                                        isPublic ? symbolFlag::isPublic : 0, result, currentScope(c));
    // There is no body that could look the parameters up, so the table serves only to find
    // duplicate names in the list. The record itself keeps the first parameter's symbol and the
    // count.
    ScopeTable nowhere{};
    declareParameters(c, symbol, readParameters(c, signature, true), nowhere);

    const TreeNode& entry = signature[3];
    auto& record = c.module.at<ExternalRecord>(symbol);
    record.callingType = CallingType::leftToRight;
    record.library = c.module.addLibrary(entry[0].text);
    // Without an alias the entry point is the name as spelled in the source, not its canonical
    // form.
    record.alias = c.module.names.NameIntern(entry.optional(1) ? entry[1].text : name.text);
}

void SemClassFinish(CompileContext& c) {
    auto& record = c.module.at<ClassRecord>(c.container);
    supplyDefault(c, record.constructor, constructorName);
    supplyDefault(c, record.destructor, destructorName);
}

}  // namespace vss
