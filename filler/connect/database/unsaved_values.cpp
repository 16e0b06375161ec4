#include "filler/connect/database/unsaved_values.h"

#include <algorithm>
#include <string>
#include <vector>

#include "fcore/text/window/message_box.h"
#include "filler/connect/database/field_links.h"
#include "filler/connect/database/field_values.h"
#include "filler/connect/database/record_changes.h"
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

/// Whether the field shows in that row something else than its record held when it was read. A record that the form
/// has not read holds what the user typed.
bool typedP(const DBTABLE& table, size_t column, int row) {
    const DBATTRIBUTE& attribute = *table.attributes[column];
    const Ref<Value> held = GETFIELDLINKVALUEPROC(attribute, row);
    const size_t index = static_cast<size_t>(row) + (spansCellsP(attribute) ? table.currentRecord : 0);
    const DBRECORD* record = index < table.records.size() ? table.records[index].get() : nullptr;
    if (knownP(record)) return changedP(table, column, held.get(), *record);
    return held && !attribute.key;
}

/// The fields that hold such values, each once.
std::vector<const FORMFIELD*> typedFields(const Form& form) {
    std::vector<const FORMFIELD*> fields;
    if (!form.dbQuery || !isQuery(*form.dbQuery)) return fields;
    for (const Owned<DBTABLE>& table : static_cast<const DBQUERY&>(*form.dbQuery).tables) {
        // A look-up's values come with the record of another table, which is the one that keeps them.
        if (!table->updateMode) continue;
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
    std::vector<const FORMFIELD*> fields = typedFields(form);
    std::erase_if(fields,
                  [&](const FORMFIELD* field) { return std::count(conditions.begin(), conditions.end(), field); });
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

}  // namespace vireo
