#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

#include "script/compiler/scanner/scanner.h"
#include "script/compiler/semantics/type.h"

namespace vss {

/// The grammar shows the children of each kind. A part that the source leaves out is a null child.
// clang-format off
enum class NodeKind : uint8_t {
    // Declarations.
    IDDCL, ScalarDecl, ArrayDecl, ListDecl, DIMIDLIST, DEFTYPE, LetterRange, USESTMT,
    VVVAny, VVVCurrency, VVVDouble, VVVFixedStr, VVVInteger, VVVLong, VVVSingle, VVVString, VVVZZZVariant, CORTNAME,
    SUBPBLK, FULLSUBPDCL, SUBPDCL, PROPDCL, CSUBPDECL, CSubpDcl, ArgItem, ByValArgItem,

    // Blocks.
    LINENUM, BlockBody, LABELDEF, LABELREF, IFBLOCK, ThenBlock, ElseIfBlock, ElseBlock, IfGoto,
    SELECTBLOCK, CaseBlock, CaseBody, CaseElseBlock, CASEISEXPR, DOBLOCK, WHILEBLOCK, WhileExpr, UntilExpr,
    FORBLOCK, ForExpr, ITERBLOCK, ITEREXPR,

    // Statements.
    ASSIGNMENTSTMT, SETSTMT, CONSTRUCTOR, BINDSTMT, DESTRUCTOR, SUBCALL, REDIMSTMT, REDIMITEM, ERASESTMT,
    GOTOSTMT, ONGOTOSTMT, RETURNSTMT, EXITSTMT, ENDSTMT, STOPSTMT,
    ONERRORSTMT, RESUMESTMT, ERRORSTMT, ERRSTMT, ONEVENTSTMT,
    BISTMT, MIDSTMT, BEEPSTMT, DOEVENTSSTMT, RANDOMIZESTMT, SENDKEYSSTMT, EXECUTESTMT,
    PRINTSTMT, PrintComma, PrintSemi, TabExpr, SpcExpr, WRITESTMT, INPUTSTMT, OPENSTMT, FILEFLAG, CLOSESTMT, RESETSTMT,
    PUTSTMT, SEEKSTMT, WIDTHSTMT, LOCKSTMT, FSTRSTMT, SETATTRSTMT,

    // References. REF, DOTREF and DotDotRef have two children: what stands before the period, and the subscripts.
    IDEXPR, REF, DOTREF, DotDotRef, MEREF, PRODUCTNAME, PRODUCTREF, ArgList, EmptyParens, RangeExpr, VoidExpr,

    // Other expressions.
    NCONST, SCONST, PCONST, INTRCALL, COERCECALL, ERRCALL, LISTTAGCALL, ISELEMENTCALL,
    OP_PAREN, OP_BYVAL, OP_UMINUS, OP_NOT, OP_ABS, OP_INT, OP_FIX, OP_FRACTION, OP_VSI,
    OP_PLUS, OP_MINUS, OP_MUL, OP_DIV, OP_IDIV, OP_MOD, OP_EXP, OP_CONCAT,
    OP_LT, OP_LE, OP_EQ, OP_GE, OP_GT, OP_NE, OP_IS, OP_LIKE, OP_AND, OP_OR, OP_XOR, OP_EQV, OP_IMP,
};
// clang-format on

struct TreeNode {
    NodeKind kind{};
    Token token{};  ///< Of a leaf, or the keyword that tells statements of one kind apart.
    std::vector<TreeNode*> children;
    int height = 1;

    std::string text;         ///< A token as it is written; then a name without its suffix, or a string's characters.
    std::string name;         ///< The name as symbols hold it.
    uint16_t suffix = 0;      ///< The declared type that the name's suffix stands for; 0 without one.
    SymbolOffset symbol = 0;  ///< 0 after an error.
    Type type;
    Cell number{};
    SourcePosition position;  ///< Of a LINENUM or a LABELDEF.

    bool typeChecked = false;
    bool constant = false;

    /// A child that is always there.
    TreeNode& operator[](size_t index) const { return *children[index]; }
    TreeNode* optional(size_t index) const { return children[index]; }
    auto begin() const { return children.begin(); }
    auto end() const { return children.end(); }

    /// Whether this is a reference that ends in a name.
    bool isNamedReference() const { return kind >= NodeKind::REF && kind <= NodeKind::DotDotRef; }
    /// The subscripts or arguments of such a reference; none for empty parentheses.
    const std::vector<TreeNode*>& subscripts() const;
};

/// Holds the nodes of one module-level statement or definition.
class Tree {
public:
    /// Thrown for a tree too high to be walked by recursion.
    struct TooDeep {};

    TreeNode* node(NodeKind kind, std::initializer_list<TreeNode*> children = {}) { return node(kind, {}, children); }
    TreeNode* node(NodeKind kind, Token token, std::initializer_list<TreeNode*> children = {});
    /// These give the list, and ignore a null item.
    TreeNode* append(TreeNode* list, TreeNode* item);
    TreeNode* prepend(TreeNode* item, TreeNode* list);

    /// Frees every node.
    void TreeFree() { nodes.clear(); }

private:
    TreeNode* TreeAlloc() { return &nodes.emplace_back(); }

    std::deque<TreeNode> nodes;
};

}  // namespace vss
