// Entries that go on where they stood after a command, a page or a window has taken them in.

#include "filler/shell/window/kept_entry.h"

#include <algorithm>
#include <cstdlib>

#include "fcore/object/restrictions/restriction.h"
#include "fcore/text/editor/editor.h"
#include "filler/document/fields/form_field.h"
#include "filler/document/fields/input_field.h"
#include "filler/document/form/page.h"
#include "filler/document/host/application.h"
#include "filler/document/host/tool.h"
#include "filler/shell/window/form_state.h"
#include "platform/gui/control.h"

namespace vireo {
namespace {

FormState* stateOf(Form& form) {
    return as<FormState>(form.formState);
}

const PAGE* pageOf(const KeptEntry& entry) {
    const FORMFIELD* field = entry.field.get();
    return field ? field->GETPAGE() : nullptr;
}

/// Where the entry goes on in the text that the field shows now. A field that shows another text than the entry held,
/// as after a restriction has printed it anew or after Undo, goes on at its end, or selected whole if the entry was.
TextPlace placeIn(const MultiParagraph& shown, const KeptEntry& entry) {
    if (shown.plainText() == entry.text) return entry.place;
    const int end = shown.endOffset();
    const auto [first, last] = std::minmax(entry.place.anchor, entry.place.caret);
    const bool wholeSelected = first == 0 && last == static_cast<int>(entry.text.size()) && last > 0;
    return {wholeSelected ? 0 : end, end};
}

/// Whether the entry's text stands for the value that the field holds now, which it may show in its own format, as an
/// amount or a date.
bool holdsWhatWasTyped(const FORMFIELD& field, const KeptEntry& entry) {
    if (!entry.typed) return false;
    const Ref<MultiParagraph> text = entry.typed->copyMP();
    Ref<Value> read;
    if (!field.restriction) {
        read = parseGeneralValue(*text);
    } else if (Verdict verdict = field.restriction->parse(*text, TextSource::typed); verdict.ok()) {
        read = std::move(verdict.value);
    } else {
        return false;
    }
    return read && field.value && Value::Eql(read.get(), field.value.get());
}

const UNDOITEM* lastStepOf(const Form& form) {
    return form.undoList.empty() ? nullptr : form.undoList.back().get();
}

bool sameEntry(const KeptEntry& one, const KeptEntry& other) {
    return one.field.get() == other.field.get() && one.text == other.text && one.place.anchor == other.place.anchor &&
           one.place.caret == other.place.caret;
}

}  // namespace

EntryKeeper::EntryKeeper() : EntryKeeper(activeFormState()) {}

EntryKeeper::EntryKeeper(FormState* state) {
    if (!state) return;
    entry = state->openEntry();
    if (!entry) return;
    form = &state->form;
    formAlive.emplace(*form);
    lastStep = lastStepOf(*form);
}

EntryKeeper::~EntryKeeper() {
    if (!entry || !formAlive || !*formAlive) return;
    FormState* state = stateOf(*form);
    if (!state) return;
    const FORMFIELD* field = entry->field.get();
    // A command that left the entry open has taken nothing in.
    if (field && state->activeEditor && state->activeEditor->getEditedObject() == field->GETINPUTFIELD()) return;
    if (field && comboBoxInEdit() && comboBoxInEdit() == field->GETINPUTFIELD()) return;
    if (const UNDOITEM* step = lastStepOf(*form); step != lastStep) entry->takenInStep = step;
    state->keepEntry(std::move(*entry));
    state->resumeKeptEntry();
}

std::optional<KeptEntry> FormState::openEntry() const {
    // What is typed into an editable combo box stays in its control until the box takes it in.
    const INPUTFIELD* combo = activeEditor ? nullptr : comboBoxInEdit();
    if (platform::Control* control = combo && combo->GETFORM() == &form ? combo->controlWindow() : nullptr) {
        const int caret = control->caretPosition();
        return KeptEntry{.field = FieldWatch(*combo->GETFIELD()), .text = control->text(), .place = {caret, caret}};
    }
    const auto* area = activeEditor ? as<INPUTFIELD>(activeEditor->getEditedObject()) : nullptr;
    FORMFIELD* field = area ? area->GETFIELD() : nullptr;
    if (!field || area->listP() || field->GETINPUTFIELD() != area) return std::nullopt;
    KeptEntry open{.field = FieldWatch(*field),
                   .text = activeEditor->getText().plainText(),
                   .typed = activeEditor->getText().copyMP(),
                   .place = activeEditor->place()};
    if (lastResumed && sameEntry(lastResumed->first, open)) return lastResumed->second;
    return open;
}

void FormState::takeInEntry() {
    std::optional<KeptEntry> entry = openEntry();
    const UNDOITEM* before = lastStepOf(form);
    if (!endEdit()) {
        finishedit(true);
    } else if (entry) {
        entry->waited = true;
        if (const UNDOITEM* step = lastStepOf(form); step != before) entry->takenInStep = step;
        keepEntry(std::move(*entry));
    }
}

void FormState::keepEntry(KeptEntry entry) {
    const PAGE* page = pageOf(entry);
    if (!page) return;
    std::erase_if(keptEntries, [page](const KeptEntry& kept) { return pageOf(kept) == page; });
    keptEntries.push_back(std::move(entry));
}

bool FormState::keptEntryOnPage() const {
    return std::any_of(keptEntries.begin(), keptEntries.end(),
                       [this](const KeptEntry& kept) { return pageOf(kept) == currentPage; });
}

void FormState::afterToolInput() {
    if (_STATE != this) return;
    // The tool has begun a text: the user has gone on there.
    if (activeEditor) {
        std::erase_if(keptEntries, [this](const KeptEntry& kept) { return pageOf(kept) == currentPage; });
    } else if (_MOUSEMODE == MouseMode::select) {
        resumeKeptEntry();
    }
}

void FormState::resumeKeptEntry() {
    if (_STATE != this) return;
    std::erase_if(keptEntries, [](const KeptEntry& kept) { return !pageOf(kept); });
    const auto onPage = std::find_if(keptEntries.begin(), keptEntries.end(),
                                     [this](const KeptEntry& kept) { return pageOf(kept) == currentPage; });
    if (onPage == keptEntries.end()) {
        for (KeptEntry& kept : keptEntries) kept.waited = true;
        return;
    }
    // A tool that is chosen has the page until the user leaves it, and may have cleared the selection meanwhile.
    if (_MOUSEMODE != MouseMode::select) {
        for (KeptEntry& kept : keptEntries) kept.waited = true;
        return;
    }
    const KeptEntry entry = std::move(*onPage);
    keptEntries.erase(onPage);
    for (KeptEntry& kept : keptEntries) kept.waited = true;

    // Whatever has the keyboard now, or is about to get it, keeps it.
    FORMFIELD& field = *entry.field.get();
    INPUTFIELD* area = field.GETINPUTFIELD();
    if (!area || !area->text || activeEditor || comboBoxInEdit()) return;
    if (frameMessageWaits(WM_DELAYEDEDIT) || frameMessageWaits(WM_EDITFIRSTFIELD)) return;
    const bool selected = selectedP(&field) || selectedP(area);
    if (!selected && !(entry.waited && selection.empty())) return;
    if (!field.EDITABLEFIELDP() || field.SIGNATUREPROTECTEDFIELDP()) return;

    // It goes on as the same entry: without the events and the pick list that begin one.
    if (!selected) selectObject(false, field);
    if (area->listP()) return resumeTypedEntry(*area, entry);
    form.pendingChanges.discard();
    // What taking the entry in changed and what its end changes are one step of Undo, which takes back the whole entry.
    form.pendingChanges.reopen(form.undoList, entry.takenInStep);
    // Typing goes on in what was typed, not in the format that shows it: more digits of "12" are not cents of "$12.00".
    if (area->text->plainText() != entry.text && holdsWhatWasTyped(field, entry)) resumedText = entry.typed;
    resumedPlace = resumedText ? entry.place : placeIn(*area->text, entry);
    area->EDITSTRING(0, 0, false, false);
    resumedPlace.reset();
    resumedText = nullptr;
    lastResumed.reset();
    if (std::optional<KeptEntry> resumed = openEntry()) lastResumed.emplace(std::move(*resumed), entry);
}

void FormState::resumeTypedEntry(INPUTFIELD& combo, const KeptEntry& entry) {
    combo.EDITVALUE(0, 0, false);  // gives its control the keyboard
    platform::Control* control = combo.controlWindow();
    if (!control) return;
    const int end = static_cast<int>(control->text().size());
    const bool asItStood = control->text() == entry.text;
    const int anchor = asItStood ? std::min(entry.place.anchor, entry.place.caret) : end;
    const int length = asItStood ? std::abs(entry.place.caret - entry.place.anchor) : 0;
    control->selectText(anchor, length);
}

}  // namespace vireo
