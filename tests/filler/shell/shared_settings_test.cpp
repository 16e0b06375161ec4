// A filled form that travels between users whose international settings differ.

#include <gmock/gmock.h>

#include "fcore/object/restrictions/number_restrict.h"
#include "fcore/object/restrictions/time_restrictions.h"
#include "fcore/object/settings/private_ini.h"
#include "filler/document/form/form.h"
#include "tests/support/filler.h"
#include "tests/support/programs.h"
#include "tests/support/regional_settings.h"
#include "tests/support/specimens/form_bytes.h"

namespace vireo {
namespace {

using namespace samples;
using test::RegionalSettings;
using testing::ElementsAre;

constexpr const char* verified = "Verified signature 'Approval' by 'ann (not certified)'.";
constexpr std::string_view savedName = "Saved.VFM";
const std::vector<std::string> shownFields = {"Amount", "Due", "Count", "Items_A1", "Items_A2", "Items_A3", "Extra"};

Field shortDate() {
    return restricted([] { return makeOwned<DateTimeRestrict>(DateTimeRestrictType::internationalShort); });
}

Field groupedNumber() {
    return restricted([] { return makeOwned<NumberRestrict>(NumberRestrictType::internationalDecimal); });
}

/// The file as a writer that records no settings writes it.
std::string withoutSettingsRecord(std::string bytes) {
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
            bytes.erase(at, size);
            bytes.replace(headerLength, 4, large(0, std::string(headerEnd - headerStart - size, ' ')).substr(2, 4));
            return bytes;
        }
        at += size;
    }
    ADD_FAILURE() << "The file records no settings";
    return bytes;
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
            .field("Note")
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
};

TEST_F(SharedSettings, SignedFormReadsTheSameUnderOtherSettingsAndSavesInItsOwn) {
    fillIn({"$1,234.50", "3/5/27", "12,345.5", "10.25", "1,000"});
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
        fillIn({"1.234,50", "05.03.27", "12.345,5", "10,25", "1.000"});
        app.saveAs(savedName);
        asAnnSaw = shown();
    }
    app.folder.write(savedName, withoutSettingsRecord(app.folder.read(savedName)));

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

}  // namespace
}  // namespace vireo
