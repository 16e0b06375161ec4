/*
 * Connects the columns of a database table with the form fields that show them. Each attribute
 * owns a LinkedField, which watches the first field and remembers every field that lists the
 * attribute. firstCell decides whether the attribute fills one field or a run of cells, and
 * GETFIELDAT turns a row into a field on that basis; the tests for keys and values all rest on
 * these two. A link is first made, by linkToField or GETMATCHINGFIELDPROC, and only then entered
 * in the fields by ADDATTRIBUTETOFIELDS, which needs it to exist.
 */
#include "filler/connect/database/field_links.h"

#include <algorithm>

#include "fcore/text/rich/multi_paragraph.h"
#include "filler/document/form/form.h"
#include "filler/document/form/form_globals.h"
#include "filler/document/host/database.h"
#include "filler/document/host/messages.h"
#include "filler/document/tables/table.h"

namespace vireo {
namespace {

/// Either side may be destroyed first.
class LinkedField : public FieldLink {
public:
    explicit LinkedField(FORMFIELD& field) : first(field) {}
    // The fields hold plain pointers to the attribute, so they must be taken out before it goes.
    // Fields that were destroyed earlier have a null watch and are passed over.
    ~LinkedField() override {
        for (const FieldWatch& field : tied) {
            if (field) std::erase(field.get()->dbAttributes, attribute);
        }
    }

    // Called once for each cell of a run, always with the same owner, since only one attribute is
    // remembered. The newest attribute comes first in the field's list.
    void tie(DBATTRIBUTE& owner, FORMFIELD& field) {
        attribute = &owner;
        field.dbAttributes.insert(field.dbAttributes.begin(), attribute);
        tied.emplace_back(field);
    }

