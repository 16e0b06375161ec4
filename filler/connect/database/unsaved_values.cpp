#include "filler/connect/database/unsaved_values.h"

#include <algorithm>
#include <string>
#include <vector>

#include "fcore/text/window/message_box.h"
#include "filler/connect/database/field_links.h"
#include "filler/connect/database/field_values.h"
#include "filler/connect/database/record_changes.h"
#include "filler/connect/database/write_plan.h"
#include "filler/connect/scripting/key_playback.h"
#include "filler/document/fields/form_field.h"
#include "filler/document/form/form.h"
#include "filler/document/host/application.h"
#include "filler/document/host/database.h"
#include "filler/document/host/messages.h"
#include "fquery/links/query.h"

namespace vireo {
namespace {

/// How many fields the question names before it only counts the others.
constexpr size_t mostFieldsNamed = 3;

/// Whether the field shows in that row something else than its record held when it was read. Without such a record,
/// a value that no record read before holds was typed: one that stays after a key without a record is not.
bool typedP(const DBTABLE& table, size_t column, int row) {
    const DBATTRIBUTE& attribute = *table.attributes[column];
    const Ref<Value> held = GETFIELDLINKVALUEPROC(attribute, row);
    const size_t index = static_cast<size_t>(row) + (spansCellsP(attribute) ? table.currentRecord : 0);
    const DBRECORD* record = index < table.records.size() ? table.records[index].get() : nullptr;
    if (knownP(record)) return changedP(table, column, held.get(), *record);
    const FORMFIELD* field = GETFIELDAT(attribute, row);
    const auto read = [&](const Ref<DBRECORD>& before) {
        return showsFetchedValue(*field, held.get(), before->getValue(static_cast<int>(column)));
    };
    return held && field && !attribute.key && std::none_of(table.readBefore.begin(), table.readBefore.end(), read);
}

/// The fields that hold such values in the tables, each once.
std::vector<const FORMFIELD*> typedFields(const std::vector<const DBTABLE*>& tables) {
    std::vector<const FORMFIELD*> fields;
    for (const DBTABLE* table : tables) {
        for (size_t column = 0; column < table->attributes.size(); ++column) {
            const DBATTRIBUTE& attribute = *table->attributes[column];
            const int rows = spansCellsP(attribute) ? NUMBERRECORDSLINKED(*table) : 1;
            for (int row = 0; row < rows; ++row) {
                const FORMFIELD* field = GETFIELDAT(attribute, row);
                if (field && std::count(fields.begin(), fields.end(), field) == 0 && typedP(*table, column, row)) {
                    fields.push_back(field);
                }
            }
        }
    }
    return fields;
}

/// Those that a save writes. A look-up's values come with the record of another table, which is the one that keeps
/// them.
std::vector<const DBTABLE*> writtenTables(const Form& form) {
    std::vector<const DBTABLE*> tables;
    if (!form.dbQuery || !isQuery(*form.dbQuery)) return tables;
    for (const Owned<DBTABLE>& table : static_cast<const DBQUERY&>(*form.dbQuery).tables) {
        if (table->updateMode) tables.push_back(table.get());
    }
    return tables;
}

/// Those of them that a new key in the field reads again, because it finds a record for it.
std::vector<const DBTABLE*> tablesReadFor(const FORMFIELD& field, Value* key) {
    std::vector<const DBTABLE*> tables;
    for (Object* link : field.dbAttributes) {
        const auto& attribute = static_cast<const DBATTRIBUTE&>(*link);
        DBTABLE& table = *attribute.table;
        if (!attribute.key || !table.updateMode || !table.queryMode || table.databaseType != DatabaseType::odbc) {
            continue;
        }
        const int row = GETTABLERECORDNUMBER(attribute, field);
        Row keys = table.linkedRow(row);
        keys[table.GETLISTBOXITEMINDEX(&attribute)].value = key;
        if (!keysFilled(keys)) continue;
        const SqlResult found = table.QUERYDB(keys);
        if (!found.records.empty()) tables.push_back(&table);
    }
    return tables;
}

std::string namesOf(const std::vector<const FORMFIELD*>& fields);

/// Asks about the fields, which hold values that a step would replace.
bool mayReplace(Form& form, const std::vector<const FORMFIELD*>& fields) {
    if (fields.empty()) return true;
    const ScriptKeysBarred realKeysOnly;
    switch (askQuestion(_HMAINWND, true, _SZAPPNAME, NEWRCSTRING(Msg::unsavedRecordChanges, namesOf(fields)),
                        generalHelp, _HELPFILENAME, Answer::cancel)) {
    case Answer::yes: return form.NEWSAVEEXECUTIONFORMNF() && !form.modified;
    case Answer::no: return true;
    case Answer::cancel: break;
    }
    return false;
}

std::string namesOf(const std::vector<const FORMFIELD*>& fields) {
    std::string names;
    for (size_t i = 0; i < std::min(fields.size(), mostFieldsNamed); ++i) {
        names += (i > 0 ? ", " : "") + nameInMessages(*fields[i]);
    }
    if (fields.size() > mostFieldsNamed) {
        names += NEWRCSTRING(Msg::andMoreFields, std::to_string(fields.size() - mostFieldsNamed));
    }
    return names;
}

}  // namespace

bool mayReplaceTypedValues(Form& form, const std::vector<const FORMFIELD*>& conditions) {
    std::vector<const FORMFIELD*> fields = typedFields(writtenTables(form));
    std::erase_if(fields,
                  [&](const FORMFIELD* field) { return std::count(conditions.begin(), conditions.end(), field); });
    return mayReplace(form, fields);
}

bool mayEnterKey(FORMFIELD& field, Value* key) {
    Form* form = field.GETFORM();
    if (!form || showsFetchedValue(field, field.value.get(), key)) return true;
    // Only a key of a record with typed values costs a look into the database.
    if (typedFields(writtenTables(*form)).empty()) return true;
    return mayReplace(*form, typedFields(tablesReadFor(field, key)));
}

}  // namespace vireo
