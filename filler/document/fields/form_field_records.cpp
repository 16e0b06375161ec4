// A field as templates store it, and its value as filled forms do.

#include <algorithm>

#include "fcore/object/file/records.h"
#include "filler/document/fields/flag_bits.h"
#include "filler/document/fields/form_field.h"
#include "filler/document/fields/text.h"
#include "filler/document/form/form_values.h"

namespace vireo {
namespace {

namespace fieldTag {
// Writes and reads a field's definition, and writes its value apart from it under the field's id.
// The current layout packs the settings into one flag word and stores the rest as tagged
// attributes, which readAttrib takes one at a time. The old layout has no tags: readOld must
// consume its parts in exactly the stored order, with flag bits telling which optional ones are
// there. Both layouts share the flag word and the helpers for ids and margins, so a change to one
// of these affects both. Graphics and titles that are read get a link back to the field that owns
// them.
constexpr Tag extraByte = 1200;
constexpr Tag id = 1201;
constexpr Tag nextId = 1202;
constexpr Tag wideSpacing = 1203;
constexpr Tag narrowSpacing = 1204;
constexpr Tag wideMargins = 1205;
constexpr Tag narrowMargins = 1206;
constexpr Tag links = 1207;
constexpr Tag name = 1208;
constexpr Tag title = 1209;
constexpr Tag restriction = 1210;
constexpr Tag graphics = 1211;
constexpr Tag defaultValue = 1212;
constexpr Tag helpIndex = 1213;
constexpr Tag helpText = 1214;
constexpr Tag sourceValues = 1215;
constexpr Tag sourceTable = 1216;
// Carries the extra byte, the id and the next id together. The separate tags 1200 to 1202 are
// understood on reading, but newwrite does not produce them.
constexpr Tag ids = 1217;
}  // namespace fieldTag

/// What a record of the old layout holds.
namespace oldFlag {
// Each bit announces an optional part, or the wide form of a number. A part whose bit is clear
// takes up no bytes, so a misjudged bit would shift everything read after it.
constexpr uint32_t name = 0x100;
constexpr uint32_t title = 0x200;
constexpr uint32_t restriction = 0x800;
constexpr uint32_t beforeEdit = 0x1000;
constexpr uint32_t afterEdit = 0x2000;
constexpr uint32_t help = 0x4000;
constexpr uint32_t wideSpacing = 0x8000;
constexpr uint32_t wideMargins = 0x10000;
constexpr uint32_t formula = 0x20000;
constexpr uint32_t defaultValue = 0x40000;
}  // namespace oldFlag

constexpr unsigned fieldWord = 2;
// These bits leave 0x001C free for the field type and 0x0780 for the placement; a new flag must
// not overlap either.
constexpr FlagBit<FieldSettings> fieldBits[] = {
    {&FieldSettings::scriptReferenced, 0x0001}, {&FieldSettings::autoSize, 0x0020},
    {&FieldSettings::enabled, 0x0040},          {&FieldSettings::spareFlag, 0x0800},
    {&FieldSettings::required, 0x1000},         {&FieldSettings::spareFlag2, 0x2000},
    {&FieldSettings::lookUpOnEdit, 0x4000},     {&FieldSettings::afterEditWhileInitialising, 0x8000},
};
constexpr unsigned typeShift = 2, typeMask = 7;
constexpr unsigned placementShift = 7, placementMask = 15;

// The byte of the links.
constexpr unsigned sourceKindMask = 7;
// The first bit above the mask of the source kind, so both share one byte.
constexpr unsigned groupwareBit = 8;

// Spacing changes to two bytes from 128 on, although margins use a single byte up to 255.
constexpr uint16_t largestNarrowSpacing = 127;
constexpr uint8_t lastVersionWithLooseScripts = 7;

// Type 1 and placement 2 with autoSize and enabled give 0x04 + 0x100 + 0x60 = 0x164. The masks
// keep a larger number from spilling into neighbouring bits.
uint16_t flagWordOf(const FieldSettings& field) {
    return packFlags(field, fieldBits) | (static_cast<unsigned>(field.fieldType) & typeMask) << typeShift |
           (static_cast<unsigned>(field.namePlacement) & placementMask) << placementShift;
}

// Reverses flagWordOf: 0x164 shifted by 2 and masked with 7 gives type 1, and shifted by 7 and
// masked with 15 gives placement 2.
void setFlagWord(FieldSettings& field, uint16_t bits) {
    unpackFlags(field, fieldBits, bits);
    field.fieldType = static_cast<FIELDTYPE>(bits >> typeShift & typeMask);
    field.namePlacement = static_cast<FIELDNAMEPLACEMENT>(bits >> placementShift & placementMask);
}

template <class Stored>
void writeMargins(File& file, Tag tag, const FieldSettings& field) {
    file.writeSmallAttrib(tag, [&] {
        // The order left, top, right, bottom is part of the format and has to match readMargins.
        for (uint16_t margin : {field.leftMargin, field.topMargin, field.rightMargin, field.bottomMargin}) {
            file.write<Stored>(margin);
        }
    });
}

template <class Stored>
void readMargins(File& file, FieldSettings& field) {
    for (uint16_t* margin : {&field.leftMargin, &field.topMargin, &field.rightMargin, &field.bottomMargin}) {
        *margin = file.read<Stored>();
    }
}

void writeSpacing(File& file, const FieldSettings& field) {
    if (field.titleSpacing > largestNarrowSpacing) {
        file.writeNumberAttrib<uint16_t>(fieldTag::wideSpacing, field.titleSpacing);
    } else {
        file.writeNumberAttrib<uint8_t>(fieldTag::narrowSpacing, field.titleSpacing);
    }
    // The largest margin decides for all four, since one tag covers them: 10, 10, 300, 10 are all
    // stored as two bytes each.
    if (std::max({field.leftMargin, field.topMargin, field.rightMargin, field.bottomMargin}) > UINT8_MAX) {
        writeMargins<uint16_t>(file, fieldTag::wideMargins, field);
    } else {
        writeMargins<uint8_t>(file, fieldTag::narrowMargins, field);
    }
}

void writeLinks(File& file, const FORMFIELD& field) {
    const unsigned sourceKind = static_cast<unsigned>(field.dataSourceKind) & sourceKindMask;
    file.writeNumberAttrib<uint8_t>(fieldTag::links, sourceKind | (field.groupwareExchange ? groupwareBit : 0));
    // A list or table still held by a field whose kind is none is not stored.
    if (field.dataSourceKind == DataSourceKind::none) return;
    if (field.sourceValues) writeListAttrib(file, fieldTag::sourceValues, *field.sourceValues);
    if (field.sourceTable) newwriteObject(file, fieldTag::sourceTable, field.sourceTable.get());
}

void readLinks(File& file, FieldSettings& field) {
    const uint8_t bits = file.read<uint8_t>();
    field.dataSourceKind = static_cast<DataSourceKind>(bits & sourceKindMask);
    field.groupwareExchange = (bits & groupwareBit) != 0;
}

// Serves the ids attribute and the old layout alike, so its order and widths must match what
// newwrite puts there: one byte, then two numbers of two bytes.
void readIds(File& file, FORMFIELD& field) {
    field.extraByte = file.read<uint8_t>();
    field.fieldId = file.read<uint16_t>();
    field.nextFieldId = file.read<uint16_t>();
}

/// A field's parts are never fields, tables or sections.
bool partOfFieldP(const Owned<GRAPHIC>& graphic) {
    const TypeId id = graphic->typeId();
    return !FIELDP(graphic.get()) && id != type::section && id != type::table && id != type::tableRow &&
           id != type::tableColumn;
}

void adoptGraphics(File& file, FORMFIELD& field, std::vector<Owned<GRAPHIC>> graphics) {
    // Checked before anything is adopted: one unsuitable graphic fails the file and the field
    // keeps the graphics it had. An empty list passes.
    if (!std::all_of(graphics.begin(), graphics.end(), partOfFieldP)) return file.fail();
    field.graphics = std::move(graphics);
    // Runs after the move, on the list the field now owns, so that each part points back to its
    // field.
    setSuperiorsInList(field.graphics, &field);
}

void adoptTitle(FORMFIELD& field, Owned<TEXT> title) {
    field.title = std::move(title);
    // The record may yield no title, and then there is nothing to link.
    if (field.title) field.title->superior = &field;
}

void readOldScripts(File& file, FORMFIELD& field, uint32_t flags) {
    // The scripts lie in the record in this order, so the rows must not be rearranged.
    constexpr std::pair<uint32_t, FieldScript> kinds[] = {{oldFlag::beforeEdit, FieldScript::beforeEdit},
                                                          {oldFlag::afterEdit, FieldScript::afterEdit},
                                                          {oldFlag::formula, FieldScript::formula}};
    for (const auto& [flag, kind] : kinds) {
        Owned<Script> script = flags & flag ? readOldRecord<Script>(file) : nullptr;
        // Skips both a script whose bit is clear and a record that yields none.
        if (!script) continue;
        // Owner and kind are filled in here, before ownership passes to the field's list.
        script->owner = &field;
        script->kind = static_cast<int8_t>(kind);
        addScriptToScripts(field.scripts, std::move(script));
    }
}

void readOldHelp(File& file, FieldSettings& field) {
    // The leading byte chooses between a help number and a help text; an old record holds one or
    // the other, never both.
    if (file.read<uint8_t>() == 0) {
        field.helpIndex = file.read<uint32_t>();
    } else {
        field.helpText = file.readString();
    }
}

void readOldDataSource(File& file, FORMFIELD& field) {
    field.dataSourceKind = DataSourceKind{file.read<uint8_t>()};
    if (field.dataSourceKind == DataSourceKind::none) return;
    // The next byte tells a list from a table. For a list it is used up; for a table the position
    // goes back, so that readObject meets the byte again.
    const size_t start = file.position();
    if (file.read<uint8_t>() == type::collect) {
        field.sourceValues = readOldList<Value>(file);
    } else {
        file.seek(start);
        field.sourceTable = readObject(file, hasTypeId<type::dataSourceTable>);
    }
}

}  // namespace

void FORMFIELD::newwrite(File& file, uddword flags) const {
    // Has to come before the base class call, which receives the flags by value and would miss a
    // later change.
    setReadFlag(flags, fieldWord, flagWordOf(*this));
    RECT::newwrite(file, flags);
    file.writeSmallAttrib(fieldTag::ids, [&] {
        file.write<uint8_t>(extraByte);
        file.write<uint16_t>(fieldId);
        file.write<uint16_t>(nextFieldId);
    });
    file.writeOptionalStringAttrib(fieldTag::name, name);
    if (title) newwriteObject(file, fieldTag::title, title.get());
    writeSpacing(file, *this);
    if (restriction) newwriteObject(file, fieldTag::restriction, restriction.get());
    writeListAttrib(file, fieldTag::graphics, graphics);
    // Zero means no help number, and leaving it out saves the attribute.
    if (helpIndex != 0) file.writeNumberAttrib<uint32_t>(fieldTag::helpIndex, helpIndex);
    file.writeOptionalStringAttrib(fieldTag::helpText, helpText);
    writeLinks(file, *this);
    if (defaultValue) newwriteObject(file, fieldTag::defaultValue, defaultValue.get());
}

void FORMFIELD::newread(File& file, uddword& flags) {
    // The base class goes first because it receives the flags by reference; the field's word is
    // taken from them afterwards.
    RECT::newread(file, flags);
    setFlagWord(*this, getReadFlag(flags, fieldWord));
}

// Answers true once the attribute's content has been consumed. Tags that are not the field's own
// go to the base class, so a new field tag needs a case here as well as a line in newwrite.
bool FORMFIELD::readAttrib(File& file, Tag tag) {
    switch (tag) {
    case fieldTag::ids: readIds(file, *this); return true;
    case fieldTag::extraByte: extraByte = file.read<uint8_t>(); return true;
    case fieldTag::id: fieldId = file.read<uint16_t>(); return true;
    case fieldTag::nextId: nextFieldId = file.read<uint16_t>(); return true;
    case fieldTag::wideSpacing: titleSpacing = file.read<uint16_t>(); return true;
    case fieldTag::narrowSpacing: titleSpacing = file.read<uint8_t>(); return true;
    case fieldTag::wideMargins: readMargins<uint16_t>(file, *this); return true;
    case fieldTag::narrowMargins: readMargins<uint8_t>(file, *this); return true;
    case fieldTag::links: readLinks(file, *this); return true;
    case fieldTag::name: name = file.readString(); return true;
    case fieldTag::title: adoptTitle(*this, readRecord<TEXT>(file)); return true;
    case fieldTag::restriction: restriction = readRecord<Restriction>(file); return true;
    case fieldTag::graphics: adoptGraphics(file, *this, readList<GRAPHIC>(file)); return true;
    case fieldTag::defaultValue: defaultValue = readRecord<Value>(file); return true;
    case fieldTag::helpIndex: helpIndex = file.read<uint32_t>(); return true;
    case fieldTag::helpText: helpText = file.readString(); return true;
    case fieldTag::sourceValues: sourceValues = readList<Value>(file); return true;
    // Accepts only an object whose type is a data source table.
    case fieldTag::sourceTable: sourceTable = newreadObject(file, hasTypeId<type::dataSourceTable>); return true;
    default: return RECT::readAttrib(file, tag);
    }
}

void FORMFIELD::readOld(File& file, uint32_t flags) {
    RECT::readOld(file, flags);
    // Here the word lies in the record itself, after the base class's part, but its bits mean the
    // same as in the new layout.
    setFlagWord(*this, file.read<uint16_t>());
    readIds(file, *this);
    if (flags & oldFlag::name) name = file.readString();
    if (flags & oldFlag::title) {
        // The empty title is attached first and read in place, so it already knows its field while
        // it reads.
        adoptTitle(*this, makeOwned<TEXT>());
        title->read(file);
    }
    titleSpacing = flags & oldFlag::wideSpacing ? file.read<uint16_t>() : file.read<uint8_t>();
    if (flags & oldFlag::wideMargins) {
        readMargins<uint16_t>(file, *this);
    } else {
        readMargins<uint8_t>(file, *this);
    }
    if (flags & oldFlag::restriction) restriction = readOldRecord<Restriction>(file);
    adoptGraphics(file, *this, readOldList<GRAPHIC>(file));
    // Only records up to version 7 hold the scripts at this point; reading them from a later one
    // would swallow the bytes of the parts that follow.
    if (savedVersion().upTo(lastVersionWithLooseScripts)) readOldScripts(file, *this, flags);
    if (flags & oldFlag::help) readOldHelp(file, *this);
    // No flag guards this part: its first byte is always there and says whether a source follows.
    readOldDataSource(file, *this);
    if (flags & oldFlag::defaultValue) defaultValue = readOldRecord<Value>(file);
}

void FORMFIELD::newwriteValues(File& file) const {
    // A field without a value leaves no trace among the stored values.
    if (!value) return;
    file.writeAttrib(tag::fieldValue, [&] {
        file.write<uint16_t>(fieldId);
        // Kept bytes go out unchanged instead of being produced again from the value. SETVALUE
        // clears them when the value changes or typed text comes with it, so they do not outlive
        // the entry they stand for.
        if (keptValueBytes.empty()) {
            Restriction::newwriteValues(restriction.get(), value.get(), file);
        } else {
            file.writeBytes(keptValueBytes);
        }
    });
}

}  // namespace vireo
