#pragma once

// The start of every form file. docs/file-format.md gives the bytes.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fcore/object/file/file.h"
#include "fcore/object/settings/international.h"
#include "filler/document/form/form_cipher.h"
#include "filler/document/form/packed_date.h"
#include "platform/system/path.h"

namespace vireo {

constexpr std::string_view formSignatureWord = "VIREOFORM";

/// The version that is written.
constexpr uint8_t _NEXTMAJORSAVEVERSION = 0;
constexpr uint8_t _NEXTMINORSAVEVERSION = 11;

/// What stands in clear at the start of a form file.
struct FilePrefix {
    SavedVersion version;
    std::optional<PasswordKey> key;

    /// None when the file does not start as a form file does.
    static std::optional<FilePrefix> read(File& file);
    void write(File& file) const;
};

/// What a file says about the form in it.
struct FormHeader {
    std::string name;
    /// A template's own file, or the one from which a filled form was made.
    platform::Path templateFileName;
    std::string otherName;
    /// A filled form's own file; empty until it has been saved.
    platform::Path fileName;
    UniqueId templateUniqueId;
    UniqueId uniqueId;
    uint32_t createdDate = 0;
    uint32_t modifiedDate = 0;
    uint16_t revision = 1;
    uint8_t templateRevision = 0;
    uint8_t templateByte = 0;
    /// False for a template.
    bool filledForm = false;
    std::string description;
    std::string keywords;
    /// The international settings that a filled form's values are written in. None for a template, for a filled
    /// form that has never been written, and for one from a writer that did not record them: its values read by the
    /// user's settings. Where the record is in doubt, the likeliest notation that it gives, which the next save
    /// records; `keptInDoubt` holds them all.
    std::optional<International> valueSettings;
    /// What the record of those settings was worth, until the user has been told.
    enum class NotationRecord : uint8_t {
        sound,
        /// Damaged, or two records differ: only what they agree on is sure.
        inDoubt,
        /// Nothing of it could be read: a value reads by the user's settings where they print it back and no other
        /// order of the date, nor the number characters the other way round, prints it back with another meaning; any
        /// other value is kept.
        unreadable,
    };
    NotationRecord notationRecord = NotationRecord::sound;
    /// The fields whose stored values that record left in doubt, as the values were read.
    std::vector<std::string> valuesInDoubt;
    /// Values that are kept as they are stored because the notation that wrote them is in doubt: the fields by name,
    /// and every notation that may have written them, the likeliest first. A file records them while the fields keep
    /// those values, so that its next reader reads them as the first did and is told of them too; its other values are
    /// written in `valueSettings`. After a record in doubt, every notation that it may mean, by which all values read.
    struct KeptValues {
        std::vector<std::string> fields;
        std::vector<International> notations;
    };
    KeptValues keptInDoubt;

    /// Writes the word, the version and the key.
    static void WRITEHEADER(File& file, const std::optional<PasswordKey>& key);
    /// Writes the rest, with a template file inside it unless `carriedTemplate` is empty.
    void WRITETAGGEDHEADER(File& file, std::string_view carriedTemplate = {}) const;

    /// Reads all of it and makes the file's version the saved version. `carriedTemplate` receives the template file
    /// inside it, if any. False for a file that is no form, is damaged or is still enciphered.
    bool READHEADER(File& file, std::string& carriedTemplate);

private:
    void OLDREADHEADER(File& file);
    /// The records of settings in a header, as they are read.
    struct SettingsRecords {
        std::vector<std::vector<std::string>> readable;
        bool damaged = false;
    };

    void readHeaderAttrib(File& file, Tag tag, std::string& carriedTemplate, SettingsRecords& records);
    static void readValueSettings(File& file, SettingsRecords& records);
    void readKeptValues(File& file, SettingsRecords& records);
    void writeKeptValues(File& file) const;
    void settleValueSettings(const SettingsRecords& records);
};

/// What the open dialog says about a file: its description, or that it is protected. Empty when there is nothing to
/// say.
std::string READHEADERFORDESCRIPTION(const platform::Path& file);

}  // namespace vireo
