#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "script/compiler/compile.h"
#include "script/compiler/messages.h"
#include "script/compiler/module/module.h"
#include "script/compiler/parser/tree.h"
#include "script/compiler/scanner/scanner.h"

namespace vss {

class Context;

constexpr size_t maxMessageLength = 128;

/// What the source consists of at the scanner's position.
enum class Body { module, procedure, classMembers, typeMembers };

struct OpenBlock {
    Token keyword;
    bool inCaseElse = false;
};

/// The words that stand before the declaration being read.
struct Modifiers {
    std::optional<bool> isPublic;
    bool isStatic = false;
};

/// What the module has said about itself so far.
struct ModuleSettings {
    std::set<Token> optionsGiven;
    int16_t arrayBase = 0;
    /// By first letter.
    std::array<std::optional<uint16_t>, 26> defaultTypes;
    bool declarationSeen = false;
    bool implicitDeclarationSeen = false;
    bool arraySeen = false;

    bool hasOption(Token option) const { return optionsGiven.contains(option); }
};

/// The procedure being read.
struct OpenProcedure {
    SymbolOffset symbol = 0;  ///< 0 outside procedures.
    Token keyword{};
    size_t localsSize = 0;
    std::set<std::string> namesUsedAsSubs;
    /// Every label that was mentioned, and whether it is defined.
    std::map<std::string, bool> labels;
};

/// The state of one compilation.
struct CompileContext {
    CompileContext(Module& module, const CompileSource& source) : module(module), source(source), scanner(source) {}
    ~CompileContext();

    Body body() const;
    bool inProcedure() const { return procedure.symbol != 0; }
    /// Also inside the class's procedures.
    bool inClass() const { return container && module.at(container).kind == SymbolKind::scriptClass; }
    bool atModuleLevel() const { return body() == Body::module; }

    Module& module;
    const CompileSource& source;
    Scanner scanner;
    Tree tree;

    int errorCount = 0;
    /// Set by the first semantic error: the trees are no longer whole.
    bool generationOff = false;
    /// Of the statement being generated.
    SourcePosition statementPosition;

    ModuleSettings settings;
    Modifiers modifiers;
    /// The TYPE or CLASS being declared.
    SymbolOffset container = 0;
    /// Whether its own code has made an instance of the class before SUB NEW was declared.
    bool constructedWithoutArguments = false;
    OpenProcedure procedure;
    std::vector<OpenBlock> openBlocks;
    /// The counters and aliases of the open FOR and FORALL loops.
    std::vector<SymbolOffset> loopVariables;
    /// The class in which the name after the last period is looked up.
    SymbolOffset memberOwner = 0;

    /// Where the module's initialisation code ends, so that more can be linked to it.
    uint16_t initialisationEnd = 0;
    std::map<decltype(ConstantCell::bytes), SymbolOffset> constantCells;
    /// Runs constant expressions, apart from whatever else the session is running. Made on first use.
    Context* foldingContext = nullptr;
};

/// The text of a message, with the argument in the place of its conversion.
std::string CompLoadMessage(Message id, std::string_view argument = {});

// Each of these ends the compilation when the host asks for that, or when there have been too many errors.

/// A semantic error at the scanner's position. Checking goes on, but no more code is generated.
void CompReportError(CompileContext& c, Message id, std::string_view argument = {});
/// The same about the name of a node.
void CompReportNameError(CompileContext& c, Message id, const TreeNode& named);
/// An error in the statement being generated. Generation goes on, to find the next.
void CompGenerationError(CompileContext& c, Message id, std::string_view argument = {});

[[noreturn]] void CompFatalError(CompileContext& c, Message id, std::string_view argument = {});
[[noreturn]] void CompFatalText(CompileContext& c, Message id, const std::string& text);

}  // namespace vss
