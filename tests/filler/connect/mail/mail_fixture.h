/*
 * Lets tests send forms from the filler to a mail server of their own and look at what arrives.
 * Dialog answers are registered before the call that opens the dialog, and the mail is then taken
 * from the server and can be opened again as a form.
 */
#pragma once

#include <gmock/gmock.h>

#include "filler/connect/mail/mail.h"
#include "filler/document/form/activation.h"
#include "filler/document/form/form.h"
#include "platform/system/settings.h"
#include "samples/route_design.h"
#include "tests/support/filler.h"
#include "tests/support/smtp_server.h"

namespace test {

/// The filler beside a mail server that asks for encryption and a login.
class MailTest : public FillerTest {
protected:
    // The server is a member, so its certificate is available by the time this body runs. Without
    // the setting an encrypted login would have no reason to accept it.
    MailTest() { trustServer(); }

    static platform::Settings mailSettings() { return platform::Settings::system("Tesmail"); }
    void trustServer() const { mailSettings().set("CAFile", server.certificate()); }

    // The handler runs later, when the dialog opens, so it keeps copies of both strings.
    void answerLogin(std::string name, std::string password) {
        app.onDialog("Mail Login", [=, this](platform::Dialog& dialog) {
            app.fill(dialog[102], server.url());
            app.fill(dialog[104], name);
            app.fill(dialog[106], password);
            app.clickButton(dialog, "OK");
        });
    }

    void logInAsAnn() {
        answerLogin("ann@x.org", "pw-ann");
        ASSERT_TRUE(vireo::LOGINMAIL());
    }

    // The values are bits: saveAndClose is 3, that is 1 + 2, so answerFormSend clicks both boxes
    // for it.
    enum Afterwards { stayOpen = 0, save = 1, close = 2, saveAndClose = 3 };

    void answerFormSend(Afterwards wishes = stayOpen) {
        app.onDialog("Form Send", [=, this](platform::Dialog& dialog) {
            if (wishes & save) app.click(dialog[101]);
            if (wishes & close) app.click(dialog[102]);
            app.clickButton(dialog, "OK");
        });
    }

    void sendToNextStop(Afterwards wishes = stayOpen) {
        answerFormSend(wishes);
        app.pick(vireo::command::sendToNextStop);
    }

    /// Throws unless exactly one message has arrived.
    ReceivedMail onlyMail() {
        // Taking the mail removes it, so a later call counts only what has arrived since. It
        // throws because a fatal assertion cannot be used in a function that returns a value.
        const std::vector<ReceivedMail> mail = server.takeMail();
        if (mail.size() != 1) throw std::runtime_error(std::to_string(mail.size()) + " messages have arrived");
        return mail.front();
    }

    // Gives one entry for each message, not for each person: a message to two people yields a
    // single string with a comma.
    std::vector<std::string> takeRecipients() {
        std::vector<std::string> recipients;
        for (const ReceivedMail& mail : server.takeMail()) recipients.push_back(mail["recipients"]);
        return recipients;
    }

    void openAttachment(const ReceivedMail& mail, const std::string& name = "Received.VFM") {
        app.folder.write(name, mail.attachment);
        app.openForm(name);
    }

    static std::string submitted(const std::string& address) {
        return "Submitted Form for Mail Delivery to " + address;
    }
    static std::string failed(const std::string& address) {
        return "FAILED: Submitting Form for Mail Delivery to " + address;
    }

    SmtpServer server;
};

}  // namespace test
