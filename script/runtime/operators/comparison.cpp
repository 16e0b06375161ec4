/*
 * Compares two cells and answers with a set of order bits, in which zero stands for a comparison
 * with NULL. OpCompare first brings operands of different types to one type, and OpComparison
 * checks the bits against those that its operator accepts. The conversion changes the operands in
 * place, so a caller that still needs them has to pass copies. LIKE goes its own way and matches
 * both sides as text.
 */
#include <utility>

#include "script/compiler/session/errors.h"
#include "script/compiler/strings/like.h"
#include "script/runtime/builtins/builtins.h"
#include "script/runtime/objects/object.h"
#include "script/runtime/operators/operators.h"
#include "script/runtime/value/conversion.h"

namespace vss {
namespace {

template <class T>
unsigned orderOf(T left, T right) {
    if (left == right) return order::equal;
    return order::unequal | (left < right ? order::less : order::greater);
}

/// A destroyed object counts as Nothing.
const ObjBase* identityOf(const Cell& cell) {
    // EMPTY and NULL are let through and count as Nothing, like a null object cell. Numbers and
    // texts beside an object raise the error.
    if (!cell.isObject() && cell.type() > ValType::null) raise(Error::typeMismatch);
    const ObjBase* object = cell.isObject() ? objectOf(cell) : nullptr;
    return object && !object->isDead() ? object : nullptr;
}

/// Two reals compare in the less precise type, and beside a CURRENCY as CURRENCY, if the value fits that.
void matchNumbers(Cell& left, Cell& right) {
    Cell* narrower = &left;
    Cell* wider = &right;
    if (narrower->type() > wider->type()) std::swap(narrower, wider);
    // EMPTY and whole numbers are simply widened to the other type. The rest of the function deals
    // with two types beyond LONG.
    if (narrower->type() <= ValType::longInteger) return ValCoerceNumeric(*narrower, wider->type());

    // CURRENCY ranks above the reals, so the swap makes it the target of the conversion tried
    // next.
    if (wider->type() == ValType::currency) std::swap(narrower, wider);
    // A DOUBLE 0.1 beside a SINGLE 0.1 is cut to SINGLE, and the two are equal. 1E300 does not fit
    // a SINGLE, so there the SINGLE is widened instead.
    if (!ValCoerceChecked(*wider, narrower->type())) ValCoerceNumeric(*narrower, wider->type());
}

void matchTextAndOther(Session& session, Cell& text, Cell& other) {
    // A text that is no VARIANT draws a VARIANT over to text, and a VARIANT text takes the type of
    // the other side. If neither is a VARIANT, the types do not match, except that EMPTY becomes
    // text beside either kind.
    if (other.type() == ValType::empty || (other.isVariant() && !text.isVariant()))
        ValToString(session, other);
    else if (text.isVariant())
        ValToType(session, text, other.type());
    else
        raise(Error::typeMismatch);
}

void OpVariantCompareTypes(Session& session, Cell& left, Cell& right) {
    if (left.type() == ValType::string)
        matchTextAndOther(session, left, right);
    else if (right.type() == ValType::string)
        matchTextAndOther(session, right, left);
    else
        matchNumbers(left, right);
}

}  // namespace

unsigned OpCompare(Session& session, Cell& left, Cell& right, bool ignoreCase) {
    if (left.type() > ValType::string || right.type() > ValType::string)
        return identityOf(left) == identityOf(right) ? order::equal : order::unequal;
    // No bit is set, which OpComparison turns into NULL and a FOR loop takes as its end.
    if (left.type() == ValType::null || right.type() == ValType::null) return 0;
    if (left.type() != right.type()) {
        // Between two VARIANTs, any text is greater than any number.
        const bool textAndNumber = (left.type() == ValType::string && isNumber(right.type())) ||
                                   (right.type() == ValType::string && isNumber(left.type()));
        // The type values themselves give the order, as STRING ranks above the numbers: the text
        // "1" is greater than the number 2.
        if (textAndNumber && left.isVariant() && right.isVariant()) return orderOf(left.type(), right.type());
        OpVariantCompareTypes(session, left, right);
    }

    switch (left.type()) {
    case ValType::empty: return order::equal;
    case ValType::integer: return orderOf(left.integer, right.integer);
    case ValType::longInteger: return orderOf(left.longInteger, right.longInteger);
    case ValType::single: return orderOf(left.single, right.single);
    case ValType::currency: return orderOf(left.currency, right.currency);
    case ValType::string: return orderOf(compareTexts(left.text(), right.text(), ignoreCase), 0);
    // DOUBLE and DATE share the field for reals.
    default: return orderOf(left.real, right.real);
    }
}

void OpComparison(Session& session, Comparison comparison, Cell& left, Cell& right, bool ignoreCase) {
    // Indexed by the value of the Comparison, so the order of the entries must match that
    // enumeration. Differing objects set the unequal bit alone: <> is true for them, but < and >
    // are false.
    constexpr unsigned accepted[] = {order::less,    order::less | order::equal,
                                     order::equal,   order::greater | order::equal,
                                     order::greater, order::unequal};
    const unsigned found = OpCompare(session, left, right, ignoreCase);
    setResult(left, right,
              found == 0 ? Cell::ofNull().asVariant() : Cell::ofBoolean(found & accepted[size_t(comparison)]));
}

void OpLike(Session& session, Cell& text, Cell& pattern, bool ignoreCase) {
    if (propagatesNull(text, pattern)) return;
    ValToString(session, text);
    ValToString(session, pattern);
    replace(text, Cell::ofBoolean(StrLike(text.text(), pattern.text(), ignoreCase)));
}

}  // namespace vss
