/*
 * Turns the names that fields are given into ones they may bear, and derives script names from
 * them. A field without a stored name goes by a generated one, made of a prefix and its number,
 * which `DECODEFIELDNAME` reads back. `SETNAME` brings name, number, title and the form's table
 * into line in one pass.
 */
#include "filler/document/fields/field_names.h"

#include <algorithm>
#include <charconv>

#include "fcore/object/strings/text.h"
#include "filler/document/fields/form_field.h"
#include "filler/document/fields/text.h"
#include "filler/document/form/form.h"
#include "filler/document/host/messages.h"
#include "filler/document/host/scripting.h"
#include "platform/system/code_page.h"

namespace vireo {
namespace {

constexpr std::string_view generatedPrefix = "Field";

bool nameCharacterP(char c) {
    return c == '_' || platform::isLetterOrDigit(c);
}

/// Nothing for an empty text.
std::optional<std::string> properNameFor(std::string_view given) {
    std::string proper = COERCETOPROPERFIELDNAME(given);
    // The user is told, but the repaired name is used all the same.
    if (!PROPERFIELDNAMEP(given)) ERRORMESSAGE(Msg::invalidFieldName, true, given, proper);
    return proper.empty() ? std::nullopt : std::optional(std::move(proper));
}

}  // namespace

bool PROPERFIELDNAMEP(std::string_view name) {
    return !name.empty() && platform::isLetter(name.front()) && std::all_of(name.begin(), name.end(), nameCharacterP);
}

std::string COERCETOPROPERFIELDNAME(std::string_view name) {
    // A first character that is no letter goes behind an F: "2nd name" becomes "F2nd_name".
    std::string proper = name.empty() || platform::isLetter(name.front()) ? "" : "F";
    for (char c : name) proper += nameCharacterP(c) ? c : '_';
    return proper;
}

std::optional<uint16_t> DECODEFIELDNAME(std::string_view name) {
    if (!startsWithIgnoringCase(name, generatedPrefix)) return std::nullopt;
    uint16_t id = 0;
    const auto parsed = std::from_chars(name.data() + generatedPrefix.size(), name.data() + name.size(), id);
    // "field12" gives 12; "Field" alone, or "Field70000", which exceeds 16 bits, gives nothing.
    return parsed.ec == std::errc{} ? std::optional(id) : std::nullopt;
}

std::string FORMFIELD::GETGENSYMEDNAME() const {
    return std::string(generatedPrefix) + std::to_string(fieldId);
}

std::optional<std::string> FORMFIELD::getScriptName() const {
    return makeLegalName(name ? *name : GETGENSYMEDNAME());
}

std::optional<std::string> FORMFIELD::getFullScriptName(int8_t kind) const {
    switch (FieldScript{kind}) {
    case FieldScript::beforeEdit: return NEWRCSTRING(Msg::beforeScriptName, *getScriptName());
    case FieldScript::afterEdit: return NEWRCSTRING(Msg::afterScriptName, *getScriptName());
    default: return NEWRCSTRING(Msg::formulaScriptName, *getScriptName());
    }
}

bool FORMFIELD::SETNAME(std::optional<std::string_view> newName) {
    const std::optional<std::string> proper = newName ? properNameFor(*newName) : std::nullopt;
    Form* form = GETFORM();
    // Checked before anything is changed, so a refusal leaves the field as it was.
    if (const FORMFIELD* namesake = form && proper ? form->FINDFIELD(*proper) : nullptr; namesake && namesake != this) {
        ERRORMESSAGE(Msg::fieldNameTaken);
        return false;
    }
    // Must come before `name` is set, since `titleFollowsName` compares the title with the old
    // name.
    if (proper && titleFollowsName()) title->SETSTRING(*proper);

    // Giving field 7 the name "Field7" stores no name, since that is what it is called without
    // one.
    name = proper == GETGENSYMEDNAME() ? std::nullopt : proper;
    // The field takes over the number in its name: "Field12" makes `fieldId` 12. Zero stands for
    // no number, so "Field0" leaves it alone.
    if (const uint16_t id = name ? DECODEFIELDNAME(*name).value_or(0) : 0) fieldId = id;
    if (form) form->UPDATEFIELDTABLE(*this);
    // Only a warning: the name is already stored.
    if (name && VIREOSCRIPTKEYWORD(*name)) ERRORMESSAGE(Msg::fieldNameIsKeyword);
    return true;
}

/// Whether the title only repeats the name, or is still that of a new field.
bool FORMFIELD::titleFollowsName() const {
    if (!title || !title->text) return false;
    if (!name) return GETDISPLAYNAME() == LOADRCSTRING(Msg::field);
    const FontString* firstLine = title->text->getLine(0);
    return name->empty() || (firstLine && firstLine->getChars() == *name);
}

std::optional<std::string> FORMFIELD::GETDISPLAYNAME() const {
    if (!title || !title->text) return std::nullopt;
    return title->text->plainText();
}

void FORMFIELD::SETDISPLAYNAME(std::optional<std::string_view> text) {
    // No text removes the title, while an empty one keeps a title with nothing in it.
    if (!text) return title.reset();
    if (!title) makeTitle(*text, 0, 0);
    title->SETSTRING(*text);
}

}  // namespace vireo
