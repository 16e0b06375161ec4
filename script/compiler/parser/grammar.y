/* The grammar of VireoScript.
 *
 * A terminal is spelt as in tokenNames, and the parser finds it by that name. Only the terminals declared below have
 * no name there: they stand for a group of tokens, or for a token in a special place.
 *
 * Lookahead correction runs an action only once the next token is known to fit, so a statement with a syntax error
 * declares nothing. A rule that ends in a terminal is reduced before the next token is scanned; the scanner relies on
 * that to know which kind of body it is in, and whose member follows a period.
 */

%require "3.8"
%define api.prefix {vss}
%define api.pure full
%define api.push-pull push
%define api.token.raw
%define api.token.prefix {TERMINAL_}
%define parse.lac full
%define parse.error custom
%expect 0

%parse-param {vss::CompileContext& c} {vss::Tree& tree} {vss::TerminalSet& acceptable}

%code requires {
#include "script/compiler/parser/terminals.h"
#include "script/compiler/parser/tree.h"
namespace vss { struct CompileContext; }
}

%code {
#include "script/compiler/codegen/generation.h"
#include "script/compiler/semantics/actions.h"

#define YYINITDEPTH 380
#define YYMAXDEPTH YYINITDEPTH

using namespace vss;
using enum NodeKind;

static void yyerror(CompileContext&, Tree&, TerminalSet&, const char*) {}
}

%union {
    vss::TreeNode* node;
    vss::Token token;
    vss::NodeKind kind;
}

%token <token> FUNCTION_WITH_ARGUMENTS "<function>"
%token <token> FUNCTION_WITHOUT_ARGUMENTS "<plainfunction>"
%token <token> CONVERSION "<conversion>"
%token <token> DEF_TYPE "<deftype>"
%token ERROR_AFTER_ON "<onerror>"
%token COLON_IN_IF "<ifeos>"
%token <node> NUMBER "<number>"

%type <node> "<id>" "LabelName" "SubName" "<strconst>" "<prodconst>" "<productstr>"
%type <node> statement simple_statement executable block declaration statements body inline_statements inline_statement
%type <node> variables variable declarator declared_name as_type data_type type_name bounds bound letters letter_range
%type <node> sub_signature function_signature sub_header function_header property_header parameters parameter_list
%type <node> parameter external_name external_parameters alias sub_arguments read_write
%type <node> if_line condition then_part else_ifs else_part cases case_items case_item case_else select_header
%type <node> loop_test for_header counter step next_counter forall_header forall_alias here
%type <node> assigned label labels error_number error_target resume_target handler
%type <node> redim_items redim_item references target
%type <node> print_list print_items print_item separators separator file_number hash_number file_numbers targets
%type <node> file_mode file_access file_lock record_length record_number
%type <node> expression optional_expression expressions reference owner subscripts arguments argument built_in
%type <node> built_in_parentheses built_in_arguments built_in_argument optional_built_in_arguments
%type <token> jump exit_kind accessor mid path_verb function plain_function input_function error_function
%type <token> constant_word date_or_time transfer lock mode_word
%type <token> "PUBLIC" "PRIVATE" "STATIC" "SUB" "FUNCTION" "PROPERTY" "DO" "FOR" "FORALL" "WHILE" "SELECT" "BASE"
%type <token> "DECLARE" "CASE" "NOCASE" "GOTO" "GOSUB" "RESUME" "NEXT" "CALL" "REMOVE" "REDIM" "PRESERVE" "LSET"
%type <token> "RSET" "INPUT" "INPUTB" "INPUT$" "INPUTB$" "LINE" "RESET" "GET" "SET" "PUT" "SEEK" "WIDTH" "LOCK"
%type <token> "UNLOCK" "NAME" "FILECOPY" "SETFILEATTR" "KILL" "MKDIR" "RMDIR" "CHDIR" "CHDRIVE" "BEEP" "YIELD"
%type <token> "ACTIVATEAPP" "RUN" "MESSAGEBOX" "OUTPUT" "APPEND" "RANDOM" "BINARY" "SHARED" "READ" "WRITE" "MID"
%type <token> "MID$" "MIDB" "MIDB$" "DATE" "DATE$" "TIME" "TIME$" "LEN" "STRING" "ERL" "ERR" "ERROR" "ERROR$" "TRUE"
%type <token> "FALSE" "NULL" "NOTHING" "PI"
%type <kind> relation numeric_operator

%precedence "THEN"
%precedence "ELSE"
%precedence "<ifeos>"
%left "IMP"
%left "EQV"
%left "XOR"
%left "OR"
%left "AND"
%precedence "NOT"
%left "=" "<>" "><" "<" "<=" "=<" ">" ">=" "=>" "LIKE" "IS"
%left "&"
%left "+" "-"
%left "MOD"
%left "<intdiv>"
%left "*" "/"
%precedence NEGATION
%left "^"