    // Becomes null when the field is destroyed; the attribute then counts as having no field.
    const FieldWatch first;

private:
    Object* attribute = nullptr;
    std::vector<FieldWatch> tied;
};

FORMFIELD* fieldOf(const FieldLink* link) {
    // The cast holds because the links made here are all of type LinkedField.
    return link ? static_cast<const LinkedField*>(link)->first.get() : nullptr;
}

/// Null unless the attribute fills a run.
TABLEFIELD* firstCell(const DBATTRIBUTE& attribute) {
    auto* cell = as<TABLEFIELD>(fieldOf(attribute.linkedField.get()));
    // A cell with a row count of 1 is treated like a plain field, and so is a cell that has no row
    // or column.
    return attribute.rowCount > 1 && cell && cell->row && cell->column ? cell : nullptr;
}

int placeInRun(const DBATTRIBUTE& attribute, const TABLEFIELD& cell) {
    return attribute.runsAcross ? cell.column->index : cell.row->index;
}

void ADDATTRIBUTE(FORMFIELD& field, DBATTRIBUTE& attribute) {
    // Cells are exempt, so one cell may keep several attributes of the same table.
    if (!typep(&field, type::tableField)) {
        // Loops over a copy, because resetting a link runs its destructor, which erases from
        // field.dbAttributes.
        for (Object* known : std::vector(field.dbAttributes)) {
            auto* other = static_cast<DBATTRIBUTE*>(known);
            if (other != &attribute && other->table == attribute.table) other->linkedField.reset();
        }
    }
    static_cast<LinkedField&>(*attribute.linkedField).tie(attribute, field);
}

std::unique_ptr<FieldLink> GETMATCHINGFIELDPROC(uint32_t fieldId) {
    // The range is checked before the id is narrowed: 65537 would otherwise become 1 and find the
    // wrong field.
    if (!_FORMBEINGREAD || fieldId > UINT16_MAX) return nullptr;
    FORMFIELD* field = _FORMBEINGREAD->FINDFIELD(static_cast<uint16_t>(fieldId));
    return field ? std::make_unique<LinkedField>(*field) : nullptr;
}

uint32_t GETFIELDIDPROC(const FieldLink& link) {
    const FORMFIELD* field = fieldOf(&link);
    return field ? field->fieldId : 0;
}

void COPYFIELDLINKFIELD(DBATTRIBUTE& copy, const FieldLink& original) {
    FORMFIELD* field = fieldOf(&original);
    if (!field) return;
    // Outside the copying of a registered form, the copy is linked to the very same field and is
    // not yet entered in it.
    if (!_COPYINGREGISTEREDFORMP) return linkToField(copy, *field);

    // Here the copy needs the field with the same id in the form being read. If there is none, the
    // copy stays unlinked and an error is shown.
    copy.linkedField = GETMATCHINGFIELDPROC(field->fieldId);
    if (!copy.LINKEDP()) return ERRORMESSAGE(Msg::programmingError);
    ADDATTRIBUTETOFIELDS(copy);
}

template <class Predicate>
bool anyAttribute(const DBTABLE& table, Predicate predicate) {
    // Stops at the first match, and is false for a table without attributes.
    return std::any_of(table.attributes.begin(), table.attributes.end(),
                       [&](const Owned<DBATTRIBUTE>& attribute) { return predicate(*attribute); });
}

bool VALUEP(const DBATTRIBUTE& attribute, int row) {
    return static_cast<bool>(GETFIELDLINKVALUEPROC(attribute, row));
}

}  // namespace

// The order follows the members of FieldAccessors, as the entries are matched by position.
const FieldAccessors fieldLinkAccessors = {GETMATCHINGFIELDPROC, GETFIELDIDPROC, GETFIELDLINKVALUEPROC,
                                           ADDATTRIBUTETOFIELDS, COPYFIELDLINKFIELD};

Object* tableOfAttribute(Object& attribute) {
    return static_cast<DBATTRIBUTE&>(attribute).table;
}

void linkToField(DBATTRIBUTE& attribute, FORMFIELD& field) {
    attribute.linkedField = std::make_unique<LinkedField>(field);
}

void ADDATTRIBUTETOFIELDS(DBATTRIBUTE& attribute) {
    const int rows = spansCellsP(attribute) ? attribute.rowCount : 1;
    for (int row = 0; row < rows; ++row) {
        FORMFIELD* field = GETFIELDAT(attribute, row);
        // Ends at the first missing cell, so a run that claims ten cells where only four exist is
        // entered in four. A field found here also proves that the link exists, which ADDATTRIBUTE
        // relies on.
        if (!field) break;
        ADDATTRIBUTE(*field, attribute);
    }
}

bool spansCellsP(const DBATTRIBUTE& attribute) {
    return firstCell(attribute) != nullptr;
}

FORMFIELD* GETFIELDAT(const DBATTRIBUTE& attribute, int row) {
    const TABLEFIELD* first = firstCell(attribute);
    if (!first) return fieldOf(attribute.linkedField.get());
    if (row < 0 || row >= attribute.rowCount) return nullptr;
    // A run that starts at index 2 has its row 3 at index 5, along the row or down the column.
    const int place = placeInRun(attribute, *first) + row;
    return attribute.runsAcross ? first->row->cell(place) : first->column->cell(place);
}

int GETTABLERECORDNUMBER(const DBATTRIBUTE& attribute, const FORMFIELD& field) {
    const TABLEFIELD* first = firstCell(attribute);
    const auto* cell = as<TABLEFIELD>(&field);
    // The reverse of GETFIELDAT: in a run that starts at index 2, the cell at index 4 is row 2.
    // Without a run it is 0.
    return first && cell ? placeInRun(attribute, *cell) - placeInRun(attribute, *first) : 0;
}

int GETRECORDNUMBER(const DBATTRIBUTE& attribute, const FORMFIELD& field) {
    // The current record is the one in the run's first row: if that is 10, the cell in row 2 shows
    // record 12. A plain field gives 0, whatever the current record.
    return GETTABLERECORDNUMBER(attribute, field) + (spansCellsP(attribute) ? attribute.table->currentRecord : 0);
}

Ref<Value> GETFIELDLINKVALUEPROC(const DBATTRIBUTE& attribute, int row) {
    const FORMFIELD* field = GETFIELDAT(attribute, row);
    if (!field) return nullptr;
    const auto* text = as<MultiParagraph>(field->value.get());
    return text && text->emptyStringP() ? nullptr : field->value;
}

int NUMBERRECORDSLINKED(const DBTABLE& table) {
    int longest = 1;
    for (const Owned<DBATTRIBUTE>& attribute : table.attributes) {
        // A file may claim more cells than there are.
        while (spansCellsP(*attribute) && GETFIELDAT(*attribute, longest)) ++longest;
    }
    return longest;
}

bool sharesKeysP(const DBTABLE& table) {
    return NUMBERRECORDSLINKED(table) > 1 && hasKeysP(table) && !keysInRowsP(table);
}

bool hasKeysP(const DBTABLE& table) {
    return anyAttribute(table, [](const DBATTRIBUTE& column) { return column.key; });
}

bool keysInRowsP(const DBTABLE& table) {
    return anyAttribute(table, [](const DBATTRIBUTE& column) { return column.key && spansCellsP(column); });
}

bool ALLKEYSFILLEDP(const DBTABLE& table, int row) {
    // Looks for a key without a value, so a table without keys passes. A key in a plain field
    // counts for every row.
    return !anyAttribute(table, [=](const DBATTRIBUTE& column) { return column.key && !VALUEP(column, row); });
}

bool SOMEKEYSFILLEDP(const DBTABLE& table, int row) {
    return anyAttribute(table, [=](const DBATTRIBUTE& column) { return column.key && VALUEP(column, row); });
}

bool SOMETABLEVALUEFILLEDP(const DBTABLE& table, int row) {
    // Plain fields are left out because they serve every row and would make empty rows look
    // filled.
    return anyAttribute(table, [=](const DBATTRIBUTE& column) { return spansCellsP(column) && VALUEP(column, row); });
}

}  // namespace vireo
