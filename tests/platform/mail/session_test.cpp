#include "platform/mail/session.h"

#include <gmock/gmock.h>

#include "platform/mail/library.h"
#include "platform/mail/post_office.h"
#include "platform/system/code_page.h"
#include "tests/support/smtp_server.h"

namespace platform::mail {
namespace {

using test::SmtpServer;
using testing::HasSubstr;
using testing::IsEmpty;
using Code = Status::Code;

class MailSession : public testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(start().value().ok()); }

    Status logIn(const SmtpServer& server, std::optional<std::string> password = "pw-ann",
                 std::string_view host = "localhost") {
        return session.open({server.url(host), "ann at example.org", password}, {Path(server.certificate()), timeout});
    }

    static Message messageTo(std::string address) {
        Message message;
        message.recipients = {{"", std::move(address)}};
        message.attachmentName = Path("a.vfm");
        message.attachment = "form";
        return message;
    }

    int timeout = 30;
    Session session;
};

TEST_F(MailSession, LogsInOnceOverTlsAndEverythingArrivesIntact) {
    Message message = messageTo("bob@example.org");
    message.recipients.push_back({"Zo\xEB \"Z\" M\xFCller", "zoe@example.org"});
    message.subject = "Cong\xE9 =?x?= " + std::string(200, '\x80');
    message.text =
        "Gr\xFC\xDF"
        "e\n.\r\nend";
    message.returnReceipt = true;
    message.priority = Priority::urgent;
    message.attachmentName = Path("Congé \"Ω\".vfm");
    for (int i = 0; i < 300'000; ++i) message.attachment += static_cast<char>(i * 7);

    for (const char* mode : {"starttls", "smtps"}) {
        SCOPED_TRACE(mode);
        SmtpServer server(mode);
        ASSERT_EQ(logIn(server).text, "");
        ASSERT_EQ(session.send(message).text, "");
        const test::ReceivedMail mail = server.takeMail().at(0);
        EXPECT_EQ(server.logins(), "ann@example.org\n");
        EXPECT_EQ(mail["encrypted"], "yes");
        EXPECT_EQ(mail["sender"], "ann@example.org");
        EXPECT_EQ(mail["recipients"], "bob@example.org,zoe@example.org");
        EXPECT_EQ(mail["To"], "bob@example.org, \"Zoë \\\"Z\\\" Müller\" <zoe@example.org>");
        EXPECT_EQ(mail["Subject"], toUtf8(message.subject));
        EXPECT_EQ(mail["text"], "Grüße|.|end");
        EXPECT_EQ(mail["Disposition-Notification-To"], "ann@example.org");
        EXPECT_EQ(mail["Importance"], "high");
        EXPECT_EQ(mail["file"], "Congé \"Ω\".vfm");
        EXPECT_TRUE(mail.attachment == message.attachment);
    }
}

TEST_F(MailSession, APasswordIsCheckedOrRefusedButNeverIgnored) {
    const SmtpServer checking, open("open");
    EXPECT_EQ(logIn(checking, std::nullopt).code, Code::passwordNeeded);
    EXPECT_EQ(logIn(checking, "").code, Code::wrongPassword);
    EXPECT_EQ(logIn(checking, "guess").code, Code::wrongPassword);
    EXPECT_EQ(logIn(open, "guess").text, "The mail server does not check passwords.");
    EXPECT_TRUE(logIn(open, std::nullopt).ok());
}

TEST_F(MailSession, NoPasswordGoesToAServerThatCannotProveWhoItIs) {
    for (const char* mode : {"starttls", "smtps"}) {
        const SmtpServer server(mode);
        EXPECT_THAT(session.open({server.url(), "ann@example.org", "pw-ann"}).text, HasSubstr("cannot be trusted"));
        EXPECT_THAT(logIn(server, "pw-ann", "127.0.0.1").text, HasSubstr("cannot be trusted")) << "another name";
        EXPECT_EQ(server.logins(), "");
    }
}

TEST_F(MailSession, APasswordTravelsInClearOnlyOnLoopback) {
    const SmtpServer server("login");
    // The system leads this address to the server, but nothing in it says so.
    EXPECT_THAT(logIn(server, "pw-ann", "0.0.0.0").text, HasSubstr("no encryption"));
    EXPECT_EQ(server.logins(), "");
    EXPECT_TRUE(logIn(server).ok());
}

TEST_F(MailSession, OneRefusedRecipientStopsTheWholeMessage) {
    SmtpServer server;
    Message message = messageTo("bob@example.org");
    message.recipients.push_back({"", "refused@example.org"});
    ASSERT_TRUE(logIn(server).ok());
    EXPECT_EQ(session.send(message).detail, "550 No such user");
    EXPECT_THAT(server.takeMail(), IsEmpty());
}

TEST_F(MailSession, AServerThatStallsTimesOut) {
    const SmtpServer server, silent("silent");
    timeout = 3;
    EXPECT_EQ(logIn(silent).text, "The mail server did not answer in time.");
    ASSERT_TRUE(logIn(server).ok());
    EXPECT_EQ(session.send(messageTo("stall@example.org")).text, "The mail server did not answer in time.");
}

TEST(PostOfficePath, IsAMailServerAndNothingElse) {
    for (const char* path : {"smtp://localhost", " SMTP://127.8.0.1:25/", "smtps://[::1]:465"}) {
        EXPECT_TRUE(PostOffice::parse(path).value().isLoopback) << path;
    }
    for (const char* path :
         {"smtps://mail.example.org", "smtp://127.0.0.1.example.org", "smtp://localhost.example.org:587"}) {
        EXPECT_FALSE(PostOffice::parse(path).value().isLoopback) << path;
    }
    for (const char* path : {"", "localhost", "file:///etc/passwd", "smtp://", "smtp://ann:secret@host",
                             "smtp://localhost:25@example.org", "smtp://host/x", "smtp://host:", "smtp://["}) {
        EXPECT_FALSE(PostOffice::parse(path)) << path;
    }
}

}  // namespace
}  // namespace platform::mail