%%

module:
  %empty
| module eos
| module "LabelName" "<eos>"                    { SemLabel(c, $2, LABELDEF); }
| module statement eos                          { GenStatement(c, $2); tree.TreeFree(); }
| module definition eos                         { SemDeclEnd(c); tree.TreeFree(); }
;

eos: "<eol>" | "<eos>";
blank_lines: eos | blank_lines eos;

/* Procedures, classes and record types */

definition:
  procedure
| type_header blank_lines type_members "END" "TYPE"       { SemTypeEnd(c); }
| class_header blank_lines class_members "END" "CLASS"    { SemClassEnd(c); }
;

access:
  "PUBLIC"                                      { SemVisibility(c, $1); }
| "PRIVATE"                                     { SemVisibility(c, $1); }
;
static: "STATIC"                                { SemVisibility(c, $1); };
optional_access: %empty | access;
modifiers: %empty | access | static | static access;

type_header: optional_access "TYPE" declared_name         { SemTypeBegin(c, *$3); };
type_members: %empty | type_members member blank_lines;
member: declarator "AS" data_type               { SemVariable(c, *$1, $3); SemDeclEnd(c); };

class_header:
  optional_access "CLASS" declared_name                   { SemClassBegin(c, *$3, nullptr); }
| optional_access "CLASS" declared_name "AS" type_name    { SemClassBegin(c, *$3, $5); }
;
class_members: %empty | class_members class_member blank_lines;
class_member:
  member
| access member
| static member
| forward_declaration                           { SemDeclEnd(c); }
| procedure                                     { SemDeclEnd(c); }
;

procedure:
  sub_header eos body "END" "SUB" here                    { SemProcEnd(c, *tree.node(SUBPBLK, {$1, $3, $6})); }
| function_header eos body "END" "FUNCTION" here          { SemProcEnd(c, *tree.node(SUBPBLK, {$1, $3, $6})); }
| property_header eos body "END" "PROPERTY" here          { SemProcEnd(c, *tree.node(SUBPBLK, {$1, $3, $6})); }
;

sub_header:
  sub_start                                     { $$ = SemConstructorClause(c,
                                                      tree.node(FULLSUBPDCL, {nullptr, nullptr})); }
| sub_start "," type_name subscripts            { $$ = SemConstructorClause(c, tree.node(FULLSUBPDCL, {$3, $4})); }
;
sub_start: modifiers sub_signature              { SemProcHeader(c, *$2); };
function_header: modifiers function_signature   { SemProcHeader(c, *$2); $$ = SemLine(c, nullptr); };
property_header:
  modifiers "PROPERTY" accessor declared_name as_type
                                                { SemProperty(c, *tree.node(PROPDCL, $3, {$4, nullptr, $5}));
                                                  $$ = SemLine(c, nullptr); }
;

sub_signature: "SUB" declared_name parameters   { $$ = tree.node(SUBPDCL, $1, {$2, $3, nullptr}); };
function_signature:
  "FUNCTION" declared_name parameters as_type   { $$ = tree.node(SUBPDCL, $1, {$2, $3, $4}); }
;
parameters:
  %empty                                        { $$ = tree.node(ArgList); }
| "(" parameter_list ")"                        { $$ = $2; }
| "(" ")"                                       { $$ = tree.node(ArgList); }
;
parameter_list:
  parameter                                     { $$ = tree.node(ArgList, {$1}); }
| parameter_list "," parameter                  { $$ = tree.append($1, $3); }
;
parameter:
  declarator as_type                            { $$ = tree.node(ArgItem, {$1, $2}); }
| "BYVAL" declarator as_type                    { $$ = tree.node(ByValArgItem, {$2, $3}); }
;

/* A header inside a procedure is recognised only for its action to refuse it. */
body:
  %empty                                        { $$ = tree.node(BlockBody); }
| body eos
| body "LabelName" "<eos>"                      { $$ = tree.append($1, SemLabel(c, $2, LABELDEF)); }
| body statement eos                            { $$ = tree.append($1, $2); }
| body nested_header eos
;
nested_header: sub_header {} | function_header {} | property_header {} | type_header | class_header;

/* Declarations */

declaration:
  "OPTION" option                               { $$ = nullptr; }
| "<deftype>" letters                           { SemDefType(c, $1, *$2); $$ = nullptr; }
| "USE" "<strconst>"                            { $$ = SemLine(c, SemUse(c, tree.node(USESTMT, {SemString($2)}))); }
| "DIM" variables                               { $$ = SemDimList(c, $2); }
| access variables                              { $$ = SemDimList(c, $2); }
| static variables                              { $$ = SemDimList(c, $2); }
| optional_access "CONST" constants             { $$ = nullptr; }
| forward_declaration                           { $$ = nullptr; }
| external_declaration                          { $$ = nullptr; }
;

option:
  "BASE" expression                             { SemOption(c, $1, $2); }
