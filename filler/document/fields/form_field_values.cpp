// How a field's value is checked, set and shown, and what a change of it sets going.

#include <algorithm>
#include <utility>
#include <vector>

#include "fcore/object/core/scoped.h"
#include "fcore/object/settings/international.h"
#include "fcore/object/strings/stream.h"
#include "fcore/text/window/choose_from_list.h"
#include "fcore/text/window/message_box.h"
#include "filler/document/fields/form_field.h"
#include "filler/document/fields/input_field.h"
#include "filler/document/fields/selection_item.h"
#include "filler/document/form/form.h"
#include "filler/document/form/form_globals.h"
#include "filler/document/host/application.h"
#include "filler/document/host/database.h"
#include "filler/document/host/form_view.h"
#include "filler/document/host/messages.h"
#include "filler/document/host/undo.h"

namespace vireo {

bool _SCROLLINGTABLEP = false;
bool FORMFIELD::derivingValues = false;
bool FORMFIELD::showingSigner = false;

namespace {

bool loadingP() {
    return _READINGEXECUTIONFORM || _READINGFORMVALUES;
}

void showRefusal(std::string_view message, std::string_view caption) {
    vireoMessageBox(_HMAINWND, message, caption, messageBox::iconExclamation, generalHelp, _HELPFILENAME);
}

bool userKeepsEntry(const std::string& message) {
    return askQuestion(_HMAINWND, false, LOADRCSTRING(Msg::invalidRestrictionValue),
                       message + std::string(LOADRCSTRING(Msg::exitEditAnyway)), generalHelp,
                       _HELPFILENAME) == Answer::yes;
}

/// Highlights the entry of the field's own value, or none when it has no value or one that is not among them, so that
/// Enter never replaces what the user typed by another value.
Ref<Value> pickFrom(const FORMFIELD& field, const Possibilities& entries) {
    const std::string own = field.value ? field.PRINTVALUE(field.value.get())->plainText() : "";
    int highlighted = highlightNone;
    initializeChooseFromList();
    for (const Possibility& entry : entries) {
        const bool isOwn = field.value && entry.value && field.PRINTVALUE(entry.value.get())->plainText() == own;
        if (isOwn && highlighted == highlightNone) highlighted = static_cast<int>(&entry - &entries[0]);
        addChooseFromList(entry.label);
    }
    const int chosen =
        chooseFromList(false, generalHelp, LOADRCSTRING(Msg::pickList), _HMAINWND, _HELPFILENAME, highlighted);
    return chosen >= 0 ? entries[chosen].value : nullptr;
}

}  // namespace

Ref<MultiParagraph> FORMFIELD::PRINTVALUE(const Value* shown) const {
    Ref<MultiParagraph> printed = shown ? Restriction::print(restriction.get(), shown) : nullptr;
    return printed ? printed : makeRef<MultiParagraph>("");
}

Ref<Value> FORMFIELD::VERIFYINPUT(MultiParagraph& text) const {
    if (!restriction) return parseGeneralValue(text);
    const Verdict verdict = restriction->parse(text, _READINGFORMVALUES ? TextSource::stored : TextSource::typed);
    if (verdict.ok()) return verdict.value;
    if (_READINGFORMVALUES) return &text;
    if (restriction->allowOverride) return userKeepsEntry(verdict.message) ? &text : nullptr;
    showRefusal(verdict.message, LOADRCSTRING(Msg::entryRefusedCaption));
    return nullptr;
}

void FORMFIELD::VERIFYANDSETVALUE(Ref<Value> newValue, const MultiParagraph* typed, bool withParagraphInfo) {
    const Verdict verdict = Restriction::verifyValue(restriction.get(), newValue.get());
    if (verdict.ok()) {
        SETVALUE(verdict.value, typed, withParagraphInfo);
    } else {
        showRefusal(verdict.message, _SZAPPNAME);
    }
}

void FORMFIELD::loadValue(Ref<MultiParagraph> stored) {
    if (!stored) return;
    const Scoped loading(_READINGFORMVALUES, true);
    // A restriction would read an empty text as 0 or as "No".
    Ref<Value> loaded = stored;
    if (!stored->emptyStringP()) loaded = readStoredValue(stored);
    SETVALUE(std::move(loaded), stored.get());
}

Ref<Value> FORMFIELD::readStoredValue(const Ref<MultiParagraph>& stored) {
    Form* file = _FORMBEINGREAD;
    const std::optional<std::string> name = getScriptName();
    const bool kept =
        file && name && std::ranges::find(file->keptInDoubt.fields, *name) != file->keptInDoubt.fields.end();
    if (!file || (!kept && file->notationRecord == FormHeader::NotationRecord::sound) ||
        file->keptInDoubt.notations.empty()) {
        const ValueSettingsScope notation(file && file->valueSettings ? &*file->valueSettings : nullptr);
        return VERIFYINPUT(*stored);
    }
    // One of the notations that the record may mean printed the text: those that print it back as it stands could have
    // done so. Where none does, the notation that wrote a restricted value may be one that the record has lost; any
    // notation may have written a text that no restriction governs.
    const std::vector<International>& notations = file->keptInDoubt.notations;
    const std::string written = stored->plainText();
    std::vector<Ref<Value>> couldRead;
    std::vector<Ref<Value>> couldWrite;
    const International* likeliestWriter = nullptr;
    bool firstReads = false;
    const auto reading = [&](const International& settings, TextSource source) -> Ref<Value> {
        const ValueSettingsScope notation(&settings);
        const Ref<MultiParagraph> text = stored->copyMP();
        if (restriction) {
            Verdict verdict = restriction->parse(*text, source);
            return verdict.ok() ? verdict.value : nullptr;
        }
        const Ref<Value> read = parseGeneralValue(*text);
        return read.get() == text.get() ? nullptr : read;  // a text, not a number in this notation
    };
    for (const International& settings : notations) {
        Ref<Value> read = reading(settings, TextSource::stored);
        if (!read) continue;
        const ValueSettingsScope notation(&settings);
        if (PRINTVALUE(read.get())->plainText() == written) {
            if (!likeliestWriter) likeliestWriter = &settings;
            couldWrite.push_back(read);
        }
        firstReads = firstReads || &settings == &notations.front();
        couldRead.push_back(std::move(read));
    }
    const bool byPrintingBack = !couldWrite.empty() || restriction;
    const std::vector<Ref<Value>>& readings = byPrintingBack ? couldWrite : couldRead;
    // A record that could not be read gives the reader's own notation first, and the reader is told that the values
    // read by it: a value reads so only where that one is among the readings. A value kept at an earlier reading reads
    // so too, so that every later reader keeps what the first kept; one kept under a doubtful record had readings that
    // differ, and stays kept either way.
    const bool firstMustRead = kept || file->notationRecord == FormHeader::NotationRecord::unreadable;
    const bool firstAmongReadings = byPrintingBack ? likeliestWriter == &notations.front() : firstReads;
    const auto asTheFirst = [&](const Ref<Value>& each) { return Value::Eql(readings.front().get(), each.get()); };
    if (!readings.empty() && (firstAmongReadings || !firstMustRead) && std::ranges::all_of(readings, asTheFirst))
        return readings.front();
    // What nothing reads is a text of its own. Otherwise any reading might change what the value meant: it stays as
    // it was written until the user looks at it.
    if (couldRead.empty() && !restriction) return stored;
    if (name) file->valuesInDoubt.push_back(*name);
    keptInDoubt = stored;
    // A script reads it as the likeliest notation that could have written it has it typed, or else as the first that
    // reads it at all.
    keptReading = likeliestWriter ? reading(*likeliestWriter, TextSource::typed) : nullptr;
    for (const International& settings : notations) {
        if (keptReading) break;
        keptReading = reading(settings, TextSource::typed);
    }
    return stored;
}

void FORMFIELD::USEDEFAULTVALUE() {
    const Scoped noEntry(derivingValues, true);
    SETVALUE(defaultValue, nullptr, true);
}

void FORMFIELD::enterValue(Ref<Value> newValue, const MultiParagraph* typed, bool withParagraphInfo) {
    const FieldWatch watch(*this);
    SETVALUE(std::move(newValue), typed, withParagraphInfo);
    if (Form* form = watch ? GETFORM() : nullptr) form->pendingChanges.commit();
}

void FORMFIELD::SETVALUE(Ref<Value> newValue, const MultiParagraph* typed, bool withParagraphInfo) {
    const FieldWatch watch(*this);
    if (const auto protection = SIGNATUREPROTECTEDFIELDP()) {
        if (protection == SIGNATUREACTION::lock) return;
        INVALIDATESIGNATURES();
        if (!watch) return;
    }
    // Otherwise a script could have it name someone who did not sign, while the signature still verifies.
    if (!std::exchange(showingSigner, false) && signedSignatureFieldP()) return;
    if (newValue && !loadingP() && !_DOINGUNDOP && !derivingValues) beforeEntry();
    if (FormView* view = _READINGFORMVALUES ? nullptr : GETFORMSTATE()) view->modify();

    recordForUndo();
    const bool changed = !Value::Eql(value.get(), newValue.get());
    // An equal entry may still differ in its fonts.
    if (changed || typed) keptValueBytes.clear();
    value = std::move(newValue);
    valueReplaced();
    showValue(typed, withParagraphInfo);

    if (watch && changed && !_READINGFORMVALUES && !_SCROLLINGTABLEP) AFTERSETVALUE();
    if (watch && !loadingP()) afterChange();
}

void FORMFIELD::recordForUndo() {
    Form* form = GETFORM();
    // Undo cannot bring a signature back, so it must not bring back the signer's name either.
    if (!form || _DOINGUNDOP || _DISABLEUNDOP || loadingP() || SIGNATUREFIELDP()) return;
    const INPUTFIELD* area = GETINPUTFIELD();
    form->pendingChanges.record(*this, value, area ? area->text : nullptr);
}

void FORMFIELD::showValue(const MultiParagraph* typed, bool withParagraphInfo) {
    if (fieldType != FIELDTYPE::input) {
        for (SELECTIONITEM* item : selectionItems()) item->SETCHECK(value.get());
        return;
    }
    INPUTFIELD* area = GETINPUTFIELD();
    if (!area) return;
    // A list keeps the text too, for printing.
    const Ref<MultiParagraph> printed = PRINTVALUE(value.get());
    area->SETSTRING(typed && typed->Eql(*printed) ? *typed : *printed,
                    withParagraphInfo || !typep(value.get(), type::multiParagraph));
    area->SELECTVALUE(value.get());
}

void FORMFIELD::AFTERSETVALUE() {
    const FieldWatch watch(*this);
    for (size_t i = 0; watch && i < dbAttributes.size(); ++i) {
        Object& attribute = *dbAttributes[i];
        if (tableOfAttribute(attribute) != _DBTABLEBEINGSET) setAttributeValue(attribute, *this, value.get());
    }
    if (watch && (!_INITIALIZEFORMDATA || afterEditWhileInitialising)) RAISEEVENT(FieldScript::afterEdit);
    if (watch) EVALUATEINPUTFORMULAS();
}

void FORMFIELD::EVALUATEINPUTFORMULAS() {
    // A formula may change the list, or close the form.
    for (const FieldWatch& dependent : std::vector(formulaDependents)) {
        if (dependent) dependent.get()->RAISEEVENT(FieldScript::formula);
    }
}

void FORMFIELD::ADDINPUTFORMULA(FORMFIELD& dependent) {
    const bool known = std::any_of(formulaDependents.begin(), formulaDependents.end(),
                                   [&](const FieldWatch& other) { return other.get() == &dependent; });
    if (&dependent != this && !known) formulaDependents.emplace(formulaDependents.begin(), dependent);
}

Script* FORMFIELD::GETFORMULA(bool create) {
    constexpr auto kind = static_cast<int8_t>(FieldScript::formula);
    Script* formula = getScriptOfType(scripts, kind);
    if (formula || !create) return formula;
    return &addScriptToScripts(scripts, makeOwned<Script>(*getFullScriptName(kind), kind, "", "", this));
}

Ref<Value> FORMFIELD::GETDATASOURCEVALUE() {
    Possibilities entries;
    if (dataSourceKind == DataSourceKind::list && sourceValues) {
        for (const Ref<Value>& choice : *sourceValues) {
            Stream text;
            text.write(choice.get(), false, false);
            entries.push_back({text.getString(), choice});
        }
    } else if (dataSourceKind == DataSourceKind::table && sourceTable) {
        entries = sourcePossibilities(*sourceTable);
    }
    return entries.empty() ? nullptr : pickFrom(*this, entries);
}

Possibilities* FORMFIELD::GETPOSSIBILITYDATA() {
    if (possibilityData) return &*possibilityData;
    if (dataSourceKind == DataSourceKind::list && sourceValues) {
        possibilityData.emplace();
        for (const Ref<Value>& choice : *sourceValues) {
            const auto* text = as<MultiParagraph>(choice.get());
            const bool blank = text && text->emptyStringP();
            possibilityData->push_back({PRINTVALUE(choice.get())->plainText(), blank ? nullptr : choice});
        }
    } else if (dataSourceKind == DataSourceKind::table && sourceTable) {
        // A paint during the query must not start another one.
        possibilityData.emplace();
        possibilityData = sourcePossibilities(*sourceTable);
    }
    return possibilityData ? &*possibilityData : nullptr;
}

}  // namespace vireo
