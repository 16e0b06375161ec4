// The walks over a form's graphics, and the lookups of its fields.

#include <algorithm>

#include "fcore/object/strings/text.h"
#include "filler/document/fields/field_names.h"
#include "filler/document/fields/form_field.h"
#include "filler/document/form/form.h"
#include "filler/document/form/form_globals.h"
#include "filler/document/form/page.h"
#include "filler/document/form/section.h"
#include "filler/document/host/messages.h"
#include "filler/document/tables/table.h"
#include "filler/document/tables/table_names.h"
#include "platform/system/code_page.h"

namespace vireo {
namespace {

using FieldTest = std::function<bool(FORMFIELD&)>;

/// The predicate of a walk that tests each field once.
GraphicPredicate fieldWhere(const FieldTest& test) {
    return [&test](GRAPHIC& graphic) {
        if (FIELDP(&graphic)) {
            return test(static_cast<FORMFIELD&>(graphic)) ? FINDGRAPHICRESULT::found : FINDGRAPHICRESULT::skipInner;
        }
        // A column would show the cells of the rows a second time.
        return graphic.typeId() == type::tableColumn ? FINDGRAPHICRESULT::skipInner : FINDGRAPHICRESULT::goOn;
    };
}

FORMFIELD* firstField(const Form& form, const FieldTest& test) {
    return static_cast<FORMFIELD*>(form.FINDGRAPHIC(fieldWhere(test)));
}

bool takesValues(const FORMFIELD& field) {
    return field.fieldType != FIELDTYPE::label;
}

std::string nameOf(const FORMFIELD& field) {
    return field.name ? *field.name : field.getScriptName().value_or("");
}

/// Setting a value runs scripts, which may add rows and close the form; so the fields are noted first.
void changeFields(const Form& form, const FieldTest& wanted, const std::function<void(FORMFIELD&)>& change) {
    std::vector<FORMFIELD*> fields;
    form.forEachField([&](FORMFIELD& field) {
        if (wanted(field)) fields.push_back(&field);
    });
    const FormWatch alive(form);
    for (FORMFIELD* field : fields) {
        if (alive) change(*field);
    }
}

}  // namespace

GRAPHIC* Form::FINDGRAPHIC(const GraphicPredicate& predicate) const {
    return FINDGRAPHICINLIST(pages, predicate);
}

GRAPHIC* Form::FINDGRAPHIC(uint32_t objectId) const {
    return FINDGRAPHIC([=](GRAPHIC& graphic) {
        return graphic.objectId == objectId ? FINDGRAPHICRESULT::found : FINDGRAPHICRESULT::goOn;
    });
}

void Form::forEachField(const std::function<void(FORMFIELD&)>& visit) const {
    firstField(*this, [&](FORMFIELD& field) {
        visit(field);
        return false;
    });
}

FORMFIELD* Form::FINDFIELD(uint16_t fieldId) const {
    return firstField(*this, [=](FORMFIELD& field) { return field.fieldId == fieldId; });
}

FORMFIELD* Form::FINDFIELD(std::string_view fieldName) const {
    const auto named = [=](FORMFIELD& field) { return platform::equalsIgnoringCase(nameOf(field), fieldName); };
    if (FORMFIELD* field = firstField(*this, named)) return field;
    if (const std::optional<uint16_t> id = DECODEFIELDNAME(fieldName)) return FINDFIELD(*id);
    return GETTABLEFIELD(*this, fieldName);
}

FORMFIELD* Form::GETFIELD(std::string_view fieldName) const {
    // A cell's name changes when a row is added above it.
    FORMFIELD* field = fieldIndex.find(fieldName);
    if (field && platform::equalsIgnoringCase(nameOf(*field), fieldName)) return field;
    if (const std::optional<uint16_t> id = DECODEFIELDNAME(fieldName)) return GETFIELD(*id);
    return GETTABLEFIELD(*this, fieldName);
}

MENUITEM* Form::GETMENUITEM(std::string_view itemName) const {
    return findMenuItem(menuItems, [=](MENUITEM& item) {
        return item.menuName && platform::equalsIgnoringCase(*item.menuName, itemName);
    });
}

Ref<Value> Form::GETVALUE(std::string_view fieldName) const {
    const FORMFIELD* field = GETFIELD(fieldName);
    return field ? field->value : nullptr;
}

std::vector<FORMFIELD*> Form::GETALLFIELDS() const {
    std::vector<FORMFIELD*> fields;
    forEachField([&](FORMFIELD& field) {
        if (takesValues(field) && !field.GETTABLE()) fields.push_back(&field);
    });
    return fields;
}

const std::vector<std::string>& Form::GETFIELDNAMES() {
    if (!fieldNames) {
        fieldNames.emplace();
        forEachField([this](FORMFIELD& field) {
            if (takesValues(field) && field.name && !whiteSpaceP(*field.name)) fieldNames->push_back(*field.name);
        });
    }
    return *fieldNames;
}

FORMFIELD* Form::CHECKFORREQUIREDFIELDS() const {
    if (requiredCheckOff) return nullptr;
    return firstField(*this, [](FORMFIELD& field) { return field.required && takesValues(field) && !field.VALUEP(); });
}

void Form::PROCESSFIELDDEFAULTVALUES() {
    changeFields(
        *this, [](FORMFIELD& field) { return static_cast<bool>(field.defaultValue); }, &FORMFIELD::USEDEFAULTVALUE);
}

void Form::CHECKNONLINKEDTABLES() {
    forEachTable(*this, [this](TABLE& table) { table.CHECKNONLINKEDSCROLLTABLE(*this); });
}

bool Form::MATCHPATTERN(std::string_view text) const {
    return std::any_of(pages.begin(), pages.end(), [&](auto& page) { return page->MATCHPATTERN(text); });
}

void Form::CLEARFORMVALUES(bool withoutAsking) {
    if (!withoutAsking && !userConfirms(Msg::clearAllValues)) return;
    const FormWatch alive(*this);
    pendingChanges.discard();
    // A signature field shows its signer for as long as the signature stands, and is emptied when that goes.
    changeFields(
        *this, [](FORMFIELD& field) { return takesValues(field) && !field.SIGNATUREFIELDP(); },
        [](FORMFIELD& field) { field.CLEARVALUE(); });
    if (!alive || !pendingChanges.commit()) return;
    fileName.empty() ? UNMODIFY() : MODIFY();
}

void Form::REMEMBERFIELD(FORMFIELD& field) {
    const FORMFIELD* holder = fieldIndex.find(field.fieldId);
    if (holder && holder != &field && !readingForPreview) {
        ERRORMESSAGE(Msg::duplicateFieldId, true, std::to_string(field.fieldId), field.name.value_or(""));
    }
    UPDATEFIELDTABLE(field);
}

void Form::UPDATEFIELDTABLE(FORMFIELD& field) {
    fieldIndex.add(field, field.fieldId, nameOf(field));
}

void Form::REMEMBERFIELDNAMES() {
    fieldIndex = {};
    forEachField([this](FORMFIELD& field) { REMEMBERFIELD(field); });
}

void Form::REMEMBERMENUITEM(std::string_view itemName) {
    fieldIndex.reserveName(itemName);
}

void Form::FIXUPALLFIELDIDS(const std::vector<Owned<GRAPHIC>>& graphics) {
    FINDGRAPHICINLIST(graphics, fieldWhere([this](FORMFIELD& field) {
                          fieldIndex.remove(field);
                          return false;
                      }));
    FINDGRAPHICINLIST(graphics, fieldWhere([this](FORMFIELD& field) {
                          field.fieldId = GETNEXTFIELDID();
                          UPDATEFIELDTABLE(field);
                          return false;
                      }));
}

void Form::noteObjectIds() {
    FINDGRAPHIC([this](GRAPHIC& graphic) {
        lastObjectId = std::max(lastObjectId, graphic.objectId);
        return FINDGRAPHICRESULT::goOn;
    });
}

}  // namespace vireo
