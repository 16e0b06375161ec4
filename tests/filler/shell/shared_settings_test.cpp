// A filled form that travels between users whose international settings differ.

#include <filesystem>
#include <functional>

#include <gmock/gmock.h>

#include "fcore/object/restrictions/number_restrict.h"
#include "fcore/object/restrictions/text_restrictions.h"
#include "fcore/object/restrictions/time_restrictions.h"
#include "fcore/object/settings/private_ini.h"
#include "filler/document/form/form.h"
#include "filler/document/host/messages.h"
#include "tests/support/filler.h"
#include "tests/support/programs.h"
#include "tests/support/regional_settings.h"
#include "tests/support/specimens/form_bytes.h"

namespace vireo {
namespace {

using namespace samples;
using test::RegionalSettings;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* verified = "Verified signature 'Approval' by 'ann (not certified)'.";
constexpr std::string_view savedName = "Saved.VFM";
const std::vector<std::string> usEntries = {"$1,234.50", "3/5/27", "12,345.5", "10.25", "1,000"};
const std::vector<std::string> germanEntries = {"1.234,50", "05.03.27", "12.345,5", "10,25", "1.000"};
const std::vector<std::string> shownFields = {"Amount", "Due", "Count", "Items_A1", "Items_A2", "Items_A3", "Extra"};

Field shortDate() {
    return restricted([] { return makeOwned<DateTimeRestrict>(DateTimeRestrictType::internationalShort); });
}

Field groupedNumber() {
    return restricted([] { return makeOwned<NumberRestrict>(NumberRestrictType::internationalDecimal); });
}

/// The file with other records of settings in its header, or with none, as a writer that records none writes it.
std::string withSettingsRecords(std::string bytes, const std::vector<std::string>& records) {
    using namespace test::formBytes;
    constexpr size_t headerLength = 15;
    constexpr size_t headerStart = headerLength + 4;
    const auto bigEndian = [&](size_t at) {
        size_t number = 0;
        for (size_t i = 0; i < 4; ++i) number = number << 8 | static_cast<uint8_t>(bytes[at + i]);
        return number;
    };
    const size_t headerEnd = headerStart + bigEndian(headerLength);
    for (size_t at = headerStart; at < headerEnd;) {
        const size_t tag = static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8;
        const bool isShort = bytes[at + 2] & 0x80;
        const size_t length = isShort ? bytes[at + 2] & 0x7F : bigEndian(at + 2);
        const size_t size = 2 + (isShort ? 1 : 4) + length;
        if (tag == 556) {
            std::string replacement;
            for (const std::string& record : records) replacement += large(556, record);
            bytes.replace(at, size, replacement);
            const size_t newLength = headerEnd - headerStart - size + replacement.size();
            bytes.replace(headerLength, 4, large(0, std::string(newLength, ' ')).substr(2, 4));
            return bytes;
        }
        at += size;
    }
    ADD_FAILURE() << "The file records no settings";
    return bytes;
}

/// What a writer records: a count, then the entries.
std::string settingsRecord(const std::vector<std::string>& entries) {
    using namespace test::formBytes;
    std::string record = le16(entries.size());
    for (const std::string& entry : entries) record += counted(entry);
    return record;
}

std::vector<std::string> with(std::vector<std::string> entries, std::string_view key, std::string_view value) {
    for (std::string& entry : entries) {
        if (entry.starts_with(std::string(key) + "=")) entry = std::string(key) + "=" + std::string(value);
    }
    return entries;
}

class SharedSettings : public test::FillerTest {
protected:
    SharedSettings() {
        const std::string openssl = "openssl ";
        test::runIn(app.folder.path(),
                    openssl + "req -x509 -newkey ed25519 -nodes -subj /CN=ann -keyout id.key -out id.pem");
        test::runIn(app.folder.path(),
                    openssl + "pkcs12 -export -certpbe NONE -inkey id.key -in id.pem -passout pass:secret -out id.p12");
        WriteToPrivateIni("KeyFilename", app.folder.path("id.p12"));
        app.restart();
    }

    static Template order() {
        return Template("Order")
            .field("Amount", money())
            .field("Due", shortDate())
            .field("Count", groupedNumber())
            .table("Items", {.columns = {{"", money()}}, .rows = 2, .columnTotals = true})
            .field("Note", restricted([] { return makeOwned<StringRestrict>(); }))
            .field("Extra", money())
            .field("Approval", signature({"Amount", "Due", "Count", "Items_A1"}));
    }

    /// Types into the fields in that order.
    void fillIn(const std::vector<std::string>& entries) {
        app.newForm(order());
        for (size_t i = 0; i < entries.size(); ++i) app.enter(shownFields[i], entries[i]);
    }

