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
#include "tests/support/specimens/settings_records.h"

namespace vireo {
namespace {

using namespace samples;
using test::RegionalSettings;
using test::formBytes::settingsRecord;
using test::formBytes::with;
using test::formBytes::withSettingsRecords;
using testing::ElementsAre;
using testing::IsEmpty;

// The certificate is signed with its own key, which is why the message calls the signer not
// certified.
constexpr const char* verified = "Verified signature 'Approval' by 'ann (not certified)'.";
constexpr std::string_view savedName = "Saved.VFM";
// The values belong to the first five names of shownFields, in that order. The German list gives
// the same amounts and the same day in German notation.
const std::vector<std::string> usEntries = {"$1,234.50", "3/5/27", "12,345.5", "10.25", "1,000"};
const std::vector<std::string> germanEntries = {"1.234,50", "05.03.27", "12.345,5", "10,25", "1.000"};
// The first five are typed into, Items_A3 is the total of the column, and Extra stays empty unless
// a test fills it. Some tests rely on Extra being last.
const std::vector<std::string> shownFields = {"Amount", "Due", "Count", "Items_A1", "Items_A2", "Items_A3", "Extra"};

Field shortDate() {
    return restricted([] { return makeOwned<DateTimeRestrict>(DateTimeRestrictType::internationalShort); });
}

Field groupedNumber() {
    return restricted([] { return makeOwned<NumberRestrict>(NumberRestrictType::internationalDecimal); });
}

// A RegionalSettings object stands for the desk of one user for as long as it lives. A test writes
// a form at one desk, lets that object go, and reopens the form at another, so reopen() has to be
// called while the wanted settings are in force. Tests that need a damaged or doubtful record
// change the bytes of the saved file in between.
class SharedSettings : public test::FillerTest {
protected:
    SharedSettings() {
        // The first command makes a key and a certificate that it signs itself, the second packs
        // both into the file that the signature reads. Both run in the test's own folder.
        const std::string openssl = "openssl ";
        test::runIn(app.folder.path(),
                    openssl + "req -x509 -newkey ed25519 -nodes -subj /CN=ann -keyout id.key -out id.pem");
        test::runIn(app.folder.path(),
                    openssl + "pkcs12 -export -certpbe NONE -inkey id.key -in id.pem -passout pass:secret -out id.p12");
        WriteToPrivateIni("KeyFilename", app.folder.path("id.p12"));
        // The restart makes the program start with the key file already in its settings.
        app.restart();
    }

    // The signature covers four values but not Items_A2, Note or Extra, so these can be edited
    // later without spoiling it.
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
        // There may be at most as many entries as shownFields has names.
        for (size_t i = 0; i < entries.size(); ++i) app.enter(shownFields[i], entries[i]);
    }