| "DECLARE"                                     { SemOption(c, $1); }
| "PUBLIC"                                      { SemOption(c, $1); }
| "COMPARE" "CASE"                              { SemOption(c, $2); }
| "COMPARE" "NOCASE"                            { SemOption(c, $2); }
;

letters:
  letter_range                                  { $$ = tree.node(DEFTYPE, {$1}); }
| letters "," letter_range                      { $$ = tree.append($1, $3); }
;
letter_range:
  "<id>"                                        { $$ = tree.node(LetterRange, {$1, $1}); }
| "<id>" "-" "<id>"                             { $$ = tree.node(LetterRange, {$1, $3}); }
;

constants: constant | constants "," constant;
constant: declared_name "=" expression          { SemConst(c, *$1, *$3); };

variables:
  variable                                      { $$ = tree.append(tree.node(DIMIDLIST), $1); }
| variables "," variable                        { $$ = tree.append($1, $3); }
;
variable:
  declarator as_type                            { SemVariable(c, *$1, $2); $$ = nullptr; }
| declarator "AS" "NEW" type_name subscripts    { $$ = SemNewVariable(c, *$1, $4, $5); }
;
declarator:
  declared_name                                 { $$ = tree.node(ScalarDecl, {$1}); }
| declared_name "(" ")"                         { $$ = tree.node(ArrayDecl, {$1, nullptr}); }
| declared_name "(" bounds ")"                  { $$ = tree.node(ArrayDecl, {$1, $3}); }
| declared_name "LIST"                          { $$ = tree.node(ListDecl, {$1}); }
;
declared_name: "<id>"                           { $$ = SemDeclName(c, $1); };
bounds:
  bound                                         { $$ = tree.node(ArgList, {$1}); }
| bounds "," bound                              { $$ = tree.append($1, $3); }
;
bound:
  expression                                    { $$ = tree.node(RangeExpr, {nullptr, $1}); }
| "BYVAL" expression                            { $$ = tree.node(RangeExpr, {nullptr, tree.node(OP_BYVAL, {$2})}); }
| expression "TO" expression                    { $$ = tree.node(RangeExpr, {$1, $3}); }
;

as_type: %empty { $$ = nullptr; } | "AS" data_type { $$ = $2; };
data_type:
  "INTEGER"                                     { $$ = tree.node(VVVInteger); }
| "LONG"                                        { $$ = tree.node(VVVLong); }
| "SINGLE"                                      { $$ = tree.node(VVVSingle); }
| "DOUBLE"                                      { $$ = tree.node(VVVDouble); }
| "CURRENCY"                                    { $$ = tree.node(VVVCurrency); }
| "STRING"                                      { $$ = tree.node(VVVString); }
| "STRING" "*" expression                       { $$ = tree.node(VVVFixedStr, {$3}); }
| "VARIANT"                                     { $$ = tree.node(VVVZZZVariant); }
| "ANY"                                         { $$ = tree.node(VVVAny); }
| type_name
;
type_name: "<id>"                               { $$ = SemTypeName(c, $1); };

forward_declaration:
  "DECLARE" modifiers sub_signature             { SemForward(c, *$3); }
| "DECLARE" modifiers function_signature        { SemForward(c, *$3); }
;
external_declaration:
  "DECLARE" modifiers "SUB" declared_name external_name "(" external_parameters ")"
                                                { SemExternal(c, *tree.node(CSUBPDECL, $3, {$4, $7, nullptr, $5})); }
| "DECLARE" modifiers "FUNCTION" declared_name external_name "(" external_parameters ")" as_type
                                                { SemExternal(c, *tree.node(CSUBPDECL, $3, {$4, $7, $9, $5})); }
;
external_name: "LIB" "<strconst>" alias         { $$ = tree.node(CSubpDcl, {SemString($2), $3}); };
alias: %empty { $$ = nullptr; } | "ALIAS" "<strconst>" { $$ = SemString($2); };
external_parameters: %empty { $$ = tree.node(ArgList); } | parameter_list { $$ = $1; };

/* Blocks */

statement: simple_statement | if_line | block;
simple_statement:
  executable                                    { $$ = SemLine(c, $1); }
| declaration                                   { SemDeclEnd(c); $$ = $1; }
;
statements:
  eos                                           { $$ = tree.node(BlockBody); }
| statements eos
| statements "LabelName" "<eos>"                { $$ = tree.append($1, SemLabel(c, $2, LABELDEF)); }
| statements statement eos                      { $$ = tree.append($1, $2); }
;
here: %empty                                    { $$ = SemLine(c, nullptr); };
condition: expression                           { $$ = SemLine(c, $1); };

block:
  then_part else_ifs else_part "END" "IF" here  { $$ = SemBlockClose(c,
                                                      tree.node(IFBLOCK, {tree.prepend($1, $2), $3, $6})); }
