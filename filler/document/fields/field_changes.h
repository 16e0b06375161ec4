#pragma once

#include <unordered_map>
#include <vector>

#include "fcore/object/core/ref_object.h"
#include "filler/document/fields/field_watch.h"

namespace vireo {

class MultiParagraph;
class UNDOITEM;
class Value;

/// What a field held before one change.
class UNDOCHANGEFIELDVALUEITEM {
public:
    /// Either reference may be null.
    UNDOCHANGEFIELDVALUEITEM(FORMFIELD& changed, Ref<Value> value, Ref<MultiParagraph> text);
    UNDOCHANGEFIELDVALUEITEM(UNDOCHANGEFIELDVALUEITEM&& other) noexcept;
    ~UNDOCHANGEFIELDVALUEITEM();

    void doUndo() const;
    /// Null once the field is gone.
    FORMFIELD* changedField() const { return field.get(); }

private:
    FieldWatch field;
    Ref<Value> oldValue;
    Ref<MultiParagraph> oldText;
};

/// The value changes of the user's current action in one form: the field that was edited, and all that its events,
/// formulas and totals changed in turn.
class FieldChanges {
public:
    /// Keeps what the field held before the action first changed it, which is all that Undo needs: a script that
    /// writes a field a million times keeps one old value.
    void record(FORMFIELD& changed, const Ref<Value>& value, const Ref<MultiParagraph>& text);
    /// Ends the action by filing the changes as one undo step. False when there were none.
    bool commit();
    /// Forgets the action's changes. A step that it took back goes back where it was.
    void discard();
    /// Gives the action up: the fields get back what they held before it, and no undo step is filed for it.
    void rollBack();
    /// Whether the action has changes, or holds a step that it took back.
    bool empty() const { return changes.empty() && continued.empty(); }

    /// Takes the last of the steps back into the action, if it is `step` and holds value changes, so that the action's
    /// end files them and its own as one step: an entry that goes on after a command took it in is one entry. An
    /// action that ends with no change of its own files the step again as it was.
    void reopen(std::vector<Owned<UNDOITEM>>& steps, const UNDOITEM* step);
    /// Drops a step that was taken back, since what it would restore is no longer there.
    void forgetReopened();

private:
    /// Puts a step that was taken back where it came from, unless another has been filed there meanwhile.
    void restoreReopened();

    /// Oldest first.
    std::vector<UNDOCHANGEFIELDVALUEITEM> changes;
    /// Where each field's change lies in `changes`. A field made in place of one that is gone may have its address.
    std::unordered_map<const FORMFIELD*, size_t> positions;
    /// Of the step taken back, and the list that it came from.
    std::vector<UNDOCHANGEFIELDVALUEITEM> continued;
    std::vector<Owned<UNDOITEM>>* continuedFrom = nullptr;
};

}  // namespace vireo
