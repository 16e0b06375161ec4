/*
 * Builds scripts from templates, stores them, and links a script's name to its source through the
 * line that opens the procedure. recalculateScriptName takes the name from that line, and
 * setScriptName writes a given name into it; both find the line by scanning the rich text. The
 * list functions at the end work on vectors that own their scripts, while a script merely points
 * back to its owner.
 */
#include "fcore/object/scripts/script.h"

#include <algorithm>
#include <optional>

#include "fcore/object/file/records.h"
#include "fcore/object/settings/messages.h"
#include "fcore/object/strings/text_reader.h"
#include "fcore/text/rich/multi_paragraph.h"

namespace vireo {

namespace tag {
constexpr Tag scriptName = 712;
constexpr Tag scriptKind = 713;
constexpr Tag scriptText = 714;
}  // namespace tag

namespace {

/// The last version whose scripts have no kind.
constexpr uint8_t versionWithoutKinds = 7;

libraryText::Number sourceTemplate(Script::Frame frame) {
    switch (frame) {
    case Script::Frame::declarations: return libraryText::declarationsTemplate;
    case Script::Frame::function: return libraryText::functionTemplate;
    default: return libraryText::subTemplate;
    }
}

// Moves the reader past the keyword and its blank, ready for the name.
bool skipProcedureKeyword(TextReader& line) {
    return line.skipWord("SUB ") || line.skipWord("FUNCTION ");
}

// The result points into the text and lives no longer than its line. Null text counts as having no
// lines.
template <class Predicate>
FontString* findLine(const MultiParagraph* text, Predicate wanted) {
    if (!text) return nullptr;
    for (const auto& paragraph : text->paragraphs) {
        for (const auto& line : paragraph->lines) {
            if (wanted(TextReader{line->getChars()})) return line.get();
        }
    }
    return nullptr;
}

struct ProcedureName {
    FontString& line;
    int start;
    int length;
};

/// The name in the first line that opens a procedure.
std::optional<ProcedureName> findScriptFunctionLine(const MultiParagraph* text) {
    // The lambda takes its reader by value, so the keyword has to be skipped again below.
    FontString* line = findLine(text, [](TextReader candidate) { return skipProcedureKeyword(candidate); });
    if (!line) return std::nullopt;
    TextReader reader{line->getChars()};
    skipProcedureKeyword(reader);
    // In "SUB Box_Click ()" the keyword and its blank take 4 characters and the name is Box_Click,
    // so start is 4 and length 9.
    const std::string_view name = reader.skipBlanks().takeWhile(validScriptNameCharP);
    if (name.empty()) return std::nullopt;
    // The name is a view into the line's own characters, which makes the pointer difference its
    // offset.
    return ProcedureName{*line, static_cast<int>(name.data() - line->getChars().data()), static_cast<int>(name.size())};
}

}  // namespace

Script::Script() = default;

Script::Script(std::string_view name, int8_t kind, std::string_view parameters, std::string_view body,
               ScriptableObject* owner, Frame frame)
    : name(name),
      kind(kind),
      text(makeRef<MultiParagraph>(fillIn(loadMRCString(sourceTemplate(frame)), name, parameters, body))),
      owner(owner) {}

// The text is copied, since a shared Ref would let an edit in one script show in the other. The
// owner stays null until it is set, as setScriptsOwners does.
Script::Script(const Script& other)
    : Object(other),
      name(other.name),
      kind(other.kind),
      text(other.text ? other.text->copyMP() : nullptr),
      firstLine(other.firstLine) {}

Script::~Script() = default;

Owned<Object> Script::copyObject() const {
    return makeOwned<Script>(*this);
}

void Script::newwrite(File& file, uddword) const {
    file.writeStringAttrib(tag::scriptName, name);
    file.writeNumberAttrib<int8_t>(tag::scriptKind, kind);
    newwriteObject(file, tag::scriptText, text.get());
}

bool Script::readAttrib(File& file, Tag tag) {
    switch (tag) {
    case tag::scriptName: name = file.readString(); return true;
    case tag::scriptKind: kind = file.read<int8_t>(); return true;
    case tag::scriptText: text = readRecord<MultiParagraph>(file); return true;
    default: return false;
    }
}

// The order of reads is the stored layout. Versions up to 7 have no kind byte, so kind keeps its
// earlier value, 0 in a new script.
void Script::read(File& file) {
    name = file.readString();
    if (!savedVersion().upTo(versionWithoutKinds)) kind = file.read<int8_t>();
    // The result is dropped, but the read is needed to move the file on to the text.
    readOldList<Object>(file);  // no longer used
    text = makeRef<MultiParagraph>();
    text->read(file);
    file.skip(2);
}

// A zero presence byte gives null, with nothing more read.
Owned<Script> Script::readCreate(File& file) {
    if (!file.read<uint8_t>()) return nullptr;
    auto script = makeOwned<Script>();
    script->read(file);
    return script;
}

// Without a procedure line the name stays as it was.
void Script::recalculateScriptName() {
    if (const auto found = findScriptFunctionLine(text.get()))
        name = found->line.getChars().substr(found->start, found->length);
}

void Script::setScriptName(std::string_view newName) {
    const auto found = findScriptFunctionLine(text.get());
    if (!found) return;
    // Deleting first keeps start valid for the insertion, whatever the lengths of the two names.
    found->line.deleteSelectionInternal(found->start, found->start + found->length);
    found->line.insertStringInternal(found->start, newName);
}

// Blank lines, opening lines and END lines do not count, so an empty procedure gives false, as
// does null text.
bool Script::nonNullScriptP() const {
    return findLine(text.get(), [](TextReader line) {
        return !whiteSpaceP(line.rest) && !skipProcedureKeyword(line) && !line.skipWord("END SUB") &&
               !line.skipWord("END FUNCTION");
    });
}

Script* getScriptOfType(const Scripts& scripts, int8_t kind) {
    const auto found =
        std::find_if(scripts.begin(), scripts.end(), [&](const auto& script) { return script->kind == kind; });
    return found == scripts.end() ? nullptr : found->get();
}

// Needed after a list is copied or read, because neither brings the owners along.
void setScriptsOwners(const Scripts& scripts, ScriptableObject* owner) {
    for (const auto& script : scripts) script->owner = owner;
}

// The front place also makes this the script that ScriptableObject::getScript falls back on. The
// reference is to the script, not to the vector's slot, so later insertions do not break it. The
// owner is not set here.
Script& addScriptToScripts(Scripts& scripts, Owned<Script> script) {
    return **scripts.insert(scripts.begin(), std::move(script));
}

bool validScriptNameCharP(char c) {
    return platform::isLetterOrDigit(c) || c == '_';
}

}  // namespace vireo