| select_header blank_lines cases case_else "END" "SELECT"
                                                { $$ = SemBlockClose(c, tree.node(SELECTBLOCK, {$1, $3, $4})); }
| do here statements "LOOP" here                { $$ = SemBlockClose(c,
                                                      tree.node(DOBLOCK, {$2, nullptr, $3, $5, nullptr})); }
| do here statements "LOOP" here loop_test      { $$ = SemBlockClose(c,
                                                      tree.node(DOBLOCK, {$2, nullptr, $3, $5, $6})); }
| do here loop_test statements "LOOP" here      { $$ = SemBlockClose(c,
                                                      tree.node(DOBLOCK, {$2, $3, $4, $6, nullptr})); }
| while here expression statements "WEND" here
                                                { $$ = SemBlockClose(c, tree.node(WHILEBLOCK,
                                                      {$2, tree.node(WhileExpr, {$3}), $4, $6, nullptr})); }
| for_header statements "NEXT" next_counter here
                                                { $$ = SemForEnd(c, tree.node(FORBLOCK, {$1, $2, $5}), $4); }
| forall_header statements "END" "FORALL" here  { $$ = SemForallEnd(c, tree.node(ITERBLOCK, {$1, $2, $5})); }
;

then_part:
  "IF" condition block_then statements          { $$ = tree.node(ThenBlock, {$2, $4}); }
;
block_then: "THEN"                              { SemBlockOpen(c, "IF"_token); };
else_ifs:
  %empty                                        { $$ = tree.node(ArgList); }
| else_ifs "ELSEIF" condition "THEN" statements { $$ = tree.append($1, tree.node(ElseIfBlock, {$3, $5})); }
;
else_part:
  %empty                                        { $$ = nullptr; }
| "ELSE" here statements                        { $$ = tree.node(ElseBlock, {$2, $3}); }
;

if_line:
  "IF" condition "THEN" inline_statements %prec "THEN"
                                                { $$ = SemIfEnd(c, $2, $4, nullptr); }
| "IF" condition "THEN" inline_statements "ELSE" inline_statements
                                                { $$ = SemIfEnd(c, $2, $4, $6); }
| "IF" condition "THEN" "LabelName"             { $$ = SemProcOnly(c,
                                                      tree.node(IfGoto, {$2, SemLabel(c, $4, LABELREF)})); }
| "IF" condition "GOTO" label                   { $$ = SemProcOnly(c, tree.node(IfGoto, {$2, $4})); }
;
inline_statements:
  inline_statement                              { $$ = tree.append(tree.node(BlockBody), $1); }
| inline_statements "<ifeos>"
| inline_statements "<ifeos>" inline_statement  { $$ = tree.append($1, $3); }
;
inline_statement: simple_statement | if_line;

select_header: "SELECT" "CASE" condition        { SemBlockOpen(c, $1); $$ = $3; };
cases:
  %empty                                        { $$ = tree.node(ArgList); }
| cases "CASE" here case_items statements       { $$ = tree.append($1, tree.node(CaseBlock, {$3, $4, $5})); }
;
case_items:
  case_item                                     { $$ = tree.node(CaseBody, {$1}); }
| case_items "," case_item                      { $$ = tree.append($1, $3); }
;
case_item:
  expression                                    { $$ = tree.node(CASEISEXPR, {tree.node(OP_EQ), $1}); }
| "IS" relation expression                      { $$ = tree.node(CASEISEXPR, {tree.node($2), $3}); }
| expression "TO" expression                    { $$ = tree.node(RangeExpr, {$1, $3}); }
;
case_else:
  %empty                                        { $$ = nullptr; }
| "CASE" "ELSE" { SemCaseElse(c); } statements  { $$ = tree.node(CaseElseBlock, {$4}); }
;

do: "DO"                                        { SemBlockOpen(c, $1); };
while: "WHILE"                                  { SemBlockOpen(c, $1); };
loop_test:
  "WHILE" expression                            { $$ = tree.node(WhileExpr, {$2}); }
| "UNTIL" expression                            { $$ = tree.node(UntilExpr, {$2}); }
;

for_header:
  "FOR" counter expression "TO" expression step
                                                { SemBlockOpen(c, $1);
                                                  $$ = SemLine(c, tree.node(ForExpr, {$2, $3, $5, $6})); }
;
counter: "<id>" "="                             { $$ = SemForCounter(c, $1); };
step: %empty { $$ = nullptr; } | "STEP" expression { $$ = $2; };
next_counter: %empty { $$ = nullptr; } | declared_name;

forall_header:
  "FORALL" forall_alias "IN" reference          { SemBlockOpen(c, $1);
                                                  $$ = SemLine(c, SemForallSource(c, tree.node(ITEREXPR, {$2, $4}))); }
;
forall_alias: declared_name                     { $$ = SemForallAlias(c, $1); };

/* Simple statements */

