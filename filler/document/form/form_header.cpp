#include "filler/document/form/form_header.h"

#include <algorithm>
#include <limits>

#include "filler/document/form/saved_version.h"

namespace vireo {
namespace {

namespace tag {
constexpr Tag header = 512;
constexpr Tag name = 529;
constexpr Tag templateFileName = 530;
constexpr Tag otherName = 531;
constexpr Tag fileName = 532;
constexpr Tag uniqueId = 533;
constexpr Tag templateUniqueId = 534;
constexpr Tag modifiedDate = 535;
constexpr Tag templateRevision = 536;
constexpr Tag templateByte = 537;
constexpr Tag filledForm = 538;
constexpr Tag carriedTemplate = 539;
constexpr Tag description = 552;
constexpr Tag keywords = 553;
constexpr Tag revision = 554;
constexpr Tag createdDate = 555;
constexpr Tag valueSettings = 556;
constexpr Tag keptValues = 557;

/// Some files number the header and its attributes from here.
constexpr Tag otherHeader = 0x8100;
}  // namespace tag

constexpr uint8_t lastUntaggedHeader = 1;
constexpr uint8_t lastVersionWithoutKey = 10;

Tag usualNumber(Tag read) {
    return (read & 0xFF00) == tag::otherHeader ? static_cast<Tag>(read - tag::otherHeader + tag::header) : read;
}

void writeText(File& file, Tag tag, std::string_view text) {
    if (!text.empty()) file.writeStringAttrib(tag, text);
}

void writeId(File& file, Tag tag, UniqueId id) {
    file.writeSmallAttrib(tag, [&] {
        file.write<uint32_t>(id.installation);
        file.write<uint32_t>(id.date);
    });
}

UniqueId readId(File& file) {
    return {file.read<uint32_t>(), file.read<uint32_t>()};
}

}  // namespace

std::optional<FilePrefix> FilePrefix::read(File& file) {
    if (file.readBytes(formSignatureWord.size()) != formSignatureWord) return std::nullopt;
    FilePrefix prefix{{file.read<uint8_t>(), file.read<uint8_t>()}};
    if (prefix.version.majorNumber == 0 && prefix.version.minorNumber > lastVersionWithoutKey) {
        const std::string_view key = file.readBytes(file.read<uint16_t>());
        if (key.size() == sizeof(PasswordKey)) {
            std::copy(key.begin(), key.end(), prefix.key.emplace().begin());
        } else if (!key.empty()) {
            file.fail();
        }
    }
    return file.failed() ? std::nullopt : std::optional(prefix);
}

void FilePrefix::write(File& file) const {
    file.writeBytes(formSignatureWord);
    file.write<uint8_t>(version.majorNumber);
    file.write<uint8_t>(version.minorNumber);
    file.writeString(key ? std::string(key->begin(), key->end()) : std::string());
}

void FormHeader::WRITEHEADER(File& file, const std::optional<PasswordKey>& key) {
    FilePrefix{{_NEXTMAJORSAVEVERSION, _NEXTMINORSAVEVERSION}, key}.write(file);
}

void FormHeader::WRITETAGGEDHEADER(File& file, std::string_view carriedTemplate) const {
    file.writeAttrib(tag::header, [&] {
        writeText(file, tag::name, name);
        writeText(file, tag::templateFileName, templateFileName.stored());
        writeText(file, tag::otherName, otherName);
        writeText(file, tag::fileName, fileName.stored());
        writeId(file, tag::templateUniqueId, templateUniqueId);
        writeId(file, tag::uniqueId, uniqueId);
        file.writeNumberAttrib<uint32_t>(tag::modifiedDate, modifiedDate);
        file.writeNumberAttrib<uint8_t>(tag::templateRevision, templateRevision);
        file.writeNumberAttrib<uint8_t>(tag::templateByte, templateByte);
        file.writeNumberAttrib<uint8_t>(tag::filledForm, filledForm);
        writeText(file, tag::description, description);
        writeText(file, tag::keywords, keywords);
        file.writeNumberAttrib<uint16_t>(tag::revision, revision);
        file.writeNumberAttrib<uint32_t>(tag::createdDate, createdDate);
        if (filledForm && valueSettings)
            file.writeStringCollection(tag::valueSettings, valueSettingEntries(*valueSettings));
        if (filledForm && !keptInDoubt.fields.empty()) writeKeptValues(file);
        if (carriedTemplate.empty()) return;
        file.writeAttrib(tag::carriedTemplate, [&] {
            file.write<uint32_t>(carriedTemplate.size());
            file.writeBytes(carriedTemplate);
        });
    });
}

bool FormHeader::READHEADER(File& file, std::string& carriedTemplate) {
    const std::optional<FilePrefix> prefix = FilePrefix::read(file);
    if (!prefix || prefix->key) return false;
    SETDLLSAVEDVERSION(prefix->version);

    if (prefix->version.upTo(lastUntaggedHeader)) {
        OLDREADHEADER(file);
    } else {
        if (usualNumber(file.read<Tag>()) != tag::header) return false;
        SettingsRecords records;
        file.walkAttribs(file.getAttribLength(),
                         [&](Tag tag) { readHeaderAttrib(file, usualNumber(tag), carriedTemplate, records); });
        settleValueSettings(records);
    }
    if (std::string& mustHaveName = filledForm ? otherName : name; mustHaveName.empty()) mustHaveName = "temp";
    return !file.failed();
}

void FormHeader::OLDREADHEADER(File& file) {
    const auto readText = [&] { return file.readOptionalString().value_or(""); };
    name = readText();
    templateFileName = platform::Path::fromStored(readText());
    otherName = readText();
    fileName = platform::Path::fromStored(readText());
    templateUniqueId.date = file.read<uint32_t>();
    uniqueId = {};
    modifiedDate = file.read<uint32_t>();
    templateRevision = file.read<uint8_t>();
    templateByte = file.read<uint8_t>();
    filledForm = file.read<uint8_t>() != 0;
}

void FormHeader::readHeaderAttrib(File& file, Tag tag, std::string& carriedTemplate, SettingsRecords& records) {
    switch (tag) {
    case tag::name: name = file.readString(); break;
    case tag::templateFileName: templateFileName = platform::Path::fromStored(file.readString()); break;
    case tag::otherName: otherName = file.readString(); break;
    case tag::fileName: fileName = platform::Path::fromStored(file.readString()); break;
    case tag::uniqueId: uniqueId = readId(file); break;
    case tag::templateUniqueId: templateUniqueId = readId(file); break;
    case tag::modifiedDate: modifiedDate = file.read<uint32_t>(); break;
    case tag::templateRevision: templateRevision = file.read<uint8_t>(); break;
    case tag::templateByte: templateByte = file.read<uint8_t>(); break;
    case tag::filledForm: filledForm = file.read<uint8_t>() != 0; break;
    case tag::carriedTemplate: carriedTemplate = file.readEmbeddedFile(); break;
    case tag::description: description = file.readString(); break;
    case tag::keywords: keywords = file.readString(); break;
    case tag::revision: revision = file.read<uint16_t>(); break;
    case tag::createdDate: createdDate = file.read<uint32_t>(); break;
    case tag::valueSettings: readValueSettings(file, records); break;
    case tag::keptValues: readKeptValues(file, records); break;
    default: break;
    }
}

void FormHeader::readValueSettings(File& file, SettingsRecords& records) {
    // A count or a length that does not fit is damage to this record alone, not to the whole file.
    File record{std::string(file.readBytes(file.bytesLeft()))};
    std::vector<std::string> entries = record.readStringCollection();
    if (record.failed() || record.bytesLeft() > 0) {
        records.damaged = true;
    } else {
        records.readable.push_back(std::move(entries));
    }
}

void FormHeader::writeKeptValues(File& file) const {
    file.writeAttrib(tag::keptValues, [&] {
        const auto writeStrings = [&](const std::vector<std::string>& strings) {
            // A count too big for its 16 bits fails the write rather than name other fields.
            if (strings.size() > std::numeric_limits<uint16_t>::max()) return file.fail();
            file.write<uint16_t>(strings.size());
            for (const std::string& text : strings) file.writeString(text);
        };
        writeStrings(keptInDoubt.fields);
        file.write<uint16_t>(keptInDoubt.notations.size());
        for (const International& notation : keptInDoubt.notations) writeStrings(valueSettingEntries(notation));
    });
}

void FormHeader::readKeptValues(File& file, SettingsRecords& records) {
    File record{std::string(file.readBytes(file.bytesLeft()))};
    KeptValues kept{.fields = record.readStringCollection()};
    for (size_t count = record.readCount(sizeof(uint16_t)); count > 0 && !record.failed(); --count) {
        // Each was written as a sound record; one that is not would read the kept values by some other notation.
        std::optional<International> notation = valueSettingsFrom(record.readStringCollection());
        if (!notation) record.fail();
        if (!record.failed()) kept.notations.push_back(std::move(*notation));
    }
    // Without all of it, any value may be one that was kept.
    if (record.failed() || record.bytesLeft() > 0 || kept.notations.empty()) {
        records.damaged = true;
    } else {
        keptInDoubt = std::move(kept);
    }
}

void FormHeader::settleValueSettings(const SettingsRecords& records) {
    RecordedNotation notation = records.readable.empty() && records.damaged
                                    ? notationOfUnreadableRecord(international())
                                    : notationFrom(records.readable, international());
    const bool doubtful = records.damaged || notation.doubtful;
    notationRecord = !doubtful                  ? NotationRecord::sound
                     : records.readable.empty() ? NotationRecord::unreadable
                                                : NotationRecord::inDoubt;
    valueSettings.reset();
    if (notation.readings.empty()) return;
    valueSettings = notation.readings.front();
    // A value that these readings leave in doubt is kept, and saved, as written in one of them.
    if (doubtful && keptInDoubt.notations.empty()) keptInDoubt.notations = std::move(notation.readings);
}

std::string READHEADERFORDESCRIPTION(const platform::Path& name) {
    File file(name, FileDirection::read);
    const std::optional<FilePrefix> prefix = file.ErrorP() ? std::nullopt : FilePrefix::read(file);
    if (!prefix) return {};
    if (prefix->key) return "This file is protected by a password.";

    const SavedVersionKeeper version;
    FormHeader header;
    std::string carriedTemplate;
    file.seek(0);
    header.READHEADER(file, carriedTemplate);
    return header.description;
}

}  // namespace vireo
