// Whatever a field accepts must come back from the file as the user last saw it.

#include <random>

#include "fcore/object/restrictions/number_restrict.h"
#include "fcore/object/restrictions/text_restrictions.h"
#include "fcore/object/restrictions/time_restrictions.h"
#include "fcore/object/restrictions/yes_no_restrict.h"
#include "fcore/object/strings/text.h"
#include "fcore/object/values/date_time_value.h"
#include "tests/filler/document/form/form_folder.h"
#include "tests/support/regional_settings.h"

namespace vireo {
namespace {

using namespace samples;
using test::RegionalSettings;

// Texts that could pass for numbers, a yes/no value or a date. "1.5" and "1,5" change roles
// between the two regions.
const std::vector<std::string> choices = {"3", "Yes", "007", "1.5", "1,5", "Gr\xFCn", "3/5/94"};

// Builds one template with a field for every kind and setting below, and pairs each field's name
// with a function that makes a fresh random entry for it.
class RandomValues : public test::FormFolder, public testing::WithParamInterface<RegionalSettings::Entries> {
protected:
    using Entry = std::function<std::string()>;

    RandomValues() {
        const Entry number = [this] { return anyNumber(); };
        const Entry words = [this] { return anyText(); };
        const Entry choice = [this] { return choices[below(std::ssize(choices))]; };
        add(anyValue(), number);
        add(anyValue(), words);
        // The two line breaks also put an empty paragraph between the texts.
        add(text().multiLine(), [this] { return anyText() + "\n\n" + anyText(); });
        // 100 to 999 and 1000 to 9999 always have the three and four digits of the pattern.
        add(pattern("###-####"), [this] { return fillIn("%d-%d", 100 + below(900), 1000 + below(9000)); });
        for (const Field& list :
             {listBox(choices), comboBox(choices).sorted(), checkBoxes(choices), radioButtons(choices)}) {
            add(list, choice);
        }
        add(comboBox(choices).editable(), words);
        forEachUpTo(CaseConversion::upper, [&](auto conversion) { add(of<StringRestrict>(conversion), words); });
        forEachUpTo(NumberRestrictType::dollar, [&](auto format) {
            // From -1,000,000,000 to 999,999,999, which fits in an int. The integer format gets
            // these because the other numbers may have fractions.
            const Entry whole = [this] { return std::to_string(below(2'000'000'000) - 1'000'000'000); };
            add(of<NumberRestrict>(format), format == NumberRestrictType::integer ? whole : number);
        });
        forEachUpTo(YesNoFormat::onOff,
                    [&](auto format) { add(of<YesNoRestrict>(format), [this] { return below(2) ? "Yes" : "0"; }); });
        forEachUpTo(TimeIntervalRestrictType::numeric, [&](auto format) {
            // Minutes from 10 to 59 need no leading zero.
            add(of<TimeIntervalRestrict>(format), [this] { return fillIn("%d:%d", 1 + below(23), 10 + below(50)); });
        });
        forEachUpTo(DateTimeRestrictType::time24, [&](auto format) {
            forEachUpTo(DateSeparator::slash, [&](auto separator) {
                // Format and separator are captured by value, since the entry is called long after
                // these loops have ended.
                add(of<DateTimeRestrict>(format, separator),
                    [=, this] { return formatDateTime(anyMoment(), format, separator); });
            });
        });
        design.table("T", {.columns = {{"", money()}, {"", anyValue()}}, .grows = true, .columnTotals = true});
        // The order matters: row 2 takes data only after an entry in row 1 has made the table
        // grow.
        for (const char* cell : {"T_A1", "T_B1", "T_A2", "T_B2"}) entries.emplace_back(cell, number);
    }

    // Gives 0 to limit - 1. The limit must be positive, as 0 would divide by zero.
    int below(int limit) { return static_cast<int>(random() % static_cast<unsigned>(limit)); }

    std::string anyNumber() {
        // The second factor has a random bound from 1 to 524,288, so small and large numbers both
        // turn up. For example, -750,000 * 3 / 1000 gives -2250.
        return displayNumberText((below(2'000'001) - 1'000'000.0L) * below(1 << below(20)) / 1000);
    }

    std::string anyText() {
        constexpr std::string_view likeNumbers = "0123456789.,-/ ($)e";
        const bool numeric = below(2);
        // One to six characters when they resemble a number, otherwise one to thirty.
        std::string text(1 + below(numeric ? 6 : 30), ' ');
        // ' ' + 0 to 223 covers the byte values 32 to 255, so there are no control characters
        // below the space.
        for (char& c : text) c = numeric ? likeNumbers[below(likeNumbers.size())] : static_cast<char>(' ' + below(224));
        return text;
    }

    DateTimeParts anyMoment() { return dateOfDayNumber(below(80'000)).at({0, 0, 0, below(24), below(60), below(60)}); }

    template <class Kind, class... Settings>
    static Field of(Settings... settings) {
        // The settings are copied into the function, which makes a new restriction at every call.
        return restricted([=] { return makeOwned<Kind>(settings...); });
    }

    template <class Enum, class Visit>
    static void forEachUpTo(Enum last, Visit visit) {
        // The values must run from 0 without gaps. A last value of 255 would never end the loop,
        // because the counter wraps to 0.
        for (uint8_t each = 0; each <= static_cast<uint8_t>(last); ++each) visit(Enum{each});
    }

    void add(const Field& kind, Entry entry) {
        // The name is put together before the entry is added, so the first field is F0. The
        // template and the list thus share one name.
        design.field(entries.emplace_back("F" + std::to_string(entries.size()), std::move(entry)).first, kind);
    }

    /// For each field its text, and the class of its value: a text that its restriction refused would look the same.
    static std::vector<std::string> contentsOf(const Form& form) {
        // A field without a value gets type 0.
        std::vector<std::string> contents;
        form.forEachField([&](const FORMFIELD& each) {
            contents.push_back(fillIn("%s: '%s' (%d)", each.getScriptName().value_or(""),
                                      each.PRINTVALUE(each.value.get())->plainText(),
                                      each.value ? each.value->typeId() : 0));
        });
        return contents;
    }

    void enterEverything(Form& form) {
        for (const auto& [name, entry] : entries) {
            FORMFIELD& target = field(form, name);
            const Ref<MultiParagraph> typed = makeRef<MultiParagraph>(entry());
            // A refused entry fails the test here, since it would otherwise not exercise the kind
            // of value that the field is for.
            ASSERT_TRUE(!target.restriction || target.restriction->parse(*typed, TextSource::typed).ok())
                << name << " refuses " << typed->plainText();
            target.enterValue(target.VERIFYINPUT(*typed), typed.get(), false);
        }
    }

    // Declared first and so initialized first: the region is in force before the constructor's
    // body builds the fields.
    RegionalSettings settings{GetParam()};
    std::mt19937 random{1};
    Template design{"Kinds"};
    std::vector<std::pair<std::string, Entry>> entries;
};

TEST_P(RandomValues, AreTheSameAfterSavingAndReopening) {
    constexpr int rounds = 40;
    Owned<Form> form = newForm(design);
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        // A fatal failure in the helper only returns from the helper, so it has to be checked for
        // here.
        ASSERT_NO_FATAL_FAILURE(enterEverything(*form));
        const std::vector<std::string> entered = contentsOf(*form);
        // The next round types into the reopened form, so values read from a file are also
        // overwritten and saved again.
        form = saveAndReopen(*form);
        EXPECT_THAT(contentsOf(*form), testing::ContainerEq(entered));
    }
}

TEST_P(RandomValues, AreTheSameForAReaderWithOtherSettingsAndAfterHisSave) {
    const RegionalSettings::Entries unitedStates = {{"sDecimal", "."},        {"sThousand", ","},
                                                    {"sCurrency", "$"},       {"iCurrency", "0"},
                                                    {"sShortDate", "M/d/yy"}, {"sLongDate", "dddd, MMMM dd, yyyy"},
                                                    {"iNegCurr", "0"}};
    const Owned<Form> form = newForm(design);
    ASSERT_NO_FATAL_FAILURE(enterEverything(*form));
    ASSERT_TRUE(form->NEWSAVEEXECUTIONFORMNF());
    {
        // The reader gets the opposite region: German for the default settings, United States for
        // the German ones.
        const RegionalSettings elsewhere(GetParam().empty() ? RegionalSettings::german() : unitedStates);
        const Owned<Form> reopened = openFilled();
        // Both forms are printed under the reader's settings, so a difference comes from the
        // stored value and not from the way it is shown.
        EXPECT_THAT(contentsOf(*reopened), testing::ContainerEq(contentsOf(*form)));
        ASSERT_TRUE(reopened->NEWSAVEEXECUTIONFORMNF());
    }
    // The writer's settings are back after the block, and the file is now the one that the reader
    // saved.
    EXPECT_THAT(contentsOf(*openFilled()), testing::ContainerEq(contentsOf(*form)));
}

// The empty list stands for the United States run, which changes no setting.
INSTANTIATE_TEST_SUITE_P(Region, RandomValues, testing::Values(RegionalSettings::Entries{}, RegionalSettings::german()),
                         [](const auto& info) { return info.index == 0 ? "UnitedStates" : "German"; });

}  // namespace
}  // namespace vireo