executable:
  assigned "=" expression                       { $$ = tree.node(ASSIGNMENTSTMT, {$1, $3}); }
| "LET" assigned "=" expression                 { $$ = tree.node(ASSIGNMENTSTMT, {$2, $4}); }
| "SET" assigned "=" expression                 { $$ = tree.node(SETSTMT, {$2, $4}); }
| "SET" assigned "=" "NEW" type_name subscripts { $$ = SemConstructor(c, tree.node(CONSTRUCTOR, {$2, $5, $6})); }
| "SET" assigned "=" "BIND" type_name "(" expression ")"
                                                { $$ = tree.node(BINDSTMT, {$2, $5, $7}); }
| reference                                     { $$ = tree.node(SUBCALL, {SemRefUse(c, $1, Use::statement)}); }
| "CALL" reference                              { $$ = tree.node(SUBCALL, {SemRefUse(c, $2, Use::call)}); }
| "SubName" sub_arguments                       { $$ = SemSubName(c, nullptr, $1, $2); }
| owner "SubName" sub_arguments                 { $$ = SemSubName(c, $1, $2, $3); }

| jump label                                    { $$ = SemProcOnly(c, tree.node(GOTOSTMT, $1, {$2})); }
| "ON" expression jump labels                   { $$ = SemProcOnly(c, tree.node(ONGOTOSTMT, $3, {$2, $4})); }
| "RETURN"                                      { $$ = SemProcOnly(c, tree.node(RETURNSTMT)); }
| "EXIT" exit_kind                              { $$ = tree.node(EXITSTMT, $2); }
| "EndStmt"                                     { $$ = SemProcOnly(c, tree.node(ENDSTMT)); }
| "STOP"                                        { $$ = SemProcOnly(c, tree.node(STOPSTMT)); }

| "ON" "<onerror>" error_number jump error_target
                                                { $$ = SemOnError(c, tree.node(ONERRORSTMT, $4, {$3, $5})); }
| "ON" "<onerror>" error_number "RESUME" "NEXT" { $$ = SemOnError(c, tree.node(ONERRORSTMT, $4, {$3, nullptr})); }
| "RESUME" resume_target                        { $$ = SemResume(c, tree.node(RESUMESTMT, $1, {$2})); }
| "RESUME" "NEXT"                               { $$ = SemResume(c, tree.node(RESUMESTMT, $2, {nullptr})); }
| "ERROR" expression                            { $$ = tree.node(ERRORSTMT, {$2, nullptr}); }
| "ERROR" expression "," expression             { $$ = tree.node(ERRORSTMT, {$2, $4}); }
| "ERR" "=" expression                          { $$ = tree.node(ERRSTMT, {$3}); }

| "ON" "EVENT" declared_name "FROM" reference "CALL" declared_name
                                                { $$ = SemOnEvent(c, tree.node(ONEVENTSTMT, $6, {$3, $5, $7})); }
| "ON" "EVENT" declared_name "FROM" reference "REMOVE" handler
                                                { $$ = SemOnEvent(c, tree.node(ONEVENTSTMT, $6, {$3, $5, $7})); }

| "REDIM" redim_items                           { $$ = tree.node(REDIMSTMT, $1, {$2}); }
| "REDIM" "PRESERVE" redim_items                { $$ = tree.node(REDIMSTMT, $2, {$3}); }
| "ERASE" references                            { $$ = tree.node(ERASESTMT, {$2}); }
| "DELETE" reference                            { $$ = tree.node(DESTRUCTOR, {SemRefUse(c, $2, Use::value)}); }

| mid "(" target "," expression ")" "=" expression
                                                { $$ = tree.node(MIDSTMT, $1, {$3, $5, nullptr, $8}); }
| mid "(" target "," expression "," expression ")" "=" expression
                                                { $$ = tree.node(MIDSTMT, $1, {$3, $5, $7, $10}); }
| "LSET" target "=" expression                  { $$ = tree.node(BISTMT, $1, {$2, $4}); }
| "RSET" target "=" expression                  { $$ = tree.node(BISTMT, $1, {$2, $4}); }

| "PRINT" print_list                            { $$ = tree.node(PRINTSTMT, {nullptr, $2}); }
| "PRINT" hash_number "," print_list            { $$ = tree.node(PRINTSTMT, {$2, $4}); }
| "WRITE" hash_number                           { $$ = tree.node(WRITESTMT, {$2, tree.node(ArgList)}); }
| "WRITE" hash_number "," expressions           { $$ = tree.node(WRITESTMT, {$2, $4}); }
| "INPUT" hash_number "," targets               { $$ = tree.node(INPUTSTMT, $1, {$2, $4}); }
| "LINE" "INPUT" hash_number "," target         { $$ = tree.node(INPUTSTMT, $1, {$3, tree.node(ArgList, {$5})}); }

