#include "platform/mail/address_book.h"

#include <gmock/gmock.h>

#include "tests/support/smtp_server.h"

namespace platform::mail {
namespace {

using test::vCard;

TEST(AddressBooks, ListTheCardsOfOtherProgramsByLastName) {
    const AddressBook book(
        parseVCards("\xEF\xBB\xBF"
                    "BEGIN:VCARD\nN;CHARSET=UTF-8:Müller;Zo\n ë\nitem1.EMAIL:home@x.org\n"
                    "email;TYPE=pref:zoe@x.org\nEMAIL:old@x.org\nNOTE:Sales\\, north\\nfloor 2\nEND:VCARD\n"
                    "BEGIN:VCARD\nFN:No Address\nEND:VCARD\nnonsense\n"
                    "BEGIN:VCARD\nN:;;;;\nFN:acme\\, Inc.\nEMAIL:info@acme.org\nEND:VCARD\n" +
                    vCard("Al", "Muller", "al@x.org") + "BEGIN:VCARD\nN:Cut;Off\nEMAIL:cut@x.org\\"));
    ASSERT_EQ(book.size(), 3);
    EXPECT_EQ(book[0].listedName(), "acme Inc.");
    EXPECT_EQ(book[1].listedName(), "Muller, Al");
    EXPECT_EQ(book[2].listedName(), "M\xFCller, Zo\xEB");
    EXPECT_EQ(book[2].address, "zoe@x.org");
    EXPECT_EQ(book[2].note, "Sales, north floor 2");
    EXPECT_EQ(book.firstWith('m'), 1);
    EXPECT_EQ(book.firstWith('b'), std::nullopt);
}

TEST(AddressBooks, AnEntryLeadsToExactlyOneAddressOrToAnError) {
    test::writeAddressBook("Office", vCard("Bob", "Baker", "bob@x.org") + vCard("Jo", "Lee", "jo@x.org") +
                                         vCard("Eve", "Evil", "eve@x.org> NOTIFY=NEVER"));
    test::writeAddressBook("Private", vCard("Bob", "Baker", "BOB@x.org") + vCard("Jo", "Lee", "lee@y.org"));
    const std::pair<const char*, const char*> cases[] = {
        {" o'hara+x@x.org ", "o'hara+x@x.org"},
        {"Ann AT x.org", "Ann@x.org"},
        {"bob baker", "BOB@x.org"},
        {"Jo Lee", "The address books have more than one \"Jo Lee\"."},
        {"Baker", "\"Baker\" is in none of the address books."},
        {"a@x.org\r\nRCPT TO:<b@x.org>", "A name or an address cannot hold a line break."},
        {"a@x.org\n", "A name or an address cannot hold a line break."},
        {"a@b@x.org", "\"a@b@x.org\" is not a valid mail address."},
        {"@x.org", "\"@x.org\" is not a valid mail address."},
        {"Eve Evil", "\"eve@x.org> NOTIFY=NEVER\" is not a valid mail address."},
    };
    Directory directory;
    for (const auto& [entry, outcome] : cases) {
        Mailbox mailbox;
        const Status status = directory.resolve(entry, mailbox);
        EXPECT_EQ(status.ok() ? mailbox.address : status.text, outcome);
    }
}

}  // namespace
}  // namespace platform::mail
