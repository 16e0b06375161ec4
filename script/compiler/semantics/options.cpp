/*
 * Applies options, default types and modifiers to the state that later declarations read. Several
 * statements must stand before the declarations they would affect, and flags in the settings
 * record what has been seen so that a late one is reported. Modifiers collect in the context until
 * SemDeclEnd resets them.
 */
#include <algorithm>

#include "script/compiler/codegen/generation.h"
#include "script/compiler/scanner/characters.h"
#include "script/compiler/semantics/actions.h"
#include "script/compiler/semantics/scope.h"

namespace vss {
namespace {

void setArrayBase(CompileContext& c, TreeNode& value) {
    // Earlier arrays may have taken their lower bound from the old base, so it can no longer
    // change.
    if (c.settings.arraySeen) return CompReportError(c, Message::baseAfterArray);
    const std::optional<Constant> base = SemEvalConst(c, value);
    // The type is tested before the integer field is read. Only 0 and 1 pass.
    if (!base || base->number.type() != ValType::integer || base->number.integer < 0 || base->number.integer > 1) {
        return CompReportError(c, Message::illegalOptionBase);
    }
    c.settings.arrayBase = base->number.integer;
}

bool checkPublicAllowed(CompileContext& c) {
    const bool forbidden = c.module.options & moduleOption::forbidPublic;
    if (forbidden) CompReportError(c, Message::publicNotAllowed);
    return !forbidden;
}

// Gives the index of a letter in the default types: both "c" and "C" give 2. Longer words give
// nothing.
std::optional<size_t> SemDefLetter(const TreeNode& letter) {
    return letter.text.size() == 1 ? std::optional<size_t>(upperAscii(letter.text.front()) - 'A') : std::nullopt;
}

void SemDefRange(CompileContext& c, const TreeNode& range, uint16_t type) {
    const std::optional<size_t> first = SemDefLetter(range[0]);
    const std::optional<size_t> last = SemDefLetter(range[1]);
    if (!first || !last) return CompReportError(c, Message::illegalRange);
    // The ends may come in either order, so Z-A covers the same letters as A-Z.
    for (size_t letter = std::min(*first, *last); letter <= std::max(*first, *last); ++letter) {
        // Stops at the first letter that already has a nonzero type. If E is taken, the range D-F
        // sets D and leaves F alone.
        if (c.settings.defaultTypes[letter]) return CompReportError(c, Message::duplicateRange);
        c.settings.defaultTypes[letter] = type;
    }
}

}  // namespace

void SemOption(CompileContext& c, Token option, TreeNode* value) {
    if (!checkModuleLevel(c)) return;
    const bool comparison = isAnyOf(option, "CASE"_token, "NOCASE"_token);
    // CASE and NOCASE share one entry, so either excludes the other. The entry is made before the
    // option's own checks, so a rejected OPTION BASE still counts as given.
    if (!c.settings.optionsGiven.insert(comparison ? "COMPARE"_token : option).second) {
        return CompReportError(c, Message::duplicateOption);
    }
    switch (option) {
    // BASE needs its value node; the default null is meant for options without one.
    case "BASE"_token: return setArrayBase(c, *value);
    case "DECLARE"_token:
        if (c.settings.implicitDeclarationSeen) CompReportError(c, Message::declareAfterImplicit);
        return;
    case "PUBLIC"_token:
        // When PUBLIC is forbidden, that error is the only one reported.
        if (checkPublicAllowed(c) && c.settings.declarationSeen)
            CompReportError(c, Message::optionPublicAfterDeclaration);
        return;
    case "NOCASE"_token: c.module.options |= moduleOption::compareNoCase; return;
    default: c.module.options &= ~moduleOption::compareNoCase; return;
    }
}

void SemDefType(CompileContext& c, Token keyword, const TreeNode& ranges) {
    if (!checkModuleLevel(c)) return;
    if (c.settings.declarationSeen) return CompReportError(c, Message::defTypeAfterDeclaration);
    // The keywords are in the order of the declared types.
    const auto type = static_cast<uint16_t>(numberOf(keyword) - numberOf("DEFVAR"_token));
    // DEFVAR gives type 0, DEFINT 1 and DEFSTR 6. Ranges are handled one by one, so an error in
    // one does not stop the next.
    for (const TreeNode* range : ranges) SemDefRange(c, *range, type);
}

TreeNode* SemUse(CompileContext& c, TreeNode* statement) {
    if (checkModuleLevel(c) && c.settings.declarationSeen) CompReportError(c, Message::useAfterDeclaration);
    return statement;
}

void SemVisibility(CompileContext& c, Token modifier) {
    if (modifier == "STATIC"_token) {
        c.modifiers.isStatic = true;
    } else {
        // The module's ban on PUBLIC is checked only at module level. STATIC leaves this flag
        // alone, so the two can be combined.
        c.modifiers.isPublic = modifier == "PUBLIC"_token && (!c.atModuleLevel() || checkPublicAllowed(c));
    }
}

void SemDeclEnd(CompileContext& c) {
    c.modifiers = {};
}

}  // namespace vss