| "OPEN" expression file_mode file_access file_lock "AS" file_number record_length
                                                { $$ = tree.node(OPENSTMT, {$2, $3, $4, $5, $7, $8}); }
| "CLOSE"                                       { $$ = tree.node(CLOSESTMT, {nullptr}); }
| "CLOSE" file_numbers                          { $$ = $2; }
| "RESET"                                       { $$ = tree.node(RESETSTMT, $1); }
| transfer file_number "," optional_expression "," target
                                                { $$ = tree.node(PUTSTMT, $1, {$2, $4, $6}); }
| "SEEK" file_number "," expression             { $$ = tree.node(SEEKSTMT, $1, {$2, $4}); }
| "WIDTH" file_number "," expression            { $$ = tree.node(WIDTHSTMT, $1, {$2, $4}); }
| lock file_number record_number                { $$ = tree.node(LOCKSTMT, $1, {$2, $3, nullptr}); }
| lock file_number "," optional_expression "TO" expression
                                                { $$ = tree.node(LOCKSTMT, $1, {$2, $4, $6}); }
| "NAME" expression "AS" expression             { $$ = tree.node(FSTRSTMT, $1, {$2, $4}); }
| "FILECOPY" expression "," expression          { $$ = tree.node(FSTRSTMT, $1, {$2, $4}); }
| path_verb expression                          { $$ = tree.node(FSTRSTMT, $1, {$2}); }
| "SETFILEATTR" expression "," expression       { $$ = tree.node(SETATTRSTMT, $1, {$2, $4}); }

| "BEEP"                                        { $$ = tree.node(BEEPSTMT, $1); }
| "YIELD"                                       { $$ = SemProcOnly(c, tree.node(DOEVENTSSTMT, $1)); }
| "RANDOMIZE" optional_expression               { $$ = tree.node(RANDOMIZESTMT, {$2}); }
| "SENDKEYS" expression                         { $$ = SemProcOnly(c, tree.node(SENDKEYSSTMT, {$2, nullptr})); }
| "SENDKEYS" expression "," expression          { $$ = SemProcOnly(c, tree.node(SENDKEYSSTMT, {$2, $4})); }
| "EXECUTE" expression                          { $$ = SemProcOnly(c, tree.node(EXECUTESTMT, {$2})); }
| "ACTIVATEAPP" expression                      { $$ = tree.node(BISTMT, $1, {$2}); }
| "RUN" expression "," expression               { $$ = tree.node(BISTMT, $1, {$2, $4}); }
| "MESSAGEBOX" expression                       { $$ = tree.node(BISTMT, $1, {$2, nullptr, nullptr}); }
| "MESSAGEBOX" expression "," expression        { $$ = tree.node(BISTMT, $1, {$2, $4, nullptr}); }
| "MESSAGEBOX" expression "," optional_expression "," expression
                                                { $$ = tree.node(BISTMT, $1, {$2, $4, $6}); }
| date_or_time "=" expression                   { $$ = tree.node(BISTMT, $1, {$3}); }
;

target: reference                               { $$ = SemRefUse(c, $1, Use::target); };
assigned: target                                { $$ = SemTargetWhole(c, $1); };
targets:
  target                                        { $$ = tree.node(ArgList, {$1}); }
| targets "," target                            { $$ = tree.append($1, $3); }
;
references:
  reference                                     { $$ = tree.node(ArgList, {$1}); }
| references "," reference                      { $$ = tree.append($1, $3); }
;
sub_arguments:
  %empty                                        { $$ = nullptr; }
| "(" ")"                                       { $$ = tree.node(EmptyParens); }
| arguments                                     { $$ = $1; }
;

label: "<id>"                                   { $$ = SemLabel(c, $1, LABELREF); };
labels:
  label                                         { $$ = tree.node(ArgList, {$1}); }
| labels "," label                              { $$ = tree.append($1, $3); }
;
error_number:
  %empty                                        { $$ = nullptr; }
| "<number>"                                    { $$ = SemNumber(c, $1); }
| "<id>"                                        { $$ = SemRef(c, nullptr, $1, nullptr); }
;
error_target: label | "<number>"                { $$ = SemNumber(c, $1); };
resume_target: %empty { $$ = nullptr; } | error_target;
handler: %empty { $$ = nullptr; } | declared_name;

redim_items:
  redim_item                                    { $$ = tree.node(ArgList, {$1}); }
| redim_items "," redim_item                    { $$ = tree.append($1, $3); }
;
redim_item:
  declared_name "(" bounds ")" as_type          { $$ = SemRedimItem(c, $1, $3, $5); }
| declared_name "(" ")" as_type                 { $$ = SemRedimItem(c, $1, nullptr, $4); }
| declared_name as_type                         { $$ = SemRedimItem(c, $1, nullptr, $2); }
;

print_list: %empty { $$ = tree.node(ArgList); } | print_items | separators;
print_items:
  print_item                                    { $$ = tree.node(ArgList, {$1}); }
