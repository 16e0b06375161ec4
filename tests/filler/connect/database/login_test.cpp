/*
 * Checks how the filler asks for a database login, using a link whose data source name carries
 * none. A handler for the login dialog is set first, and the look-up that follows an entered Id
 * then brings the dialog up.
 */
#include <filesystem>

#include "platform/system/files.h"
#include "platform/system/folders.h"
#include "tests/filler/connect/database/linked_form.h"

namespace test {
namespace {

using namespace vireo;
using namespace vireo::samples;

class Login : public LinkedFormTest {
protected:
    Link guardedLink() const { return peopleLink("people", TestDatabase::nameWithoutLogin); }

    // The handler must be in place before the Id is entered, because the dialog opens during that
    // entry.
    void logInWith(const char* password) {
        app.onDialog("DBBROWSE", [=, this](platform::Dialog& dialog) {
            app.fill(dialog[100], TestDatabase::user);
            app.fill(dialog[101], password);
            app.click(dialog[201]);
            app.clickButton(dialog, "OK");
        });
    }
};

INSTANTIATE_TEST_SUITE_P(On, Login, testing::Values(Engine::postgres));

TEST_P(Login, IsAskedForUntilItIsRightAndThenLastsForTheRun) {
    app.newForm(person(guardedLink()));
    logInWith("wrong");
    app.enter("Id", "1");
    EXPECT_THAT(app.takeMessages(), ElementsAre(HasSubstr("password authentication failed")));

    logInWith(TestDatabase::password);
    app.enter("Id", "2");
    EXPECT_EQ(app.value("Name"), "Bob Lee");

    // No new handler is set for this second form, which has to reuse the login given for the
    // first.
    app.newForm(person(guardedLink()));
    app.enter("Id", "3");
    EXPECT_EQ(app.value("Name"), "Cy Dorn");
}

TEST_P(Login, ATemplatesPasswordOpensOnlyForItsAuthor) {
    app.newForm(person(guardedLink().property("UID", TestDatabase::user).property("PWD", TestDatabase::password)));
    EXPECT_EQ(platform::readFile(app.path("Person.VTM"))->find(TestDatabase::password), std::string::npos);
    app.enter("Id", "1");
    EXPECT_EQ(app.value("Name"), "Ann Lee");
    save();

    // With the settings gone and the filler restarted, the password can come neither from memory
    // nor from the settings folder; the dialog still offers the user name.
    std::filesystem::remove_all(platform::settingsFolder().native());
    app.restart();
    app.openForm("Saved.VFM");
    app.onDialog("DBBROWSE", [&](platform::Dialog& dialog) {
        EXPECT_EQ(dialog[100].text(), TestDatabase::user);
        app.clickButton(dialog, "Cancel");
    });
    // Cancelling the login leaves the record of Id 1 in the form.
    app.enter("Id", "2");
    EXPECT_EQ(app.value("Name"), "Ann Lee");
}

}  // namespace
}  // namespace test