    void sign() {
        // The handler has to be in place first, as the click on the signature field opens the
        // dialog.
        app.onDialog("Signature", [&](platform::Dialog& dialog) {
            // Must match the passphrase with which the constructor exported the key.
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

    /// The reopened form shows what was typed, by whatever settings it reads, and its next save records `sound`, and
    /// the fields that keep their values in doubt, which its next reader is told of again.
    void expectValuesKeptAndSoundSettingsSaved(const std::vector<std::string>& asTyped,
                                               const std::vector<std::string>& sound, std::string_view kept = {}) {
        EXPECT_EQ(shown(), asTyped);
        // The values are compared before and after this, which catches a save that writes them in
        // another notation than the one it records.
        app.saveAndReopen();
        const std::string toldAgain = NEWRCSTRING(Msg::keptValuesInDoubt, app.path(savedName).text(), kept);
        // Without doubtful fields the next reader must be told nothing at all.
        EXPECT_EQ(app.takeMessages(), kept.empty() ? std::vector<std::string>{} : std::vector{toldAgain});
        EXPECT_EQ(shown(), asTyped);
        // Looks at the record that the reopened form carries, not at the settings of the user who
        // has it open.
        EXPECT_EQ(valueSettingEntries(*app.form().valueSettings), sound);
    }
};

TEST_F(SharedSettings, SignedFormReadsTheSameUnderOtherSettingsAndSavesInItsOwn) {
    fillIn(usEntries);
    sign();
    app.saveAs(savedName);
    std::vector<std::string> asAnnSaw = shown();
    // Extra is the last value. It is filled in at the German desk below, and the first user should
    // then find it in dollars.
    asAnnSaw.back() = "$2,000.75";
    {
        const RegionalSettings german(RegionalSettings::german());
        reopen();
        // The signature still holds although amounts and dates now show in another notation, so it
        // rests on what is stored and not on what is shown.
        EXPECT_THAT(app.takeMessages(), ElementsAre(verified));
        // The date typed with two digits for the year shows four, and the total of 10.25 and 1,000
        // is worked out from the numbers and only then shown in German.
        EXPECT_THAT(shown(), ElementsAre("1.234,50 EUR", "05.03.2027", "12.345,5", "10,25 EUR", "1.000,00 EUR",
                                         "1.010,25 EUR", ""));
        // The literal is split because the letter f is a hexadecimal digit, too, and would
        // otherwise be read as part of the escape.
        app.enter("Note",
                  "Gepr\xFC"
                  "ft");
        // Tab goes on to the signature, which is left alone.
        app.onDialog("Signature", [&](platform::Dialog& dialog) { app.clickButton(dialog, "Cancel"); });
        app.enter("Extra", "2.000,75");
        app.saveAndReopen();
        // Note and Extra lie outside the signature, so it is still good after both have changed.
        EXPECT_THAT(app.takeMessages(), ElementsAre(verified));
        EXPECT_EQ(app.value("Extra"), "2.000,75 EUR");
    }
    reopen();
    EXPECT_THAT(app.takeMessages(), ElementsAre(verified));
    EXPECT_EQ(shown(), asAnnSaw);
    EXPECT_EQ(app.value("Note"),
              "Gepr\xFC"
              "ft");
    // The German entry is stored in the notation that the form was first saved in, so the file
    // needs only one record for all its values.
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
    // An empty list takes the record out, which leaves a file that does not say in which notation
    // its values are.
    app.folder.write(savedName, withSettingsRecords(app.folder.read(savedName), {}));

    reopen();
    // Without the record, 05.03.2027 is read with the month first, so 5 March turns into 3 May.
    // The amount goes wrong as well.
    EXPECT_EQ(app.value("Due"), "5/3/2027");
    EXPECT_NE(app.value("Amount"), "$1,234.50");
    {
        const RegionalSettings german(RegionalSettings::german());
        reopen();
        // Opening the form at the wrong desk saved nothing, so at a German desk it reads as it was
        // written.
        EXPECT_EQ(shown(), asAnnSaw);
        app.enter("Note", "saved once more");
        // This save adds the record, and from then on the form reads right under American
        // settings, too.
        app.saveAndReopen();
    }
    reopen();
    EXPECT_THAT(shown(), ElementsAre("$1,234.50", "3/5/2027", "12,345.5", "$10.25", "$1,000.00", "$1,010.25", ""));
}

TEST_F(SharedSettings, DamagedRecordOfSettingsKeepsTheValuesAndTheNextSaveRecordsSoundOnes) {
    using namespace test::formBytes;
    // The record begins with the number of its entries in two bytes. They are cut off and replaced
    // by a number one higher, so that a reader looks for an entry past the end.
    const auto countOneMore = [](const std::vector<std::string>& sound) {
        return le16(sound.size() + 1) + settingsRecord(sound).substr(2);
    };
    // The last entry stands at the end of the record, after its length in two bytes. With 100
    // bytes and 7 characters in the last entry, the length is at 100 - 7 - 2 = 91 and becomes 8,
    // one more than there is.
    const auto lengthPastTheEnd = [](const std::vector<std::string>& sound) {
        std::string record = settingsRecord(sound);
        return record.replace(record.size() - sound.back().size() - 2, 2, le16(sound.back().size() + 1));
    };
    // The German settings are in force only inside this function, long enough to list their
    // entries.
    const std::vector<std::string> german = [] {
        const RegionalSettings settings(RegionalSettings::german());
        return valueSettingEntries(international());
    }();
    // What can be read of a record is used, and a record that cannot be read at all leaves every value in doubt that
    // the user's settings do not print back, or that the dates in another order or the number characters the other way
    // round print back with another meaning.
    const struct {
        std::string_view damage;
        // The settings under which the form is filled in and also read again. An empty list leaves
        // the American ones.
        RegionalSettings::Entries writer;
        const std::vector<std::string>& typed;
        // Makes the bytes of the damaged record out of the writer's sound entries.
        std::function<std::string(const std::vector<std::string>&)> record;
        Msg told;
        // The fields that the message names, empty where it names none.
        std::string_view inDoubt = {};
        /// What the next save records, where it is not the writer's notation.
        std::function<std::vector<std::string>(const std::vector<std::string>&)> saved = nullptr;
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
         "Due",
         // The order that the record shows.
         [](const auto& sound) { return with(sound, "sShortDate", "d/M/yy"); }},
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
             // The American entries come first and the German ones follow with the same keys, so
             // the record contradicts itself.
             sound.insert(sound.end(), german.begin(), german.end());
             return settingsRecord(sound);
         },
         Msg::notationInDoubt},
        {"count beyond the entries", {}, usEntries, countOneMore, Msg::unreadableNotationValues, "Due"},
        {"length beyond the record", RegionalSettings::german(), germanEntries, lengthPastTheEnd,
         Msg::unreadableNotationValues, "Due"},
    };
    for (const auto& [damage, writer, typed, record, told, inDoubt, saved] : cases) {
        SCOPED_TRACE(damage);
        // The cases share one name, so the file of the case before goes first.
        std::filesystem::remove(app.folder.path(savedName));
        // Lives to the end of the round, so writer and reader have the same settings here. What
        // goes wrong is then down to the record alone.
        const RegionalSettings settings(writer);
        fillIn(typed);
        app.saveAs(savedName);
        const std::vector<std::string> asTyped = shown();
        const std::vector<std::string> sound = valueSettingEntries(international());
        // The form is saved properly and only its record is exchanged, so the values in the file
        // are those of a normal save.
        app.folder.write(savedName, withSettingsRecords(app.folder.read(savedName), {record(sound)}));

        reopen();
        EXPECT_THAT(app.takeMessages(), ElementsAre(NEWRCSTRING(told, app.path(savedName).text(), inDoubt)));
        // Where the case says nothing else, the next save must record the writer's sound entries
        // again.
        expectValuesKeptAndSoundSettingsSaved(asTyped, saved ? saved(sound) : sound, inDoubt);
    }
}

TEST_F(SharedSettings, TwoRecordsOfSettingsThatDifferKeepTheValuesInDoubtAndTwoThatAgreeReadAsOne) {
    fillIn(usEntries);
    app.saveAs(savedName);
    const std::vector<std::string> asTyped = shown();
    const std::vector<std::string> sound = valueSettingEntries(international());
    // Both cases start from these bytes, so the save in the first does not carry over into the
    // second.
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
        // Both cases end with the first record saved, and only the one that differs leaves Due in
        // doubt.
        expectValuesKeptAndSoundSettingsSaved(asTyped, sound, damaged ? "Due" : "");
    }
}