| separators print_item                         { $$ = tree.append($1, $2); }
;
separators:
  separator                                     { $$ = tree.node(ArgList, {$1}); }
| separators separator                          { $$ = tree.append($1, $2); }
| print_items separator                         { $$ = tree.append($1, $2); }
;
separator: ";" { $$ = tree.node(PrintSemi); } | "," { $$ = tree.node(PrintComma); };
print_item:
  expression
| "TAB" "(" expression ")"                      { $$ = tree.node(TabExpr, {$3}); }
| "SPC" "(" expression ")"                      { $$ = tree.node(SpcExpr, {$3}); }
;

hash_number: "#" expression                     { $$ = $2; };
file_number: expression | hash_number;
file_numbers:
  file_number                                   { $$ = tree.node(CLOSESTMT, {$1}); }
| file_numbers "," file_number                  { $$ = tree.append($1, $3); }
;
file_mode: %empty { $$ = nullptr; } | "FOR" mode_word { $$ = tree.node(FILEFLAG, $2); };
file_access: %empty { $$ = nullptr; } | "ACCESS" read_write { $$ = $2; };
file_lock:
  %empty                                        { $$ = nullptr; }
| "SHARED"                                      { $$ = tree.node(FILEFLAG, $1); }
| "LOCK" read_write                             { $$ = $2; }
;
read_write:
  "READ"                                        { $$ = tree.node(FILEFLAG, $1); }
| "WRITE"                                       { $$ = tree.node(FILEFLAG, $1); }
| "READ" "WRITE"                                { $$ = tree.node(FILEFLAG, $1, {tree.node(FILEFLAG, $2)}); }
;
record_length: %empty { $$ = nullptr; } | "LEN" "=" expression { $$ = $3; };
record_number: %empty { $$ = nullptr; } | "," expression { $$ = $2; };

/* Choices of one keyword; the value is the keyword's token. */

jump: "GOTO" | "GOSUB";
exit_kind: "FUNCTION" | "SUB" | "PROPERTY" | "DO" | "FOR" | "FORALL";
accessor: "GET" | "SET";
transfer: "GET" | "PUT";
lock: "LOCK" | "UNLOCK";
mode_word: "INPUT" | "OUTPUT" | "APPEND" | "RANDOM" | "BINARY";
path_verb: "KILL" | "MKDIR" | "RMDIR" | "CHDIR" | "CHDRIVE";
mid: "MID" | "MID$" | "MIDB" | "MIDB$";
date_or_time: "DATE" | "DATE$" | "TIME" | "TIME$";
function: "<function>" | mid | "LEN" | "MESSAGEBOX" | "SEEK" | "STRING";
plain_function: "<plainfunction>" | date_or_time | "YIELD";
input_function: "INPUT" | "INPUTB" | "INPUT$" | "INPUTB$";
error_function: "ERL" | "ERR" | "ERROR" | "ERROR$";
constant_word: "TRUE" | "FALSE" | "NULL" | "NOTHING" | "PI";

/* Expressions */

expression:
  "<number>"                                    { $$ = SemNumber(c, $1); }
| constant_word                                 { $$ = SemNumber(c, tree.node(NCONST, $1)); }
| "<strconst>"                                  { $$ = SemString($1); }
| "<prodconst>"                                 { $$ = SemHostConst(c, $1); }
| reference                                     { $$ = SemRefUse(c, $1, Use::value); }
| built_in
| "(" expression ")"                            { $$ = tree.node(OP_PAREN, {$2}); }
| numeric_operator "(" expression ")"           { $$ = tree.node($1, {$3}); }
| "-" expression %prec NEGATION                 { $$ = tree.node(OP_UMINUS, {$2}); }
| "NOT" expression                              { $$ = tree.node(OP_NOT, {$2}); }
| expression "^" expression                     { $$ = tree.node(OP_EXP, {$1, $3}); }
| expression "*" expression                     { $$ = tree.node(OP_MUL, {$1, $3}); }
| expression "/" expression                     { $$ = tree.node(OP_DIV, {$1, $3}); }
| expression "<intdiv>" expression              { $$ = tree.node(OP_IDIV, {$1, $3}); }
| expression "MOD" expression                   { $$ = tree.node(OP_MOD, {$1, $3}); }
| expression "+" expression                     { $$ = tree.node(OP_PLUS, {$1, $3}); }
| expression "-" expression                     { $$ = tree.node(OP_MINUS, {$1, $3}); }
| expression "&" expression                     { $$ = tree.node(OP_CONCAT, {$1, $3}); }
| expression relation expression %prec "="      { $$ = tree.node($2, {$1, $3}); }
| expression "LIKE" expression                  { $$ = tree.node(OP_LIKE, {$1, $3}); }
| expression "IS" expression                    { $$ = tree.node(OP_IS, {$1, $3}); }
| expression "AND" expression                   { $$ = tree.node(OP_AND, {$1, $3}); }
| expression "OR" expression                    { $$ = tree.node(OP_OR, {$1, $3}); }
| expression "XOR" expression                   { $$ = tree.node(OP_XOR, {$1, $3}); }
| expression "EQV" expression                   { $$ = tree.node(OP_EQV, {$1, $3}); }
| expression "IMP" expression                   { $$ = tree.node(OP_IMP, {$1, $3}); }
;
optional_expression: %empty { $$ = nullptr; } | expression;
expressions:
  expression                                    { $$ = tree.node(ArgList, {$1}); }
