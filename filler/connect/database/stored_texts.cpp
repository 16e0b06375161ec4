#include "filler/connect/database/stored_texts.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "fcore/object/settings/help.h"
#include "fcore/object/strings/text.h"
#include "fcore/object/values/simple_values.h"
#include "fcore/text/rich/multi_paragraph.h"
#include "fcore/text/window/message_box.h"
#include "filler/connect/database/field_links.h"
#include "filler/connect/database/field_values.h"
#include "filler/connect/scripting/key_playback.h"
#include "filler/document/fields/form_field.h"
#include "filler/document/host/application.h"
#include "filler/document/host/messages.h"
#include "fquery/links/query.h"
#include "platform/system/code_page.h"

namespace vireo {
namespace {

/// Those that the save in progress has met and left as the database holds them, since the user has not been asked.
std::vector<CutTextEdit> unasked;

/// Of the fields in the column's run, the one that shows the text; else the first.
const FORMFIELD& fieldShowing(const DBTABLE& table, const DBATTRIBUTE& attribute, std::string_view text) {
    for (int row = 1; row < NUMBERRECORDSLINKED(table); ++row) {
        const FORMFIELD* field = GETFIELDAT(attribute, row);
        if (field && field->PRINTVALUE(field->value.get())->plainText() == text) return *field;
    }
    return *GETFIELDAT(attribute, 0);
}

/// Whether the user has let the field's text replace what the database holds.
bool mayReplace(DBTABLE& table, size_t column, const std::string& text, size_t storedLength, const std::string& lost) {
    const auto sameEdit = [&](const auto& other) { return other.column == column && other.text == text; };
    const auto answer = std::find_if(table.replacements.begin(), table.replacements.end(), sameEdit);
    if (answer != table.replacements.end()) return answer->replace;
    if (std::none_of(unasked.begin(), unasked.end(),
                     [&](const CutTextEdit& edit) { return edit.table == &table && sameEdit(edit); })) {
        const std::string name = nameInMessages(fieldShowing(table, *table.attributes[column], text));
        unasked.push_back({&table, column, text, name, storedLength, lost});
    }
    return false;
}

bool lostInField(std::string_view character) {
    return character != "?" && platform::fromUtf8(character) == "?";
}

std::string namesOfCharacters(const std::vector<std::string_view>& characters) {
    std::string names;
    for (const std::string_view character : characters) {
        if (!lostInField(character)) continue;
        std::array<char, 16> name;
        std::snprintf(name.data(), name.size(), "U+%04X", static_cast<unsigned>(platform::firstCharacter(character)));
        names += (names.empty() ? "" : ", ") + std::string(name.data());
    }
    return names;
}

/// A stored text with an edit in it.
struct MergedEdit {
    /// UTF-8.
    std::string text;
    /// The characters that the field could not show and the edit replaces.
    std::string lost;
};

constexpr std::string_view crLf = "\r\n";

/// The characters of a stored text, each as one that a field shows: a line break of CR LF is one character.
std::vector<std::string_view> storedCharacters(std::string_view stored) {
    std::vector<std::string_view> characters;
    for (const std::string_view character : platform::splitUtf8(stored)) {
        if (character == "\n" && !characters.empty() && characters.back() == "\r") {
            characters.back() = std::string_view(characters.back().data(), crLf.size());
        } else {
            characters.push_back(character);
        }
    }
    return characters;
}

/// A field's text as the stored one breaks its lines: as its first line break does, and as the database's texts
/// are written where it has none.
std::string withLineBreaksOf(std::string_view stored, std::string_view utf8) {
    const size_t firstBreak = stored.find('\n');
    const bool plain = firstBreak != std::string_view::npos && (firstBreak == 0 || stored[firstBreak - 1] != '\r');
    std::string text;
    for (const char c : utf8) c == '\n' && !plain ? text.append(crLf) : text.append(1, c);
    return text;
}

/// Makes in `stored` the edit that turned `before`, the field's text for it, into `after`. Where each character of the
/// stored text has one in the field, what the edit leaves alone stays as it is stored, line breaks included; the line
/// breaks that the edit brings are those of the stored text.
MergedEdit mergedEdit(std::string_view stored, std::string_view before, std::string_view after) {
    const std::vector<std::string_view> characters = storedCharacters(stored);
    std::string shown;
    for (const std::string_view character : characters) {
        shown += character == crLf ? "\n" : platform::fromUtf8(character);
    }
    if (shown != before) return {withLineBreaksOf(stored, platform::toUtf8(after)), namesOfCharacters(characters)};
    const size_t kept = std::min(before.size(), after.size());
    size_t prefix = 0, suffix = 0;
    while (prefix < kept && before[prefix] == after[prefix]) ++prefix;
    while (suffix < kept - prefix && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) ++suffix;

    const auto join = [&](size_t from, size_t to) {
        std::string text;
        for (size_t index = from; index < to; ++index) text += characters[index];
        return text;
    };
    const size_t replacedEnd = before.size() - suffix;
    return {join(0, prefix) +
                withLineBreaksOf(stored, platform::toUtf8(after.substr(prefix, after.size() - suffix - prefix))) +
                join(replacedEnd, before.size()),
            namesOfCharacters({characters.begin() + static_cast<ptrdiff_t>(prefix),
                               characters.begin() + static_cast<ptrdiff_t>(replacedEnd)})};
}

bool isText(const Value* value) {
    return as<StringValue>(value) || as<MultiParagraph>(value);
}

}  // namespace

void storeText(DBTABLE& table, size_t column, ColumnValue& written, const StoredCell& stored) {
    const FORMFIELD& field = *GETFIELDAT(*table.attributes[column], 0);
    const std::string text = field.PRINTVALUE(written.value.get())->plainText();
    const auto keepStored = [&] {
        written.kept = stored;
        written.stays = true;
    };
    if (textLength(stored.value.get()) > longestFieldText) {
        if (!mayReplace(table, column, text, textLength(stored.value.get()), "")) keepStored();
        return;
    }
    if (stored.binary || !stored.bytes || !isText(stored.value.get())) return;
    // A text that the field shows whole goes as the field prints it, unless line breaks are to be kept as stored.
    const bool breaksLines = stored.bytes->find('\n') != std::string::npos || as<MultiParagraph>(written.value.get());
    if (stored.exact && !breaksLines) return;
    const MergedEdit edit = mergedEdit(*stored.bytes, shownText(field, stored.value.get()), text);
    if (!edit.lost.empty() && !mayReplace(table, column, text, 0, edit.lost)) return keepStored();
    written.kept = StoredCell{edit.text, false, written.value};
}

void keepReadText(ColumnValue& written, const StoredCell& read) {
    if (read.bytes && !read.binary && isText(read.value.get())) written.kept = read;
}

void keepTextReadByLinks(const DBTABLE& table, size_t column, int row, ColumnValue& written) {
    const FORMFIELD* field = GETFIELDAT(*table.attributes[column], row);
    if (!field || !table.query || !isText(written.value.get()) || row < 0) return;
    for (const Owned<DBTABLE>& other : table.query->tables) {
        const size_t index = static_cast<size_t>(other->currentRecord) + static_cast<size_t>(row);
        if (index >= other->records.size()) continue;
        const DBRECORD& record = *other->records[index];
        for (size_t each = 0; each < std::min(other->attributes.size(), record.cells.size()); ++each) {
            const StoredCell& read = record.cells[each];
            if (GETFIELDAT(*other->attributes[each], row) == field &&
                showsFetchedValue(*field, written.value.get(), read.value.get())) {
                return keepReadText(written, read);
            }
        }
    }
}

std::vector<CutTextEdit> takeUnaskedTexts() {
    return std::exchange(unasked, {});
}

bool userLetsReplace(const CutTextEdit& edit) {
    const ScriptKeysBarred realKeysOnly;
    constexpr uint16_t flags = messageBox::yesNo | messageBox::iconQuestion | messageBox::defaultButton2;
    const std::string question =
        edit.lost.empty()
            ? fillIn(LOADRCSTRING(Msg::replaceLongerText), edit.fieldName, longestFieldText, edit.storedLength)
            : fillIn(LOADRCSTRING(Msg::replaceUnshownCharacters), edit.fieldName, edit.lost);
    return vireoMessageBox(_HMAINWND, question, _SZAPPNAME, flags, generalHelp, _HELPFILENAME) == MessageButton::yes;
}

}  // namespace vireo
