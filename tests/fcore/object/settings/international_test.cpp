/*
 * Checks how the notation of numbers and dates is recorded as "key=value" entries and put in force
 * again. `valueSettingEntries` writes the settings out, `valueSettingsFrom` reads them strictly
 * and gives nothing for damaged ones, and `ValueSettingsScope` applies them for as long as it
 * lives. Where records are damaged or disagree, `notationFrom` returns every notation the values
 * may have been written in, with a flag for the doubt. The settings are global state, so the tests
 * change them through scoped objects, and the order of the blocks matters.
 */
#include "fcore/object/settings/international.h"

#include <tuple>

#include <gmock/gmock.h>

#include "fcore/object/values/date_time_text.h"
#include "fcore/object/values/number_text.h"
#include "tests/support/regional_settings.h"

namespace vireo {
namespace {

using enum NumberRestrictType;

// Day and month are both below 13 and differ, so a swapped order gives another valid date and
// shows up in the comparison.
constexpr DateTimeParts fifthOfMarch{.year = 2027, .month = 3, .day = 5};

/// The entries with one of them given another value.
std::vector<std::string> with(std::vector<std::string> entries, std::string_view changed) {
    // The key is compared as a prefix and with regard to case. An entry that is not in the list is
    // not added, so `changed` must name a key that is already there.
    const std::string_view key = changed.substr(0, changed.find('='));
    for (std::string& entry : entries) {
        if (entry.starts_with(key)) entry = std::string(changed);
    }
    return entries;
}

TEST(ValueSettings, PrintAndReadAsWhereTheyWereRecorded) {
    std::vector<std::string> entries;
    {
        // The German settings hold only inside this block. What leaves it is the list of entries,
        // so the German output below can come from nothing but the record.
        const test::RegionalSettings german(test::RegionalSettings::german());
        entries = valueSettingEntries(international());
    }
    const International recorded = valueSettingsFrom(entries).value();
    {
        // The user's own settings now differ from the recorded ones in the measurement system,
        // which lets the checks tell the two sources apart.
        const test::RegionalSettings metric(test::RegionalSettings::Entries{{"iMeasure", "0"}});
        const ValueSettingsScope notation(&recorded);
        EXPECT_EQ(formatNumber(-1234.5, internationalCurrency), "-1.234,50 EUR");
        EXPECT_EQ(asciiToDouble("1.234,5"), 1234.5L);
        EXPECT_EQ(printInternationalDate(fifthOfMarch, DateTimeRestrictType::internationalShort), "05.03.2027");
        // The measurement system still comes from the user: a record carries only what is needed
        // to print and read values.
        EXPECT_EQ(getIntlMeasurementSystem(), 0);
        {
            // A null pointer leaves the surrounding notation in force, and the end of this inner
            // scope must not end the outer one.
            const ValueSettingsScope unchanged(nullptr);
            EXPECT_EQ(formatNumber(1234.5, internationalDecimal), "1.234,5");
        }
        EXPECT_EQ(formatNumber(1234.5, internationalDecimal), "1.234,5");
    }
    // With both scopes gone the defaults apply again, for numbers and for dates.
    EXPECT_EQ(formatNumber(-1234.5, internationalCurrency), "($1,234.50)");
    EXPECT_EQ(printInternationalDate(fifthOfMarch, DateTimeRestrictType::internationalShort), "3/5/2027");
}

TEST(ValueSettings, FromAFileTakeOnlyWhatReadsWell) {
    const International defaults;
    // Needed beside a decimal comma: the default thousands character is a comma too, and a record
    // in which both are the same is refused.
    const std::string commaDecimal = "sThousand=.";
    // Keys match without regard to case, and `sList` is ignored because it does not affect values.
    // The long date is cut to 255 characters: the 8 of "d.M.yyyy" and 247 of the 300 blanks.
    const struct {
        std::vector<std::string> entries;
        std::string International::*text;
        std::string expected;
    } texts[] = {
        {{"sdecimal=,", commaDecimal}, &International::_IntlDecimal, ","},
        {{"sList=;"}, &International::_IntlList, defaults._IntlList},
        {{"sLongDate=d.M.yyyy" + std::string(300, ' ')},
         &International::_IntlLongDate,
         "d.M.yyyy" + std::string(247, ' ')},
        {{"s1159=vorm."}, &International::_IntlAM, "vorm."},
    };
    for (const auto& [entries, member, expected] : texts)
        EXPECT_EQ(valueSettingsFrom(entries).value().*member, expected) << entries.front();

    // A layout that exists is taken over, while a measurement system in a file is ignored and the
    // default stays.
    EXPECT_EQ(valueSettingsFrom({"iNegCurr=8"})->_IntlNegCurr, 8);
    EXPECT_EQ(valueSettingsFrom({"iMeasure=0"})->_IntlMeasurementSystem, defaults._IntlMeasurementSystem);

    const std::optional<International> comma = valueSettingsFrom({"sDecimal=,", commaDecimal});
    // The two fields are named after the default characters but hold roles: `_NUMBERPERIOD` is the
    // decimal character and `_NUMBERCOMMA` the thousands character, so here they contain a comma
    // and a period.
    EXPECT_EQ(comma->_NUMBERPERIOD, ',');
    EXPECT_EQ(comma->_NUMBERCOMMA, '.');
}

TEST(ValueSettings, RecordedByRealDesksPrintAndReadBackTheirValues) {
    const struct {
        std::string_view country;
        std::vector<std::string> entries;
    } desks[] = {
        {"Germany, a 24-hour clock",
         {"iCurrency=3", "iNegCurr=8", "iTime=1", "sDecimal=,", "sThousand=.", "sCurrency=\x80",
          "sShortDate=dd.MM.yyyy", "sLongDate=dddd, d. MMMM yyyy", "s1159=", "s2359="}},
        {"France, a no-break space",
         {"iCurrency=3", "iNegCurr=8", "iTime=1", "sDecimal=,", "sThousand=\xA0", "sCurrency=\x80",
          "sShortDate=dd/MM/yyyy", "sLongDate=dddd d MMMM yyyy", "s1159=", "s2359="}},
        {"Switzerland",
         {"iCurrency=2", "iNegCurr=2", "sDecimal=.", "sThousand='", "sCurrency=Fr.", "sShortDate=dd.MM.yy",
          "sLongDate=dddd, d. MMMM yyyy"}},
        {"Sweden, a blank",
         {"iCurrency=3", "iNegCurr=8", "iTime=1", "sDecimal=,", "sThousand= ", "sCurrency=kr", "sShortDate=yyyy-MM-dd",
          "sLongDate='den 'd MMMM yyyy", "s1159=", "s2359="}},
        {"Denmark, a layout of sixteen",
         {"iCurrency=2", "iNegCurr=12", "sDecimal=,", "sThousand=.", "sCurrency=kr.", "sShortDate=dd-MM-yyyy",
          "sLongDate=d. MMMM yyyy"}},
        {"Spain",
         {"iCurrency=3", "iNegCurr=8", "sDecimal=,", "sThousand=.", "sCurrency=\x80", "sShortDate=d/M/yy",
          "sLongDate=dddd, d' de 'MMMM' de 'yyyy"}},
        {"United Kingdom", {"iNegCurr=1", "sCurrency=\xA3", "sShortDate=dd/MM/yyyy", "sLongDate=dd MMMM yyyy"}},
    };
    // The amounts cover a negative one with two groups, one below 1 and one with a single group.
    // All three are exact in binary, so they can be compared for equality.
    const long double amounts[] = {-1234567.5L, 0.25L, 1000};
    // 2027 and 1921 lie in different centuries, and some of the desks have a picture with a
    // two-digit year. Both must still read back with the right century.
    const DateTimeParts dates[] = {
        fifthOfMarch, {.year = 1999, .month = 12, .day = 31}, {.year = 1921, .month = 1, .day = 2}};
    for (const auto& [country, entries] : desks) {
        SCOPED_TRACE(country);
        const std::optional<International> recorded = valueSettingsFrom(entries);
        // A failed `ASSERT` ends the whole test and not just this desk; the trace above says which
        // one it was.
        ASSERT_TRUE(recorded);
        // The next save records them again.
        const std::vector<std::string> again = valueSettingEntries(*recorded);
        // Writing and reading must settle after one round, or a file would change its settings
        // with each save.
        EXPECT_EQ(valueSettingEntries(valueSettingsFrom(again).value()), again);
        // The scope gets a pointer into `recorded`, which is declared before it and so is
        // destroyed after it.
        const ValueSettingsScope notation(&*recorded);
        for (const long double amount : amounts) {
            for (const NumberRestrictType format : {internationalCurrency, internationalDecimal}) {
                const std::string text = formatNumber(amount, format);
                EXPECT_EQ(asciiToDouble(text), amount) << text;
            }
        }
        for (const DateTimeParts& date : dates) {
            for (const auto format :
                 {DateTimeRestrictType::internationalShort, DateTimeRestrictType::internationalLong}) {
                const std::string text = printInternationalDate(date, format);
                const std::optional<DateTimeParts> read = parseDateTime(text, format, TextSource::stored);
                ASSERT_TRUE(read) << text;
                // Only the date is compared, since the pictures print no time.
                EXPECT_EQ(std::tie(read->year, read->month, read->day), std::tie(date.year, date.month, date.day))
                    << text;
            }
        }
    }
}

TEST(ValueSettings, FromAFileAreNoneWhenTheyCouldNotHoldTheValues) {
    // Each list must be refused as a whole. A lone "sDecimal=," collides with the default
    // thousands comma. "dMyy" prints both 1 November 2027 and 11 January 2027 as "11127", and in
    // "d'1'M'1'yy" the quoted digits run into the date, so 5 March 2027 becomes "513127". Pictures
    // without a day or a year lose part of the value. The last list gives one key twice, in
    // different case and with different values.
    const std::vector<std::string> damaged[] = {
        {"sDecimal="},          {"sThousand"},
        {"sDecimal=,"},         {"sDecimal=5"},
        {"sThousand=a"},        {"sDecimal=/"},
        {"sDecimal=.,"},        {"sCurrency="},
        {"sShortDate=M/yyyy"},  {"sLongDate=dddd, MMMM yyyy"},
        {"sShortDate=d.M.yyy"}, {"sShortDate=d'1'M'1'yy"},
        {"sShortDate=dMyy"},    {"iCurrDigits=3x"},
        {"iCurrency=-1"},       {"iNegCurr=16"},
        {"iLZero=2"},           {"iNegCurr=8", "INEGCURR=0"},
    };
    for (const std::vector<std::string>& entries : damaged) EXPECT_FALSE(valueSettingsFrom(entries)) << entries.back();

    // Whoever records the settings in force records them so that they read back.
    const test::RegionalSettings sameCharacters(test::RegionalSettings::Entries{{"sDecimal", ","}});
    // The user's settings have a comma in both roles, a pair that a file may not hold. It must
    // therefore be resolved before the entries are written.
    EXPECT_TRUE(valueSettingsFrom(valueSettingEntries(international())));
}

TEST(ValueSettings, RecordsInDoubtGiveEachNotationThatTheValuesMayBeWrittenIn) {
    using Records = std::vector<std::vector<std::string>>;
    const std::vector<std::string> german = {"sDecimal=,", "sThousand=.", "sShortDate=dd.MM.yyyy", "sCurrency=DM"};
    // The settings are in force only inside the lambda, which returns a copy. `users` thus stays
    // German while the cases run under the defaults.
    const International users = [] {
        const test::RegionalSettings settings(test::RegionalSettings::german());
        return international();
    }();
    /// A reading by its decimal and thousands characters and its short date picture.
    using Reading = std::tuple<char, char, std::string>;
    // No record gives no reading, while an empty record means the defaults, without doubt. A date
    // picture that cannot be used is replaced by all three orders with the user's separator,
    // beginning with the user's order, or with the order that the damaged picture still shows:
    // "M/d" puts the month first. With one number character damaged the intact one settles the
    // other, so a single reading remains, yet it is still doubtful.
    const struct {
        std::string_view records;
        Records given;
        bool doubtful;
        std::vector<Reading> readings;
    } cases[] = {
        {"none", {}, false, {}},
        {"an empty one", {{}}, false, {{'.', ',', "M/d/yy"}}},
        {"two that agree", {german, german}, false, {{',', '.', "dd.MM.yyyy"}}},
        {"two that differ in the date",
         {{"sShortDate=M/d/yyyy"}, {"sShortDate=d/M/yyyy"}},
         true,
         {{'.', ',', "M/d/yyyy"}, {'.', ',', "d/M/yyyy"}}},
        {"a key given again",
         {{"sShortDate=M/d/yyyy", "sDecimal=,", "sThousand=.", "SSHORTDATE=d/M/yyyy"}},
         true,
         {{',', '.', "M/d/yyyy"}, {',', '.', "d/M/yyyy"}}},
        {"a date that does not read back, from the user's in every order",
         {with(german, "sShortDate=dMyy")},
         true,
         {{',', '.', "dd.MM.yy"}, {',', '.', "MM.dd.yy"}, {',', '.', "yy.MM.dd"}}},
        {"a thousands character that is the decimal one",
         {with(german, "sThousand=,")},
         true,
         {{',', '.', "dd.MM.yyyy"}, {'.', ',', "dd.MM.yyyy"}}},
        {"a damaged decimal character beside the thousands one",
         {with(german, "sDecimal=5")},
         true,
         {{',', '.', "dd.MM.yyyy"}}},
        {"neither number character, the user's either way round",
         {with(with(german, "sDecimal=5"), "sThousand=")},
         true,
         {{',', '.', "dd.MM.yyyy"}, {'.', ',', "dd.MM.yyyy"}}},
        {"a date without a year, first in the order that it shows",
         {with(german, "sShortDate=M/d")},
         true,
         {{',', '.', "MM.dd.yy"}, {',', '.', "dd.MM.yy"}, {',', '.', "yy.MM.dd"}}},
    };
    for (const auto& [records, given, doubtful, readings] : cases) {
        SCOPED_TRACE(records);
        const RecordedNotation notation = notationFrom(given, users);
        EXPECT_EQ(notation.doubtful, doubtful);
        std::vector<Reading> read;
        for (const International& each : notation.readings) {
            read.emplace_back(each._NUMBERPERIOD, each._NUMBERCOMMA, each._IntlShortDate);
            // Each reading must itself be a record that can be read, or a file saved with it would
            // be refused later.
            EXPECT_EQ(valueSettingsFrom(valueSettingEntries(each)).has_value(), true);
        }
        // The order of the readings is part of the expectation, not just which ones there are.
        EXPECT_EQ(read, readings);
        // What all records agree on is in every reading.
        if (records.ends_with("date")) {
            // Runs only for the case whose label ends in "date", so rewording that label would
            // drop the check. Its records name no currency, and the gap is filled with the default
            // "$" and not with the user's "EUR".
            for (const International& each : notation.readings) EXPECT_EQ(each._IntlCurrency, "$");
        }
    }
    // A record that could not be read at all leaves the user's notation with its dates in every order and its number
    // characters either way round.
    const RecordedNotation unreadable = notationOfUnreadableRecord(users);
    EXPECT_TRUE(unreadable.doubtful);
    std::vector<Reading> read;
    for (const International& each : unreadable.readings)
        read.emplace_back(each._NUMBERPERIOD, each._NUMBERCOMMA, each._IntlShortDate);
    // Three date orders times two arrangements of the number characters give six readings. The
    // characters change fastest, so the user's own order and characters come first.
    EXPECT_EQ(read, (std::vector<Reading>{{',', '.', "dd.MM.yy"},
                                          {'.', ',', "dd.MM.yy"},
                                          {',', '.', "MM.dd.yy"},
                                          {'.', ',', "MM.dd.yy"},
                                          {',', '.', "yy.MM.dd"},
                                          {'.', ',', "yy.MM.dd"}}));
    // What is not in doubt here comes from the user, since there is no record from which it could
    // be taken.
    EXPECT_EQ(unreadable.readings.front()._IntlCurrency, "EUR");
}

TEST(ValueSettings, UsersNumberCharacterBeyondTheCodePageIsReadAsTheNearestOne) {
    {
        const test::RegionalSettings french({{"sDecimal", ","}, {"sThousand", "\u202F"}});
        // The narrow no-break space U+202F is replaced by the no-break space. The literals are
        // split because a hex escape takes in every hex digit that follows: "\xA0234" would be one
        // escape.
        EXPECT_EQ(formatNumber(1234567.891L, internationalDecimal),
                  "1\xA0"
                  "234\xA0"
                  "567,891");
        EXPECT_EQ(asciiToDouble("1\xA0"
                                "234,5"),
                  1234.5L);
    }
    // Without a near one it counts as not set.
    const test::RegionalSettings arabic({{"sDecimal", ","}, {"sThousand", "\u066C"}});
    // The default thousands character would be a comma, which is already the decimal one here, so
    // a period takes its place.
    EXPECT_EQ(formatNumber(1234.5L, internationalDecimal), "1.234,5");
}

}  // namespace
}  // namespace vireo