| expressions "," expression                    { $$ = tree.append($1, $3); }
;

relation:
  "="  { $$ = OP_EQ; }
| "<>" { $$ = OP_NE; } | "><" { $$ = OP_NE; }
| "<"  { $$ = OP_LT; }
| "<=" { $$ = OP_LE; } | "=<" { $$ = OP_LE; }
| ">"  { $$ = OP_GT; }
| ">=" { $$ = OP_GE; } | "=>" { $$ = OP_GE; }
;
numeric_operator:
  "ABS" { $$ = OP_ABS; } | "FIX" { $$ = OP_FIX; } | "FRACTION" { $$ = OP_FRACTION; } | "INT" { $$ = OP_INT; }
| "VSI_INFO" { $$ = OP_VSI; }
;

reference:
  "<id>" subscripts                             { $$ = SemRef(c, nullptr, $1, $2); }
| owner "<id>" subscripts                       { $$ = SemRef(c, $1, $2, $3); }
| "ME"                                          { $$ = SemMe(c); }
| "<productstr>"                                { $$ = SemHostName(c, *$1); }
;
owner:
  reference "."                                 { $$ = SemMember(c, $1); }
| "."                                           { $$ = SemMember(c, SemHostObject(c)); }
| "<id>" ".."                                   { $$ = SemParentMember(c, SemTypeName(c, $1)); }
;
subscripts:
  %empty                                        { $$ = nullptr; }
| "(" ")"                                       { $$ = tree.node(EmptyParens); }
| "(" arguments ")"                             { $$ = $2; }
;
arguments:
  argument                                      { $$ = tree.node(ArgList, {$1}); }
| arguments "," argument                        { $$ = tree.append($1, $3); }
;
argument:
  expression
| "BYVAL" expression                            { $$ = tree.node(OP_BYVAL, {$2}); }
| expression "TO" expression                    { $$ = tree.node(RangeExpr, {$1, $3}); }
;

built_in:
  function built_in_parentheses                 { $$ = SemIntrinsic(tree.node(INTRCALL, $1, {$2})); }
| plain_function optional_built_in_arguments    { $$ = SemIntrinsic(tree.node(INTRCALL, $1, {$2})); }
| input_function "(" expression "," file_number ")"
                                                { $$ = SemIntrinsic(
                                                      tree.node(INTRCALL, $1, {tree.node(ArgList, {$3, $5})})); }
| error_function optional_built_in_arguments    { $$ = SemErrFunction(tree.node(ERRCALL, $1, {$2})); }
| "<conversion>" "(" expression ")"             { $$ = SemCoerce(tree.node(COERCECALL, $1, {$3})); }
| "LISTTAG" "(" expression ")"                  { $$ = SemListTag(tree.node(LISTTAGCALL, {$3})); }
| "ISELEMENT" "(" expression ")"                { $$ = SemIsElement(tree.node(ISELEMENTCALL, {$3})); }
;
optional_built_in_arguments:
  %empty                                        { $$ = tree.node(ArgList); }
| built_in_parentheses
;
built_in_parentheses:
  "(" ")"                                       { $$ = tree.node(ArgList); }
| "(" expression ")"                            { $$ = tree.node(ArgList, {$2}); }
| "(" built_in_arguments ")"                    { $$ = $2; }
;
built_in_arguments:
  built_in_argument "," built_in_argument       { $$ = tree.node(ArgList, {$1, $3}); }
| built_in_arguments "," built_in_argument      { $$ = tree.append($1, $3); }
;
built_in_argument: %empty { $$ = tree.node(VoidExpr); } | expression;

%%

static int yyreport_syntax_error(const yypcontext_t* context, CompileContext&, Tree&, TerminalSet& acceptable) {
    yysymbol_kind_t kinds[YYNTOKENS];
    const int count = yypcontext_expected_tokens(context, kinds, YYNTOKENS);
    for (int i = 0; i < count; ++i) acceptable.insert(terminalName(kinds[i]));
    return 0;
}

int vss::terminalCount() {
    return YYNTOKENS;
}

std::string_view vss::terminalName(int terminal) {
    std::string_view name = yysymbol_name(static_cast<yysymbol_kind_t>(terminal));
    return name.starts_with('"') ? name.substr(1, name.size() - 2) : name;
}
