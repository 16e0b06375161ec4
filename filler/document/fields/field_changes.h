#pragma once

#include <vector>

#include "fcore/object/core/ref_object.h"
#include "filler/document/fields/field_watch.h"

namespace vireo {

class MultiParagraph;
class Value;

/// What a field held before one change.
class UNDOCHANGEFIELDVALUEITEM {
public:
    /// Either reference may be null.
    UNDOCHANGEFIELDVALUEITEM(FORMFIELD& changed, Ref<Value> value, Ref<MultiParagraph> text);
    UNDOCHANGEFIELDVALUEITEM(UNDOCHANGEFIELDVALUEITEM&& other) noexcept;
    ~UNDOCHANGEFIELDVALUEITEM();

    void doUndo() const;

private:
    FieldWatch field;
    Ref<Value> oldValue;
    Ref<MultiParagraph> oldText;
};

/// The value changes of the user's current action in one form: the field that was edited, and all that its events,
/// formulas and totals changed in turn.
class FieldChanges {
public:
    void record(UNDOCHANGEFIELDVALUEITEM change) { changes.push_back(std::move(change)); }
    /// Ends the action by filing the changes as one undo step. False when there were none.
    bool commit();
    void discard() { changes.clear(); }
    /// Gives the action up: the fields get back what they held before it, and no undo step is filed.
    void rollBack();

private:
    /// Oldest first.
    std::vector<UNDOCHANGEFIELDVALUEITEM> changes;
};

}  // namespace vireo