// The writer saves, the file gets a doubtful record, a reader at another desk changes a note and
// saves, and the writer opens the form again. The writer must then find the values as they were,
// even though the reader's program had to work out the notation.
TEST_F(SharedSettings, DoubtfulRecordOfSettingsChangesNoValueAtTheNextSave) {
    const struct {
        std::string_view record;
        RegionalSettings::Entries writer;
        const std::vector<std::string>& typed;
        // Null where the file gets only one record.
        std::function<std::vector<std::string>(const std::vector<std::string>&)> second;
        std::function<std::vector<std::string>(const std::vector<std::string>&)> first;
        // The settings of the other desk, where the form is opened and saved next.
        RegionalSettings::Entries reader;
        // Values whose notation is certain are shown in the reader's own, while one in doubt stays
        // as stored. In the first case the German desk therefore sees 1.234,50 EUR next to
        // 3/5/2027.
        std::vector<std::string> shownToReader;
        std::string told;
        /// What the reader's save leaves the next reader to be told.
        std::vector<std::string> toldAgain;
    } cases[] = {
        // Both give the same decimal point, and the date is the one value that either could have written.
        {"two that differ in the order of the date",
         {},
         usEntries,
         [](const auto& sound) { return with(sound, "sShortDate", "d/M/yyyy"); },
         [](const auto& sound) { return sound; },
         RegionalSettings::german(),
         {"1.234,50 EUR", "3/5/2027", "12.345,5", "10,25 EUR", "1.000,00 EUR", "1.010,25 EUR", ""},
         NEWRCSTRING(Msg::notationValuesInDoubt, app.path(savedName).text(), "Due"),
         {NEWRCSTRING(Msg::keptValuesInDoubt, app.path(savedName).text(), "Due")}},
        // Only the decimal comma prints the amounts back as they stand.
        {"one whose thousands character is its decimal one",
         RegionalSettings::german(),
         germanEntries,
         nullptr,
         [](const auto& sound) { return with(sound, "sThousand", ","); },
         {},
         {"$1,234.50", "3/5/2027", "12,345.5", "$10.25", "$1,000.00", "$1,010.25", ""},
         NEWRCSTRING(Msg::notationInDoubt, app.path(savedName).text()),
         {}},
    };
    for (const auto& [record, writer, typed, second, first, reader, shownToReader, told, toldAgain] : cases) {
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
            // Taken while the writer's settings are still in force, since the damaged records are
            // made from it and the reader's save is measured against it.
            sound = valueSettingEntries(international());
        }
        // The order matters: the record that a case calls first stands first in the file.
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
            EXPECT_EQ(app.takeMessages(), toldAgain);
            // The reader saves the writer's sound entries and not the reader's own, because the
            // stored values are still in the writer's notation.
            EXPECT_EQ(valueSettingEntries(*app.form().valueSettings), sound);
        }
        const RegionalSettings settings(writer);
        reopen();
        EXPECT_EQ(app.takeMessages(), toldAgain);
        // The writer's settings are back, so a value that was converted wrongly on the way would
        // show here.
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
    // Stands for a file from another desk: its dates and amounts are German, and its entries for
    // the time of day are changed.
    app.folder.write(savedName, withSettingsRecords(app.folder.read(savedName), {settingsRecord(recorded)}));

    reopen();
    // Empty texts for morning and afternoon are sound in a record of this clock, so nobody is told
    // of damage.
    EXPECT_THAT(app.takeMessages(), IsEmpty());
    const std::vector<std::string> asSeenHere = {"$1,234.50", "3/5/2027",  "12,345.5", "$10.25",
                                                 "$1,000.00", "$1,010.25", ""};
    EXPECT_EQ(shown(), asSeenHere);
    app.enter("Note", "seen in the United States");
    app.saveAndReopen();
    EXPECT_THAT(app.takeMessages(), IsEmpty());
    EXPECT_EQ(shown(), asSeenHere);
    // The empty texts and the clock must survive the save. If they were filled in from the
    // reader's settings, the record would no longer be the writer's.
    EXPECT_EQ(valueSettingEntries(*app.form().valueSettings), recorded);
    // The American save leaves the date in the file in German notation, in step with the record.
    EXPECT_NE(app.folder.read(savedName).find("05.03.2027"), std::string::npos);
    const RegionalSettings german(RegionalSettings::german());
    reopen();
    EXPECT_EQ(app.value("Due"), "05.03.2027");
}

