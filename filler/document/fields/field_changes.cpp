/*
 * Gathers the old values of fields during an action and files them as one undo step. `record`
 * fills the list, and the action ends through `commit`, `discard` or `rollBack`. A step taken back
 * by `reopen` is held apart until `commit` puts it ahead of the new changes.
 */
#include "filler/document/fields/field_changes.h"

#include <iterator>

#include "fcore/object/core/scoped.h"
#include "fcore/text/rich/multi_paragraph.h"
#include "filler/document/fields/form_field.h"
#include "filler/document/host/undo.h"

namespace vireo {
namespace {

constexpr TypeId undoChangeFieldValue = 186;

class UNDOCHANGEFIELDVALUE : public UNDOITEMLIST<UNDOCHANGEFIELDVALUEITEM> {
public:
    VIREO_OBJECT(undoChangeFieldValue);

    bool doUndo() override {
        // The scripts that run meanwhile may close the form, and this step goes with it.
        const std::vector<UNDOCHANGEFIELDVALUEITEM> changes = std::move(items);
        // Newest first, so that a field with two entries ends at its oldest value: with a reopened
        // 1 and a later 2, it gets 2 and then 1.
        for (auto change = changes.rbegin(); change != changes.rend(); ++change) change->doUndo();
        return true;
    }
};

}  // namespace

UNDOCHANGEFIELDVALUEITEM::UNDOCHANGEFIELDVALUEITEM(FORMFIELD& changed, Ref<Value> value, Ref<MultiParagraph> text)
    : field(changed), oldValue(std::move(value)), oldText(std::move(text)) {}

UNDOCHANGEFIELDVALUEITEM::UNDOCHANGEFIELDVALUEITEM(UNDOCHANGEFIELDVALUEITEM&& other) noexcept = default;

UNDOCHANGEFIELDVALUEITEM::~UNDOCHANGEFIELDVALUEITEM() = default;

void UNDOCHANGEFIELDVALUEITEM::doUndo() const {
    if (field) field.get()->SETVALUE(oldValue, oldText.get(), true);
}

void FieldChanges::record(FORMFIELD& changed, const Ref<Value>& value, const Ref<MultiParagraph>& text) {
    const auto [position, added] = positions.try_emplace(&changed, changes.size());
    // An entry whose field is gone gives null here, so a new field at the same address gets an
    // entry of its own, and `positions` turns to that one.
    if (!added && changes[position->second].changedField() == &changed) return;
    position->second = changes.size();
    changes.emplace_back(changed, value, text);
}

bool FieldChanges::commit() {
    if (changes.empty()) {
        restoreReopened();
        return false;
    }
    auto step = makeOwned<UNDOCHANGEFIELDVALUE>();
    // What the step taken back restores is older than the action's own changes, so it is undone last.
    step->items = std::exchange(continued, {});
    continuedFrom = nullptr;
    std::move(changes.begin(), changes.end(), std::back_inserter(step->items));
    changes.clear();
    // `positions` holds indexes into `changes`, so the two are emptied together.
    positions.clear();
    ADDUNDO(std::move(step));
    return true;
}

void FieldChanges::discard() {
    changes.clear();
    positions.clear();
    restoreReopened();
}

void FieldChanges::rollBack() {
    const Scoped undoing(_DOINGUNDOP, true);
    // Taken out first, so that a `record` that comes while old values are written back cannot
    // disturb the list being walked.
    const std::vector<UNDOCHANGEFIELDVALUEITEM> undone = std::exchange(changes, {});
    positions.clear();
    for (auto change = undone.rbegin(); change != undone.rend(); ++change) change->doUndo();
    restoreReopened();
}

void FieldChanges::reopen(std::vector<Owned<UNDOITEM>>& steps, const UNDOITEM* step) {
    // A step still held is dealt with before `steps` is examined, since it may go back into that
    // very list.
    restoreReopened();
    auto* reopened =
        !steps.empty() && steps.back().get() == step ? as<UNDOCHANGEFIELDVALUE>(steps.back().get()) : nullptr;
    if (!reopened) return;
    continued = std::move(reopened->items);
    // Only the list's address is kept, so `forgetReopened` must come before the list is destroyed.
    continuedFrom = &steps;
    steps.pop_back();
}

void FieldChanges::forgetReopened() {
    continued.clear();
    continuedFrom = nullptr;
}

void FieldChanges::restoreReopened() {
    // Both members are emptied at once, so a second call finds nothing to file.
    std::vector<Owned<UNDOITEM>>* steps = std::exchange(continuedFrom, nullptr);
    std::vector<UNDOCHANGEFIELDVALUEITEM> items = std::exchange(continued, {});
    if (!steps || items.empty() || !steps->empty()) return;
    auto step = makeOwned<UNDOCHANGEFIELDVALUE>();
    step->items = std::move(items);
    steps->push_back(std::move(step));
}

}  // namespace vireo
