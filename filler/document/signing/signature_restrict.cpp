/*
 * Keeps the list of field ids that a signature field covers, and turns it into the fields of a
 * given form. The order of that list is the order of the signed data, so whoever changes it
 * changes what existing signatures verify against. Values pass through unchecked, since the field
 * merely shows its signer.
 */
#include "filler/document/signing/signature_restrict.h"

#include <algorithm>

#include "fcore/object/file/file.h"
#include "fcore/text/rich/multi_paragraph.h"
#include "filler/document/form/form.h"
#include "filler/document/tables/table_field.h"

namespace vireo {
namespace {
namespace tag {
constexpr Tag coveredFields = 818;
}
}  // namespace

bool SIGNATURERESTRICT::covers(uint16_t fieldId) const {
    return std::find(coveredFieldIds.begin(), coveredFieldIds.end(), fieldId) != coveredFieldIds.end();
}

std::vector<FORMFIELD*> SIGNATURERESTRICT::coveredFields(const Form& form) const {
    std::vector<FORMFIELD*> fields;
    for (const uint16_t id : coveredFieldIds) {
        FORMFIELD* field = form.GETFIELD(id);
        if (field) fields.push_back(field);
        // The cells added below a listed cell follow it directly. With ids 5 and 9, where 9 is a
        // cell with two added ones, the result is field 5, cell 9 and its two added cells.
        if (const auto* cell = as<TABLEFIELD>(field)) {
            const auto added = cell->addedCells();
            fields.insert(fields.end(), added.begin(), added.end());
        }
    }
    return fields;
}

Verdict SIGNATURERESTRICT::parse(MultiParagraph& text, TextSource) const {
    return Verdict::accept(&text);
}

Ref<MultiParagraph> SIGNATURERESTRICT::printObject(const Value* value) const {
    return Value::print(value);
}

Verdict SIGNATURERESTRICT::verifyValueVirtual(Value* value) const {
    return Verdict::accept(value);
}

Owned<Object> SIGNATURERESTRICT::copyObject() const {
    return makeOwned<SIGNATURERESTRICT>(*this);
}

void SIGNATURERESTRICT::newwrite(File& file, uddword flags) const {
    Restriction::newwrite(file, flags);
    // A 16-bit count comes before the ids, and readAttrib reads them back in the same order.
    file.writeAttrib(tag::coveredFields, [&] {
        file.write<uint16_t>(coveredFieldIds.size());
        for (const uint16_t id : coveredFieldIds) file.write<uint16_t>(id);
    });
}

bool SIGNATURERESTRICT::readAttrib(File& file, Tag tag) {
    if (tag != tag::coveredFields) return Restriction::readAttrib(file, tag);
    for (size_t count = file.readCount(sizeof(uint16_t)); count > 0; --count) {
        coveredFieldIds.push_back(file.read<uint16_t>());
    }
    return true;
}

}  // namespace vireo