TEST_F(SharedSettings, RecordsOfSwissAndFrenchSettingsReadAndSaveAsBefore) {
    fillIn(usEntries);
    // Every country types the same amounts and the same day, so the American desk must see these
    // values each time.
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
        // The writer's settings ended with the block above, so this opens the form under American
        // ones.
        reopen();
        EXPECT_EQ(shown(), asUsersSee);
        app.saveAndReopen();
        EXPECT_THAT(app.takeMessages(), IsEmpty());
        EXPECT_EQ(valueSettingEntries(*app.form().valueSettings), recorded);
        // The third entry is the count. It has no currency sign, so the file must hold it just as
        // it was typed, for example 12 345,5.
        EXPECT_NE(app.folder.read(savedName).find(typed[2]), std::string::npos);
    }
}

/// The settings of a desk in the United Kingdom.
const RegionalSettings::Entries british = {{"sCurrency", "\xA3"}, {"sShortDate", "dd/MM/yyyy"}};
// Puts the day first as the British settings do, but differs in the decimal character and the
// digits of the year.
const RegionalSettings::Entries french = {{"sDecimal", ","},  {"sThousand", " "}, {"sCurrency", "F"},
                                          {"iCurrency", "3"}, {"iNegCurr", "8"},  {"sShortDate", "dd/MM/yy"}};