    void sign() {
        app.onDialog("Signature", [&](platform::Dialog& dialog) {
            app.fill(dialog[102], "secret");
            app.clickButton(dialog, "Sign");
        });
        app.clickField("Approval");
    }

    std::vector<std::string> shown() const {
        std::vector<std::string> values;
        for (const std::string& name : shownFields) values.push_back(app.value(name));
        return values;
    }

    /// Starts the program again, as another user would, and opens the saved form.
    void reopen() {
        app.restart();
        app.openForm(savedName);
    }

    /// The reopened form shows what was typed, by whatever settings it reads, and its next save records `sound`.
    void expectValuesKeptAndSoundSettingsSaved(const std::vector<std::string>& asTyped,
                                               const std::vector<std::string>& sound) {
        EXPECT_EQ(shown(), asTyped);
        app.saveAndReopen();
        EXPECT_THAT(app.takeMessages(), IsEmpty());
        EXPECT_EQ(shown(), asTyped);
        EXPECT_EQ(valueSettingEntries(*app.form().valueSettings), sound);
    }
};

TEST_F(SharedSettings, SignedFormReadsTheSameUnderOtherSettingsAndSavesInItsOwn) {
    fillIn(usEntries);
    sign();
    app.saveAs(savedName);
    std::vector<std::string> asAnnSaw = shown();
    asAnnSaw.back() = "$2,000.75";
    {
        const RegionalSettings german(RegionalSettings::german());
        reopen();
        EXPECT_THAT(app.takeMessages(), ElementsAre(verified));
        EXPECT_THAT(shown(), ElementsAre("1.234,50 EUR", "05.03.2027", "12.345,5", "10,25 EUR", "1.000,00 EUR",
                                         "1.010,25 EUR", ""));
        app.enter("Note",
                  "Gepr\xFC"
                  "ft");
        // Tab goes on to the signature, which is left alone.
        app.onDialog("Signature", [&](platform::Dialog& dialog) { app.clickButton(dialog, "Cancel"); });
        app.enter("Extra", "2.000,75");
        app.saveAndReopen();
        EXPECT_THAT(app.takeMessages(), ElementsAre(verified));
        EXPECT_EQ(app.value("Extra"), "2.000,75 EUR");
    }
    reopen();
    EXPECT_THAT(app.takeMessages(), ElementsAre(verified));
    EXPECT_EQ(shown(), asAnnSaw);
    EXPECT_EQ(app.value("Note"),
              "Gepr\xFC"
              "ft");
    EXPECT_NE(app.folder.read(savedName).find("$2,000.75"), std::string::npos);
}

TEST_F(SharedSettings, FormWithoutTheRecordReadsByTheReadersSettingsUntilItIsSaved) {
    std::vector<std::string> asAnnSaw;
    {
        const RegionalSettings german(RegionalSettings::german());
        fillIn(germanEntries);
        app.saveAs(savedName);
        asAnnSaw = shown();
    }
    app.folder.write(savedName, withSettingsRecords(app.folder.read(savedName), {}));

    reopen();
    EXPECT_EQ(app.value("Due"), "5/3/2027");
    EXPECT_NE(app.value("Amount"), "$1,234.50");
    {
        const RegionalSettings german(RegionalSettings::german());
        reopen();
        EXPECT_EQ(shown(), asAnnSaw);
        app.enter("Note", "saved once more");
        app.saveAndReopen();
    }
    reopen();
    EXPECT_THAT(shown(), ElementsAre("$1,234.50", "3/5/2027", "12,345.5", "$10.25", "$1,000.00", "$1,010.25", ""));
}

TEST_F(SharedSettings, DamagedRecordOfSettingsKeepsTheValuesAndTheNextSaveRecordsSoundOnes) {
    using namespace test::formBytes;
    const auto countOneMore = [](const std::vector<std::string>& sound) {
        return le16(sound.size() + 1) + settingsRecord(sound).substr(2);
    };
    const auto lengthPastTheEnd = [](const std::vector<std::string>& sound) {
        std::string record = settingsRecord(sound);
        return record.replace(record.size() - sound.back().size() - 2, 2, le16(sound.back().size() + 1));
    };
    const std::vector<std::string> german = [] {
        const RegionalSettings settings(RegionalSettings::german());
        return valueSettingEntries(international());
    }();
    // What can be read of a record is used, and only a record that cannot be read at all leaves the user's settings.
    const struct {
        std::string_view damage;
        RegionalSettings::Entries writer;
        const std::vector<std::string>& typed;
        std::function<std::string(const std::vector<std::string>&)> record;
        Msg told;
        std::string_view inDoubt = {};
    } cases[] = {
        // Without the record's order, a date that reads in two orders is kept as it is stored.
        {"short date without a day",
         {},
         usEntries,
         [](const auto& sound) { return settingsRecord(with(sound, "sShortDate", "M/yyyy")); },
         Msg::notationValuesInDoubt,
         "Due"},
        {"short date whose dates do not read back",
         {},
         usEntries,
         [](const auto& sound) { return settingsRecord(with(sound, "sShortDate", "dMyy")); },
         Msg::notationValuesInDoubt,
         "Due"},
        {"empty decimal character", RegionalSettings::german(), germanEntries,
         [](const auto& sound) { return settingsRecord(with(sound, "sDecimal", "")); }, Msg::notationInDoubt},
        {"digit as decimal character",
         {},
         usEntries,
         [](const auto& sound) { return settingsRecord(with(sound, "sDecimal", "5")); },
         Msg::notationInDoubt},
        {"keys given twice",
         {},
         usEntries,
         [&](auto sound) {
             sound.insert(sound.end(), german.begin(), german.end());
             return settingsRecord(sound);
         },
         Msg::notationInDoubt},
        {"count beyond the entries", {}, usEntries, countOneMore, Msg::unreadableNotation},
        {"length beyond the record", RegionalSettings::german(), germanEntries, lengthPastTheEnd,
         Msg::unreadableNotation},
    };
    for (const auto& [damage, writer, typed, record, told, inDoubt] : cases) {
        SCOPED_TRACE(damage);
        std::filesystem::remove(app.folder.path(savedName));
        const RegionalSettings settings(writer);
        fillIn(typed);
        app.saveAs(savedName);
        const std::vector<std::string> asTyped = shown();
        const std::vector<std::string> sound = valueSettingEntries(international());
        app.folder.write(savedName, withSettingsRecords(app.folder.read(savedName), {record(sound)}));

        reopen();
        EXPECT_THAT(app.takeMessages(), ElementsAre(NEWRCSTRING(told, app.path(savedName).text(), inDoubt)));
        expectValuesKeptAndSoundSettingsSaved(asTyped, sound);
    }
}

TEST_F(SharedSettings, TwoRecordsOfSettingsThatDifferKeepTheValuesInDoubtAndTwoThatAgreeReadAsOne) {
    fillIn(usEntries);
    app.saveAs(savedName);
    const std::vector<std::string> asTyped = shown();
    const std::vector<std::string> sound = valueSettingEntries(international());
    const std::string saved = app.folder.read(savedName);
    const struct {
        std::string_view records;
        std::vector<std::string> second;
        bool damaged;
    } cases[] = {
        {"that differ", with(sound, "sShortDate", "d/M/yyyy"), true},
        {"that agree", sound, false},
    };
    for (const auto& [records, second, damaged] : cases) {
        SCOPED_TRACE(records);
        app.folder.write(savedName, withSettingsRecords(saved, {settingsRecord(sound), settingsRecord(second)}));
        reopen();
        const std::string told = NEWRCSTRING(Msg::notationValuesInDoubt, app.path(savedName).text(), "Due");
        EXPECT_EQ(app.takeMessages(), damaged ? std::vector{told} : std::vector<std::string>{});
        expectValuesKeptAndSoundSettingsSaved(asTyped, sound);
    }
}

TEST_F(SharedSettings, DoubtfulRecordOfSettingsChangesNoValueAtTheNextSave) {
    const struct {
        std::string_view record;
        RegionalSettings::Entries writer;
        const std::vector<std::string>& typed;
        std::function<std::vector<std::string>(const std::vector<std::string>&)> second;
        std::function<std::vector<std::string>(const std::vector<std::string>&)> first;
        RegionalSettings::Entries reader;
        std::vector<std::string> shownToReader;
        std::string told;
    } cases[] = {
        // Both give the same decimal point, and the date is the one value that either could have written.
        {"two that differ in the order of the date",
         {},
         usEntries,
         [](const auto& sound) { return with(sound, "sShortDate", "d/M/yyyy"); },
         [](const auto& sound) { return sound; },
         RegionalSettings::german(),
         {"1.234,50 EUR", "3/5/2027", "12.345,5", "10,25 EUR", "1.000,00 EUR", "1.010,25 EUR", ""},
         NEWRCSTRING(Msg::notationValuesInDoubt, app.path(savedName).text(), "Due")},
        // Only the decimal comma prints the amounts back as they stand.
        {"one whose thousands character is its decimal one",
         RegionalSettings::german(),
         germanEntries,
         nullptr,
         [](const auto& sound) { return with(sound, "sThousand", ","); },
         {},
         {"$1,234.50", "3/5/2027", "12,345.5", "$10.25", "$1,000.00", "$1,010.25", ""},
         NEWRCSTRING(Msg::notationInDoubt, app.path(savedName).text())},
    };
    for (const auto& [record, writer, typed, second, first, reader, shownToReader, told] : cases) {
        SCOPED_TRACE(record);
        std::filesystem::remove(app.folder.path(savedName));
        std::vector<std::string> asWriterSaw;
        std::vector<std::string> sound;
        {
            const RegionalSettings settings(writer);
            fillIn(typed);
            // A restricted text, which reads alike in every notation.
            app.enter("Note", "1.5");
            app.saveAs(savedName);
            asWriterSaw = shown();
            sound = valueSettingEntries(international());
        }
        std::vector<std::string> records = {settingsRecord(first(sound))};
        if (second) records.push_back(settingsRecord(second(sound)));
        app.folder.write(savedName, withSettingsRecords(app.folder.read(savedName), records));
        {
            const RegionalSettings settings(reader);
            reopen();
            EXPECT_THAT(app.takeMessages(), ElementsAre(told));
            EXPECT_EQ(shown(), shownToReader);
            EXPECT_EQ(app.value("Note"), "1.5");
            app.enter("Note", "checked");
            app.saveAndReopen();
            EXPECT_THAT(app.takeMessages(), IsEmpty());
            EXPECT_EQ(valueSettingEntries(*app.form().valueSettings), sound);
        }
        const RegionalSettings settings(writer);
        reopen();
        EXPECT_EQ(shown(), asWriterSaw);
        EXPECT_EQ(app.value("Note"), "checked");
    }
}

TEST_F(SharedSettings, RecordOfA24HourClockReadsUnderOtherSettingsAndKeepsItsDates) {
    std::vector<std::string> recorded;
    {
        const RegionalSettings german(RegionalSettings::german());
        fillIn(germanEntries);
        app.saveAs(savedName);
        // A clock without morning and afternoon, as a desk in Germany records it.
        recorded = with(with(with(valueSettingEntries(international()), "iTime", "1"), "s1159", ""), "s2359", "");
    }
    app.folder.write(savedName, withSettingsRecords(app.folder.read(savedName), {settingsRecord(recorded)}));

    reopen();
    EXPECT_THAT(app.takeMessages(), IsEmpty());
    const std::vector<std::string> asSeenHere = {"$1,234.50", "3/5/2027",  "12,345.5", "$10.25",
                                                 "$1,000.00", "$1,010.25", ""};
    EXPECT_EQ(shown(), asSeenHere);
    app.enter("Note", "seen in the United States");
    app.saveAndReopen();
    EXPECT_THAT(app.takeMessages(), IsEmpty());
    EXPECT_EQ(shown(), asSeenHere);
    EXPECT_EQ(valueSettingEntries(*app.form().valueSettings), recorded);
    EXPECT_NE(app.folder.read(savedName).find("05.03.2027"), std::string::npos);
    const RegionalSettings german(RegionalSettings::german());
    reopen();
    EXPECT_EQ(app.value("Due"), "05.03.2027");
}

TEST_F(SharedSettings, RecordsOfSwissAndFrenchSettingsReadAndSaveAsBefore) {
    fillIn(usEntries);
    const std::vector<std::string> asUsersSee = shown();
    const struct {
        std::string_view country;
        RegionalSettings::Entries settings;
        std::vector<std::string> typed;
    } cases[] = {
        {"Switzerland",
         {{"sDecimal", "."},
          {"sThousand", "'"},
          {"sCurrency", "SFr."},
          {"iCurrency", "2"},
          {"sShortDate", "dd.MM.yy"},
          {"iNegCurr", "2"}},
         {"1'234.50", "05.03.27", "12'345.5", "10.25", "1'000"}},
        {"France",
         {{"sDecimal", ","},
          {"sThousand", " "},
          {"sCurrency", "F"},
          {"iCurrency", "3"},
          {"sShortDate", "dd/MM/yy"},
          {"iNegCurr", "8"}},
         {"1 234,50", "05/03/27", "12 345,5", "10,25", "1 000"}},
    };
    for (const auto& [country, settings, typed] : cases) {
        SCOPED_TRACE(country);
        std::filesystem::remove(app.folder.path(savedName));
        std::vector<std::string> recorded;
        {
            const RegionalSettings writer(settings);
            fillIn(typed);
            app.saveAs(savedName);
            recorded = valueSettingEntries(international());
        }
        reopen();
        EXPECT_EQ(shown(), asUsersSee);
        app.saveAndReopen();
        EXPECT_THAT(app.takeMessages(), IsEmpty());
        EXPECT_EQ(valueSettingEntries(*app.form().valueSettings), recorded);
        EXPECT_NE(app.folder.read(savedName).find(typed[2]), std::string::npos);
    }
}

}  // namespace
}  // namespace vireo
