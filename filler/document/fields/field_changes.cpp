#include "filler/document/fields/field_changes.h"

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
    if (!added && changes[position->second].changedField() == &changed) return;
    position->second = changes.size();
    changes.emplace_back(changed, value, text);
}

bool FieldChanges::commit() {
    if (changes.empty()) return false;
    auto step = makeOwned<UNDOCHANGEFIELDVALUE>();
    step->items.swap(changes);
    positions.clear();
    ADDUNDO(std::move(step));
    return true;
}

void FieldChanges::discard() {
    changes.clear();
    positions.clear();
}

void FieldChanges::rollBack() {
    const Scoped undoing(_DOINGUNDOP, true);
    const std::vector<UNDOCHANGEFIELDVALUEITEM> undone = std::exchange(changes, {});
    positions.clear();
    for (auto change = undone.rbegin(); change != undone.rend(); ++change) change->doUndo();
}

}  // namespace vireo