// Runs each damaged record through each pair of readers and each way of writing, twelve rounds in
// all. The date must mean the same day after every step, although nobody's settings match the
// notation it was written in.
TEST_F(SharedSettings, ValuesKeptInDoubtKeepTheirMeaningThroughEveryWriteAndOnEveryDesk) {
    using namespace test::formBytes;
    // Builds a script that prints the day, the month and the year as numbers. The text of a date
    // in doubt stays the same even if it is misread, so only its parts show what it means.
    const auto dayMonthYear = [](std::string_view name) {
        return "Print Day(" + std::string(name) + ".Value) & \" \" & Month(" + std::string(name) +
               ".Value) & \" \" & Year(" + std::string(name) + ".Value)";
    };
    // Both dates are under the signature and Note is not, so a reader can edit and save without
    // spoiling it.
    const Template dates = Template("Dates")
                               .field("Due", shortDate())
                               .field("Ends", shortDate())
                               .field("Note", restricted([] { return makeOwned<StringRestrict>(); }))
                               .field("Extra")
                               .field("Approval", signature({"Due", "Ends"}))
                               .button("DueParts", "Due parts", dayMonthYear("Due"))
                               .button("EndsParts", "Ends parts", dayMonthYear("Ends"));
    const std::vector<std::string> us = valueSettingEntries(international());
    const std::vector<std::string> german = [] {
        const RegionalSettings settings(RegionalSettings::german());
        return valueSettingEntries(international());
    }();
    // Each record has lost its date picture, which still shows in which order it gives the day and the month.
    const struct {
        // Each entry needs a stored text and a meaning that agree with the order its record still
        // shows: the month first for 3/5/2027, the day first for 311226.
        std::string_view record;
        std::vector<std::string> entries;
        std::string field;
        // Typed at an American desk to give the field a text in the file, which stored then
        // replaces.
        std::string typed;
        std::string stored;
        std::string meaning;
    } files[] = {
        {"United States, short date without a year", with(us, "sShortDate", "M/d"), "Due", "3/5/27", "3/5/2027",
         "5 3 2027"},
        {"Germany, short date without separators", with(german, "sShortDate", "dMyy"), "Ends", "1/1/99", "311226",
         "31 12 2026"},
    };
    // In both pairs the first reader puts the day before the month. Read that way, 3/5/2027 would
    // be 3 May and not 5 March.
    const struct {
        std::string_view readers;
        RegionalSettings::Entries first;
        RegionalSettings::Entries second;
    } rounds[] = {
        {"German, then American", RegionalSettings::german(), {}},
        {"British, then French", british, french},
    };
    // What the first reader writes: the form's file, the attachment that mailing it sends, or a signed file.
    const struct {
        std::string_view write;
        std::function<void()> step;
    } writes[] = {
        {"save", [&] { app.saveAndReopen(); }},
        {"mail", [&] { app.folder.write(savedName, *app.form().fileImage()); }},
        {"signature",
         [&] {
             // The form is signed while its date is in doubt, so the signature has to hold for a
             // value that is kept as stored.
             sign();
             app.saveAndReopen();
         }},
    };
    for (const auto& [record, entries, field, typed, stored, meaning] : files) {
        for (const auto& [readers, first, second] : rounds) {
            for (const auto& [write, step] : writes) {
                SCOPED_TRACE(std::string(record) + ", " + std::string(readers) + ", " + std::string(write));
                std::filesystem::remove(app.folder.path(savedName));
                app.newForm(dates);
                app.enter(field, typed);
                app.saveAs(savedName);
                std::string bytes = withSettingsRecords(app.folder.read(savedName), {settingsRecord(entries)});
                // The file holds 3/5/27 with four digits for the year, so that form is looked for,
                // and the other date as it was typed.
                const size_t at = bytes.find(typed == "3/5/27" ? "3/5/2027" : typed);
                ASSERT_NE(at, std::string::npos);
                // Old and new text are equally long, as 1/1/99 and 311226 have six characters
                // each, so nothing behind them in the file moves. For the American date the text
                // replaces itself.
                app.folder.write(savedName, bytes.replace(at, stored.size(), stored));
                const std::string told = NEWRCSTRING(Msg::notationValuesInDoubt, app.path(savedName).text(), field);
                const std::string toldAgain = NEWRCSTRING(Msg::keptValuesInDoubt, app.path(savedName).text(), field);
                // Checks both that the text stayed as stored and that scripts take the right day
                // from it. The button is found by its caption, which begins with the name of the
                // field.
                const auto expectMeaning = [&] {
                    EXPECT_EQ(app.value(field), stored);
                    app.clickButton(app.display(), field + " parts");
                    EXPECT_THAT(app.takeMessages(), ElementsAre(meaning));
                };
                // Later readers are told first of the doubt and then, if the first reader signed,
                // of the good signature.
                const std::vector<std::string> toldLater =
                    write == "signature" ? std::vector{toldAgain, std::string(verified)} : std::vector{toldAgain};
                {
                    const RegionalSettings reader(first);
                    reopen();
                    EXPECT_THAT(app.takeMessages(), ElementsAre(told));
                    expectMeaning();
                    app.enter("Note", "seen");
                    step();
                    // The messages differ with the way of writing. They are dropped here because
                    // the next reader's are checked, and these would get in among them.
                    app.takeMessages();
                }
                {
                    const RegionalSettings reader(second);
                    reopen();
                    EXPECT_EQ(app.takeMessages(), toldLater);
                    expectMeaning();
                    app.enter("Note", "seen again");
                    app.saveAndReopen();
                    // A save by the second reader must neither settle the doubt nor lose it.
                    EXPECT_EQ(app.takeMessages(), toldLater);
                }
                // Both readers and an American desk open the file that the second reader saved.
                // Nothing is saved in this loop, so all three read the same bytes.
                for (const RegionalSettings::Entries& desk : {first, second, RegionalSettings::Entries{}}) {
                    const RegionalSettings reader(desk);
                    reopen();
                    EXPECT_EQ(app.takeMessages(), toldLater);
                    expectMeaning();
                }
            }
        }
    }
}

