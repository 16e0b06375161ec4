/*
 * Checks statements as their parts are read and returns tree nodes annotated with the symbols and
 * types found. A block is pushed on openBlocks when it opens and popped when it closes. A loop
 * also pushes its variable on loopVariables and pops it at its end, so opening and closing actions
 * must pair up and nest. Most errors are only reported, and the action still returns a node and
 * keeps both stacks balanced, so that reading can go on. Statements bound to a procedure pass
 * through SemProcOnly last.
 */
#include <algorithm>

#include "script/compiler/codegen/generation.h"
#include "script/compiler/module/linker.h"
#include "script/compiler/semantics/actions.h"
#include "script/compiler/semantics/scope.h"
#include "script/vsi.h"

namespace vss {
namespace {

// The list holds the variables of the loops that are open now, so an outer loop's counter is in
// use within the inner ones and free again after its own loop ends.
bool inUseByLoop(const CompileContext& c, SymbolOffset variable) {
    return std::count(c.loopVariables.begin(), c.loopVariables.end(), variable) > 0;
}

// Only a 0 of type INTEGER matches; a zero of another number type does not.
bool isZero(const TreeNode& number) {
    return number.number.type() == ValType::integer && number.number.integer == 0;
}

// Accepts an expression as long as it folds to an INTEGER constant. Everything else is reported
// and gives 0, with a message that depends on whether a plain number was written.
int16_t errorNumberOf(CompileContext& c, TreeNode& number) {
    const std::optional<Constant> constant = SemEvalConst(c, number);
    if (constant && constant->number.type() == ValType::integer) return constant->number.integer;
    CompReportNameError(c, number.kind == NodeKind::NCONST ? Message::errorNumberInteger : Message::errorNumberConstant,
                        number);
    return 0;
}

/// An event of a host class or of one of its parents; 0 when there is none.
SymbolOffset EvtFind(Module& module, SymbolOffset hostClass, std::string_view name) {
    // The class itself comes before its parents, so the nearest event wins when a name occurs
    // twice in the line of parents.
    for (; hostClass; hostClass = module.at<ClassRecord>(hostClass).parent) {
        for (const SymbolOffset event : module.chain(module.at<ClassRecord>(hostClass).firstEvent)) {
            if (module.nameOf(event) == name) return event;
        }
    }
    return 0;
}

/// A handler takes the object, and then the event's arguments.
void EvtSignatureCheck(CompileContext& c, const TreeNode& handler, SymbolOffset hostClass, SymbolOffset event) {
    const std::vector<SymbolOffset> taken = c.module.parametersOf(handler.symbol);
    const std::vector<SymbolOffset> given = c.module.parametersOf(event);
    // An event with two arguments needs a SUB with three parameters. The loop below depends on
    // equal lengths, as it reads given[i - 1] for taken[i].
    if (taken.size() != given.size() + 1) return CompReportNameError(c, Message::argumentCount, handler);
    for (size_t i = 0; i < taken.size(); ++i) {
        const Type type(c.module.at(taken[i]));
        // The first parameter is judged by class derivation, the others by exact equality without
        // conversion. Type leaves out the by-value bit, so by-value and by-reference parameters
        // compare equal.
        const bool fits = i == 0 ? type.isHostObject() && derivesFrom(hostClass, type.detail, c.module)
                                 : type == Type(c.module.at(given[i - 1]));
        if (!fits) CompReportError(c, Message::handlerArgumentType, c.module.nameOf(taken[i]));
    }
}

void resolveHandler(CompileContext& c, TreeNode& handler, SymbolOffset hostClass, SymbolOffset event) {
    handler.symbol = findName(c, handler.name);
    // A FUNCTION is refused as well as an unknown name. The signature is compared only for a SUB,
    // because parametersOf needs a callable symbol.
    if (!handler.symbol || c.module.at(handler.symbol).kind != SymbolKind::sub) {
        CompReportNameError(c, Message::handlerNotSub, handler);
    } else {
        EvtSignatureCheck(c, handler, hostClass, event);
    }
}

}  // namespace

TreeNode* SemLine(CompileContext& c, TreeNode* content) {
    TreeNode* line = c.tree.node(NodeKind::LINENUM, {content});
    // This is where the scanner stands at the time of the call, not a position taken from the
    // content.
    line->position = c.scanner.position();
    return line;
}

TreeNode* SemLabel(CompileContext& c, TreeNode* identifier, NodeKind kind) {
    identifier->kind = kind;
    identifier->position = c.scanner.position();
    // Must come before the two uses below: it separates the suffix that is tested and leaves the
    // bare name that serves as the key.
    SemNameText(c, *identifier);
    if (identifier->suffix) CompReportNameError(c, Message::illegalSuffix, *identifier);
    if (c.inProcedure()) {
        // A use creates the entry as false, a definition makes it true, and a later use cannot
        // undo that. After GOTO Done the entry is false, and once the label Done is read it stays
        // true, so a false entry is a label used but not yet defined.
        c.procedure.labels[identifier->name] |= kind == NodeKind::LABELDEF;
    } else if (kind == NodeKind::LABELDEF) {
        CompReportError(c, Message::labelOutsideSubprogram);
    }
    return identifier;
}

// Hands the statement back even after reporting, so callers can end with this call.
TreeNode* SemProcOnly(CompileContext& c, TreeNode* statement) {
    if (!c.inProcedure()) CompReportError(c, Message::outsideSubprogram);
    return statement;
}

void SemBlockOpen(CompileContext& c, Token keyword) {
    c.openBlocks.push_back({keyword});
}

// Needs an open block, since it pops without a check. The node passes through unchanged, which
// lets the loop endings return this call's result.
TreeNode* SemBlockClose(CompileContext& c, TreeNode* block) {
    c.openBlocks.pop_back();
    return block;
}

// Marks the innermost block, so it must be called while the SELECT is the last block opened.
void SemCaseElse(CompileContext& c) {
    c.openBlocks.back().inCaseElse = true;
}

TreeNode* SemIfEnd(CompileContext& c, TreeNode* condition, TreeNode* thenPart, TreeNode* elsePart) {
    // The scanner is at the end of the statement by now, so a different line means that the
    // single-line form was continued on another line.
    if (condition->position.line != c.scanner.position().line) CompFatalError(c, Message::illegalSingleLineIf);
    // The list holds just one ThenBlock. The ElseBlock has null in the place of a condition, and
    // is itself null when there is no ELSE.
    TreeNode* parts = c.tree.node(NodeKind::ArgList, {c.tree.node(NodeKind::ThenBlock, {condition, thenPart})});
    TreeNode* otherwise = elsePart ? c.tree.node(NodeKind::ElseBlock, {nullptr, elsePart}) : nullptr;
    return c.tree.node(NodeKind::IFBLOCK, {parts, otherwise, nullptr});
}

TreeNode* SemForCounter(CompileContext& c, TreeNode* identifier) {
    TreeNode* counter = SemRef(c, nullptr, identifier, nullptr);
    if (c.module.at(counter->symbol).kind != SymbolKind::variable || !counter->type.isScalar()) {
        CompReportNameError(c, Message::counterNotScalar, *counter);
    } else if (counter->type.isString()) {
        // Strings count as scalar and so pass the test above; they need this one of their own.
        CompReportNameError(c, Message::typeMismatchOn, *counter);
    } else if (inUseByLoop(c, counter->symbol)) {
        CompReportNameError(c, Message::counterInUse, *counter);
    }
    // Pushed even after an error, because SemForEnd pops regardless. It must follow the
    // inUseByLoop test, or each counter would find itself in the list.
    c.loopVariables.push_back(counter->symbol);
    return counter;
}

TreeNode* SemForEnd(CompileContext& c, TreeNode* loop, const TreeNode* nameAfterNext) {
    const TreeNode& counter = (*loop)[0][0][0];
    if (nameAfterNext && nameAfterNext->name != counter.name) {
        CompReportNameError(c, Message::counterMismatch, *nameAfterNext);
    } else if (nameAfterNext && nameAfterNext->suffix && nameAfterNext->suffix != counter.type.base()) {
        CompReportNameError(c, Message::suffixMismatch, *nameAfterNext);
    }
    // Each loop gets state storage of its own, so nested loops do not share it.
    loop->symbol = declareHidden(c, forStateSize);
    c.loopVariables.pop_back();
    return SemBlockClose(c, loop);
}

TreeNode* SemForallAlias(CompileContext& c, TreeNode* name) {
    if (name->suffix) CompReportNameError(c, Message::suffixOnAlias, *name);
    // Only the current scope is searched, so a name from an outer scope does not clash with the
    // alias.
    const SymbolOffset existing = c.module.SymLookup(name->name, currentScope(c));
    if (existing && c.module.at(existing).kind != SymbolKind::alias) {
        CompReportNameError(c, Message::aliasPreviouslyDeclared, *name);
    } else if (existing) {
        if (inUseByLoop(c, existing)) CompReportNameError(c, Message::aliasInUse, *name);
        // An alias of an earlier loop is used again, and SemForallSource compares its type. A new
        // name stays without a symbol, because its type is known only once the container has been
        // read.
        name->symbol = existing;
    }
    return name;
}

TreeNode* SemForallSource(CompileContext& c, TreeNode* header) {
    TreeNode& alias = (*header)[0];
    const TreeNode& source = (*header)[1];
    // The symbol tells what the variable is, the node's type what the expression gives. With an
    // array a, the source a(1) passes this test but fails the next, being an element.
    if (!source.symbol || !Type(c.module.at(source.symbol)).isContainer()) {
        CompFatalError(c, Message::notAContainer, source.name);
    }
    if (!source.type.isContainer()) CompReportError(c, Message::elementAsContainer);

    const Type type = source.type.element();
    if (!alias.symbol) {
        alias.symbol = declare<VariableRecord>(c, alias.name, SymbolKind::alias, 0, type, currentScope(c));
        // The slot is sized for the state of the loop, not for an element, although the alias has
        // the element's type.
        SemAllocData(c, c.module.at<VariableRecord>(alias.symbol), forAllStateSize);
    } else if (Type(c.module.at(alias.symbol)) != type) {
        CompReportNameError(c, Message::aliasType, alias);
    }
    // Done here and not in SemForallAlias, where a new alias has no symbol yet.
    c.loopVariables.push_back(alias.symbol);
    return header;
}

// Unlike SemForEnd it declares no hidden storage, since the alias's own slot has the size for the
// loop's state.
TreeNode* SemForallEnd(CompileContext& c, TreeNode* loop) {
    c.loopVariables.pop_back();
    return SemBlockClose(c, loop);
}

TreeNode* SemOnError(CompileContext& c, TreeNode* statement) {
    TreeNode* number = statement->optional(0);
    // A statement without an error number stores 0.
    statement->number = Cell::ofInteger(number ? errorNumberOf(c, *number) : int16_t{0});
    const TreeNode* target = statement->optional(1);
    // The only number allowed as a target is 0; other targets must be labels. GOSUB is refused
    // whatever its target.
    if (statement->token == "GOSUB"_token || (target && target->kind == NodeKind::NCONST && !isZero(*target))) {
        CompReportError(c, Message::illegalOnError);
    }
    return SemProcOnly(c, statement);
}

TreeNode* SemResume(CompileContext& c, TreeNode* statement) {
    const TreeNode* target = statement->optional(0);
    // RESUME alone, RESUME 0 and RESUME with a label pass; RESUME 5 does not.
    if (target && target->kind == NodeKind::NCONST && !isZero(*target)) CompReportError(c, Message::illegalResume);
    return SemProcOnly(c, statement);
}

TreeNode* SemOnEvent(CompileContext& c, TreeNode* statement) {
    TreeNode& event = (*statement)[0];
    const TreeNode& object = (*statement)[1];
    if (c.inClass()) {
        // The tests form a chain because each needs the one before: an object type without a
        // detail names no class to search, and without an event there is no signature to compare
        // the handler with.
        CompReportError(c, Message::illegalInClassBlock, "ON EVENT");
    } else if (!object.type.isHostObject() || !object.type.detail) {
        CompReportNameError(c, Message::notAHostInstance, object);
    } else if (event.symbol = EvtFind(c.module, object.type.detail, event.name); !event.symbol) {
        CompReportNameError(c, Message::notAnEvent, event);
    } else {
        reportHostReference(c, object, VSS_REFERENCE_EVENT, c.module.at<ExternalRecord>(event.symbol).idLow);
        // The handler may be absent, and then only the object and the event are checked.
        if (TreeNode* handler = statement->optional(2)) resolveHandler(c, *handler, object.type.detail, event.symbol);
    }
    return statement;
}

TreeNode* SemRedimItem(CompileContext& c, TreeNode* name, TreeNode* bounds, const TreeNode* clause) {
    Type type = SemDeclType(c, *name, clause);
    if (type.isAny()) {
        CompReportNameError(c, Message::illegalAny, *name);
        // VARIANT takes the place of the refused type, so that the rest can go on with a usable
        // element type.
        type = declared::variant;
    }
    // REDIM a(5) AS INTEGER declares an unknown a as an array of INTEGER. This comes before
    // SemRef, which is to find the name as an array.
    if (!findName(c, name->name)) declareImplicitly(c, *name, Type(type.word | declared::arrayBit, type.detail));
    c.settings.arraySeen = true;

    TreeNode* array = SemRef(c, nullptr, name, nullptr);
    // An array whose record has bounds was given them at its declaration and cannot be resized.
    if (!array->type.isArray() || c.module.at(array->symbol).kind != SymbolKind::variable ||
        c.module.at<VariableRecord>(array->symbol).bounds) {
        CompReportNameError(c, Message::illegalRedim, *array);
    } else if (clause && type != array->type.element()) {
        CompReportNameError(c, Message::typeMismatchOn, *array);
    } else if (bounds) {
        checkDimensions(c, *array, bounds->children.size());
    }
    return c.tree.node(NodeKind::REDIMITEM, {array, bounds});
}

TreeNode* SemConstructor(CompileContext& c, TreeNode* statement) {
    const TreeNode& className = (*statement)[1];
    if (className.type.isRecord()) CompReportNameError(c, Message::constructionOfType, className);
    // Within its own class block a NEW can precede the SUB NEW, so there are no parameters to
    // compare with yet. Only the fact is noted in the context.
    if (c.inClass() && className.symbol == c.container && !c.module.at<ClassRecord>(c.container).constructor) {
        c.constructedWithoutArguments = true;
    }
    return statement;
}

}  // namespace vss