TEST_F(SharedSettings, RecordThatCannotBeReadChangesNoNumberAtTheNextSave) {
    using namespace test::formBytes;
    const RegionalSettings::Entries german = RegionalSettings::german();
    // Three decimals hold the weight without rounding. The button multiplies it by 1000, so a
    // weight read wrongly gives another number even where its text looks right.
    const Template weights = Template("Weights")
                                 .field("Weight", decimal(3))
                                 .field("Pieces", integer())
                                 .field("Note")
                                 .button("Grams", "Grams", "Print CStr(Weight.Value * 1000)");
    const std::string file = app.path(savedName).text();
    // Read with a decimal comma this is 1234.567. Read with a comma between thousands it would be
    // 1234567.
    const std::string stored = "1234,567";
    const struct {
        std::string_view reader;
        // The desk that opens the form first and saves it. Whether its settings print the weight
        // back decides if the weight is in doubt.
        RegionalSettings::Entries first;
        std::string told;
        std::vector<std::string> toldAgain;
        // The desk that opens what the first one saved, with settings of the other kind.
        RegionalSettings::Entries second;
        std::string shownThen;
    } cases[] = {
        // Only a decimal comma prints the weight back, where the reader's own point reads it a thousand times larger.
        {"British",
         british,
         NEWRCSTRING(Msg::unreadableNotationValues, file, "Weight"),
         {NEWRCSTRING(Msg::keptValuesInDoubt, file, "Weight")},
         german,
         "1234,567"},
        // The reader's own decimal comma prints it back, and nothing reads it otherwise that does.
        {"German", german, NEWRCSTRING(Msg::unreadableNotation, file), {}, british, "1234.567"},
    };
    for (const auto& [reader, first, told, toldAgain, second, shownThen] : cases) {
        SCOPED_TRACE(reader);
        std::filesystem::remove(app.folder.path(savedName));
        {
            // Form and record are both made under German settings, which end with this block,
            // before a reader starts.
            const RegionalSettings writer(german);
            app.newForm(weights);
            app.enter("Weight", stored);
            app.enter("Pieces", "1234");
            app.saveAs(savedName);
            const std::vector<std::string> sound = valueSettingEntries(international());
            // Claims one entry more than there is, so the record cannot be read and only the
            // values themselves are left to judge by.
            const std::string countOneMore = le16(sound.size() + 1) + settingsRecord(sound).substr(2);
            app.folder.write(savedName, withSettingsRecords(app.folder.read(savedName), {countOneMore}));
        }
        // Whether or not the weight is kept, it means 1234.567 on every desk, and the pieces read alike in every
        // notation.
        const auto expectWeight = [&](const std::string& weight) {
            EXPECT_EQ(app.value("Weight"), weight);
            EXPECT_EQ(app.value("Pieces"), "1234");
            app.clickButton(app.display(), "Grams");
            // 1234.567 times 1000. Had the comma been taken for a thousands character, this would
            // be 1234567000.
            EXPECT_THAT(app.takeMessages(), ElementsAre("1234567"));
        };
        {
            const RegionalSettings settings(first);
            reopen();
            EXPECT_THAT(app.takeMessages(), ElementsAre(told));
            // As it is stored, whether it is kept or read.
            expectWeight(stored);
            app.enter("Note", "seen");
            app.saveAndReopen();
            EXPECT_EQ(app.takeMessages(), toldAgain);
            expectWeight(stored);
            // The save left the text in the file alone instead of rewriting it with the reader's
            // decimal character.
            EXPECT_NE(app.folder.read(savedName).find(stored), std::string::npos);
        }
        const RegionalSettings settings(second);
        reopen();
        EXPECT_EQ(app.takeMessages(), toldAgain);
        // The British round still has the weight in doubt, so it shows as stored. After the German
        // one the notation is known, and the British desk sees a decimal point.
        expectWeight(shownThen);
    }
}

TEST_F(SharedSettings, ScriptGetsTheTimeOfDayThatATimeFieldShows) {
    app.newForm(
        Template("Times")
            .field("Starts", restricted([] { return makeOwned<DateTimeRestrict>(DateTimeRestrictType::time12); }))
            .button("Go", "Go", "Print CStr(Starts.Value)"));
    app.enter("Starts", "1:05 pm");
    // The field adds the seconds that were not typed, and the script then gets the same time, with
    // PM in capitals.
    EXPECT_EQ(app.value("Starts"), "1:05:00 pm");
    app.clickButton(app.display(), "Go");
    EXPECT_THAT(app.takeMessages(), ElementsAre("1:05:00 PM"));
}

}  // namespace
}  // namespace vireo
