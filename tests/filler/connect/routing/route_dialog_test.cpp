/*
 * Works the route dialog of a form by typing, clicking and dragging, then checks the mails,
 * messages and route that come of it. A test makes its form with `start`, then hands a script for
 * the open dialog to `edit` or `editAndRoute`, which set it as the dialog's handler before picking
 * the command that opens it. Checks inside the script see live controls; those after it see the
 * form and the server's mail. Messages, beeps and mails gather until a test takes them, so what is
 * left untaken turns up in the next check.
 */
#include "filler/connect/mail/address_pane.h"
#include "filler/connect/routing/route_editor.h"
#include "filler/connect/routing/tracking_schema.h"
#include "tests/filler/connect/mail/mail_fixture.h"

namespace vireo {
namespace {

using namespace samples;
using platform::Control;
using platform::ControlKind;
using platform::Dialog;
using testing::ElementsAre;
using testing::StartsWith;

namespace id {
// These are the control numbers of the route dialog, though `listFrame` serves the Choose Address
// dialog as well. The Options and Return to Prior Stop dialogs number their controls
// independently: 101 is the list of stops in the latter, not the rows meant by `stops`.
constexpr int originator = 100;
constexpr int stops = 101;
constexpr int subject = 110;
constexpr int messageText = 112;
constexpr int send = 116;
constexpr int togglePane = 117;
constexpr int books = 118;
constexpr int listFrame = 122;
constexpr int document = 128;
constexpr int mailType = 130;
constexpr int comment = 999;
}  // namespace id

// `choose` finds an entry of the mail type list by its text, and the tests compare the list's text
// with these, so they must match the dialog's wording exactly.
constexpr const char* allAtOnce = "Send to all addresses at once";
constexpr const char* oneAfterAnother = "Route from one address to next";
constexpr const char* mixed = "Mixed mode routing";

class EditRoute : public test::MailTest {
protected:
    /// A route from the originator, who has that permission, through one stop for each text.
    static Route routeThrough(const std::vector<std::string>& stops, EditPermission permission = EditPermission::free) {
        Route route;
        route.role("Boss", "Dim F As FORM\nSet F = Bind FORM(\"\")\nF.RoleAddress = \"boss@x.org\"");
        // The originator is stop 0 and has no addresses. The texts therefore become stops 1, 2 and
        // so on.
        route.stop(Stop("Start").permission(permission));
        for (const std::string& addresses : stops) route.stop(Stop("Stop", addresses));
        return route;
    }

    void start(const std::optional<Route>& route) {
        // The login has to come first. Otherwise the Mail Login dialog would open before the route
        // dialog and find no handler.
        logInAsAnn();
        Template design = Template("Trip").field("Note");
        app.newForm(route ? design.route(*route) : design);
    }

    /// Works the dialog and leaves it with that button. `then` announces what is to follow.
    void edit(
        const test::Ui::Script& work, std::string_view button = "Cancel", const std::function<void()>& then = [] {}) {
        // The handler holds `work` and `button` by reference, which is fine only because the
        // dialog opens and closes within the pick below.
        app.onDialog("Edit Route", [&](Dialog& dialog) {
            work(dialog);
            app.clickButton(dialog, button);
        });
        // This runs after the dialog's own handler is set and before the command is picked, so a
        // handler set here waits for the dialog that follows.
        then();
        app.pick(command::editRoute);
    }

    // Sending along a route brings up a second dialog, Form Send, which needs its own answer. A
    // mail to all addresses at once goes without it, so tests of that type call `edit` with "Send"
    // instead.
    void editAndRoute(const test::Ui::Script& work) {
        edit(work, "Send", [&] { answerFormSend(); });
    }

    // The two types that go from stop to stop show four single-line fields, while the type for all
    // at once shows one multi-line field. Finding no single-line field therefore means the latter.
    std::vector<Control*> stopFields(Dialog& dialog) {
        const std::vector<Control*> fields = app.controls(dialog[id::stops], ControlKind::edit);
        return fields.empty() ? app.controls(dialog[id::stops], ControlKind::multiLineEdit) : fields;
    }

    /// The rows between bars; those that cannot be changed are in brackets.
    std::string shown(Dialog& dialog) {
        std::string rows;
        for (const Control* field : stopFields(dialog))
            rows += (field->isEnabled() ? field->text() : '(' + field->text() + ')') + '|';
        return rows;
    }

    // Reads the route kept by the form itself, not the template's, so it needs an edit that was
    // sent: after Cancel `formRoute` is still empty. The originator is included, which is why the
    // expected lists begin with "".
    std::vector<std::string> ownRoute() const {
        std::vector<std::string> stops;
        for (const auto& stop : as<ROUTE>(app.form().formRoute.get())->stops) {
            stops.push_back(CONVERTCOLLECTTOCOMMASTRING(stop->addresses));
        }
        return stops;
    }

    /// Beside the field of a row, on its number.
    static platform::Point numberOf(Dialog& dialog, int row) {
        // Four rows share the height, so the middle of row 0 lies at 1/8 and that of row 2 at 5/8.
        // Row 4 gives 9/8, a point below the control, which the scrolling test uses on purpose.
        return {10, dialog[id::stops].insideSize().height * (2 * row + 1) / 8};
    }
};

TEST_F(EditRoute, AFormWithoutARouteGoesToAllAddressesInOneMail) {
    // This first untitled form is there so that the one under test is "Untitled:2" and the dialog
    // has to name the right one.
    app.newForm(Template("Other").field("Note"));
    start(std::nullopt);
    EXPECT_FALSE(app.enabled(command::sendToNextStop));
    edit(
        [&](Dialog& dialog) {
            EXPECT_EQ(dialog[id::document].text(), "Untitled:2");
            EXPECT_EQ(dialog[id::originator].text(), "ann@x.org");
            // The first row has the keyboard when the dialog opens. Line breaks and commas both
            // part addresses here, and the result is joined with commas alone.
            app.type("bob@x.org\ncarol@x.org, dan@x.org");
            // Texts in the dialog hold one byte for each accented letter, \xE9 for é, whereas the
            // received mail is compared as UTF-8.
            app.fill(dialog[id::subject], "Cong\xE9");
            app.fill(dialog[id::messageText], "Voil\xE0");
            app.onDialog("Options", [&](Dialog& options) {
                // The box asks for a receipt and the list sets the priority. They show up below as
                // the Disposition-Notification-To and Importance headers.
                app.click(options[127]);
                app.choose(options[111], "Urgent");
                app.clickButton(options, "OK");
            });
            app.clickButton(dialog, "Options");
        },
        "Send");
    EXPECT_EQ(app.takeMessage(), submitted("bob@x.org,carol@x.org,dan@x.org"));
    const test::ReceivedMail mail = onlyMail();
    EXPECT_EQ(mail["recipients"], "bob@x.org,carol@x.org,dan@x.org");
    EXPECT_EQ(mail["Subject"], "VIREO FORM - Congé");
    EXPECT_EQ(mail["text"], "Voilà");
    EXPECT_EQ(mail["Disposition-Notification-To"], "ann@x.org");
    EXPECT_EQ(mail["Importance"], "high");
    // A mail to all at once is no route, so the form must not be left with one.
    EXPECT_FALSE(app.form().formRoute);
}

TEST_F(EditRoute, WhatWasTypedForAMailThatFailedIsOfferedAgainUntilItGoes) {
    start(std::nullopt);
    edit(
        [&](Dialog& dialog) {
            app.type("bob@x.org, Nobody");
            app.fill(dialog[id::subject], "Trip");
            app.fill(dialog[id::messageText], "See the total");
        },
        "Send");
    EXPECT_THAT(app.takeMessages(), ElementsAre(StartsWith("\"Nobody\" is in none"), failed("bob@x.org,Nobody")));
    edit(
        [&](Dialog& dialog) {
            EXPECT_EQ(shown(dialog), "bob@x.org,Nobody|");
            EXPECT_EQ(dialog[id::subject].text(), "Trip");
            EXPECT_EQ(dialog[id::messageText].text(), "See the total");
            app.fill(*stopFields(dialog)[0], "bob@x.org");
        },
        "Send");
    EXPECT_EQ(app.takeMessage(), submitted("bob@x.org"));
    EXPECT_EQ(onlyMail()["Subject"], "VIREO FORM - Trip");
    edit([&](Dialog& dialog) {
        EXPECT_EQ(shown(dialog), "|") << "a mail that went leaves nothing behind";
        EXPECT_EQ(dialog[id::subject].text(), "");
    });
    EXPECT_FALSE(app.form().formRoute);
}

TEST_F(EditRoute, ARouteMadeOnTheSpotThatFailedIsOfferedAgainUntilCancelled) {
    start(std::nullopt);
    editAndRoute([&](Dialog& dialog) {
        app.type("refused@x.org,carol@x.org");
        // The choice splits the typed list into one stop for each address, which is why two rows
        // are filled when the dialog opens again.
        app.choose(dialog[id::mailType], oneAfterAnother);
        app.fill(dialog[id::subject], "Trip");
    });
    EXPECT_THAT(app.takeMessages(), ElementsAre(StartsWith("The mail server refused."), failed("refused@x.org")));
    // This edit ends with Cancel, which throws the kept route away. The next one opens with a
    // single empty row, the state of a form that has no route.
    edit([&](Dialog& dialog) {
        EXPECT_EQ(dialog[id::mailType].text(), oneAfterAnother);
        EXPECT_EQ(shown(dialog), "refused@x.org|carol@x.org|()|()|");
        EXPECT_EQ(dialog[id::subject].text(), "Trip");
    });
    edit([&](Dialog& dialog) { EXPECT_EQ(shown(dialog), "|"); });
    EXPECT_FALSE(app.form().formRoute);
    EXPECT_EQ(app.form().routeStop, 0);
}

TEST_F(EditRoute, ARouteMadeOnTheSpotTravelsWithTheMailOnly) {
    start(std::nullopt);
    editAndRoute([&](Dialog& dialog) {
        app.type("bob@x.org,carol@x.org");
        app.choose(dialog[id::mailType], oneAfterAnother);
    });
    EXPECT_EQ(app.takeMessage(), submitted("bob@x.org"));
    EXPECT_FALSE(app.form().formRoute);

    // The received copy becomes the current form. It stands at bob's stop and carries the route,
    // so the next send goes to carol, although the sender's own form has no route.
    openAttachment(onlyMail());
    sendToNextStop();
    EXPECT_EQ(app.takeMessage(), submitted("carol@x.org"));
}

TEST_F(EditRoute, SendWithoutAnAddressSaysSoAndKeepsWhatWasTyped) {
    start(std::nullopt);
    for (const char* type : {allAtOnce, oneAfterAnother, mixed}) {
        edit([&](Dialog& dialog) {
            app.choose(dialog[id::mailType], type);
            app.fill(dialog[id::subject], "Trip");
            // The refused Send must leave the dialog open with its entries. Only the Cancel that
            // `edit` clicks afterwards closes it.
            app.clickButton(dialog, "Send");
            EXPECT_EQ(app.takeMessage(), "Must enter a name to send the message to") << type;
            ASSERT_TRUE(dialog.isShown());
            EXPECT_EQ(dialog[id::mailType].text(), type);
            EXPECT_EQ(dialog[id::subject].text(), "Trip");
            EXPECT_EQ(shown(dialog), std::string(type) == allAtOnce ? "|" : "|()|()|()|");
        });
    }
    EXPECT_TRUE(server.takeMail().empty());
    EXPECT_FALSE(app.form().formRoute);
}

TEST_F(EditRoute, ReturnInAnOpenListOfTheRouteDialogsTakesTheEntryOnly) {
    test::writeAddressBook("Family", "");
    test::writeAddressBook("Office", "");
    start(routeThrough({"a@x.org", "b@x.org"}));
    // Moves through the list that the chord gives the keyboard, with the list open.
    const auto pickInList = [&](std::string_view chord, std::string_view move) {
        app.press(chord);
        app.press("Alt+Down");
        app.press(move);
        app.press("Enter");
    };
    edit([&](Dialog& dialog) {
        pickInList("Alt+T", "Down");
        EXPECT_EQ(dialog[id::mailType].text(), mixed);
        app.onDialog("Options", [&](Dialog& options) {
            pickInList("Alt+P", "Down");
            EXPECT_EQ(options[111].text(), "Urgent");
            ASSERT_TRUE(options.isShown());
            app.clickButton(options, "Cancel");
        });
        app.clickButton(dialog, "Options");
        app.click(dialog[id::togglePane]);
        pickInList("Alt+B", "Down");
        EXPECT_EQ(dialog[id::books].text(), "Office");
        ASSERT_TRUE(dialog.isShown());
    });

    // Two steps are walked so that there are earlier stops to choose from in the Return to Prior
    // Stop dialog.
    sendToNextStop();
    sendToNextStop();
    EXPECT_THAT(app.takeMessages(), ElementsAre(submitted("a@x.org"), submitted("b@x.org")));
    // Clearing the mail here lets the last line prove that Enter in that dialog's list sent
    // nothing.
    server.takeMail();
    app.onDialog("Return to Prior Stop", [&](Dialog& dialog) {
        pickInList("Alt+S", "Up");
        EXPECT_EQ(dialog[101].selection(), 0);
        ASSERT_TRUE(dialog.isShown());
        app.clickButton(dialog, "Cancel");
    });
    app.pick("Form|Return to Prior Stop");
    EXPECT_TRUE(server.takeMail().empty());
}

TEST_F(EditRoute, ChangingTheMailTypeRegroupsTheLaterStops) {
    start(routeThrough({"a@x.org", "*Boss"}));
    edit([&](Dialog& dialog) {
        // The order of the steps matters. Mixed allows several addresses in a stop, so it leaves
        // the rows as it finds them: two separate stops at first, but one joined stop after all at
        // once. One after another splits a joined stop again.
        const std::pair<const char*, const char*> steps[] = {{mixed, "a@x.org|*Boss|()|()|"},
                                                             {allAtOnce, "a@x.org,*Boss|"},
                                                             {oneAfterAnother, "a@x.org|*Boss|()|()|"},
                                                             {allAtOnce, "a@x.org,*Boss|"},
                                                             {mixed, "a@x.org,*Boss|()|()|()|"}};
        for (const auto& [type, rows] : steps) {
            app.choose(dialog[id::mailType], type);
            EXPECT_EQ(shown(dialog), rows) << type;
        }
    });
    EXPECT_FALSE(app.form().formRoute);
}

TEST_F(EditRoute, AllAtOnceMailsWhatFollowsThePassedStop) {
    start(routeThrough({"a@x.org", "b@x.org", "*Boss"}));
    sendToNextStop();
    edit(
        [&](Dialog& dialog) {
            EXPECT_EQ(shown(dialog), "(a@x.org)|b@x.org|*Boss|()|");
            // The first stop has been passed and stays locked, so only the two later ones are
            // joined and mailed. The form stays at stop 1, since such a mail is not a step of the
            // route.
            app.choose(dialog[id::mailType], allAtOnce);
        },
        "Send");
    EXPECT_THAT(app.takeMessages(), ElementsAre(submitted("a@x.org"), submitted("b@x.org,boss@x.org")));
    EXPECT_EQ(app.form().routeStop, 1);
}

TEST_F(EditRoute, KeysAddInsertAndDeleteStops) {
    Route route = routeThrough({"a@x.org", "b@x.org"});
    start(route.trackedIn("Office", "Tracking"));
    templateRoute(app.form())->stops[0]->tracking = false;
    editAndRoute([&](Dialog& dialog) {
        app.type(",");
        EXPECT_EQ(app.takeBeeps(), 1) << "one address a stop";
        app.choose(dialog[id::mailType], mixed);
        app.fill(*stopFields(dialog)[0], "n@x.org, * BOSS ,, N@X.org,*boss");
        // Shift+Enter inserts an empty stop below the current one, and Enter in an empty stop that
        // has others after it removes it again.
        app.press("Shift+Enter");
        EXPECT_EQ(shown(dialog), "n@x.org,*Boss||b@x.org|()|");
        app.type("\n");
        EXPECT_EQ(shown(dialog), "n@x.org,*Boss|b@x.org|()|()|");
        app.press("Down");
        // Enter in the last stop adds another. There are now five stops and an empty row, of which
        // four fit, so the first two have scrolled out of view.
        app.type("c@x.org\nd@x.org\ne@x.org\n");
        EXPECT_EQ(shown(dialog), "c@x.org|d@x.org|e@x.org||");
        app.press("Up", 5);
        EXPECT_EQ(shown(dialog), "n@x.org,*Boss|b@x.org|c@x.org|d@x.org|");
    });
    EXPECT_THAT(app.takeMessages(), ElementsAre(submitted("n@x.org"), submitted("boss@x.org")));

    // Reading the route from the saved file shows that the edit was stored with the form. The
    // empty row at the end did not become a stop.
    app.saveAndReopen();
    EXPECT_THAT(ownRoute(), ElementsAre("", "n@x.org,*Boss", "b@x.org", "c@x.org", "d@x.org", "e@x.org"));
    EXPECT_EQ(walkedRoute(app.form())->trackingSchema->dataSource, "Office");
}

TEST_F(EditRoute, TabLeadsThroughTheStopsAndOnToTheSubject) {
    start(routeThrough({"a@x.org", "b@x.org"}));
    edit([&](Dialog& dialog) {
        app.type("\tc@x.org\tHello");
        EXPECT_EQ(shown(dialog), "a@x.org|c@x.org|()|()|");
        EXPECT_EQ(dialog[id::subject].text(), "Hello");
    });
}

TEST_F(EditRoute, AStopIsDraggedByItsNumberAndTheRowsScrollAlong) {
    start(routeThrough({"a@x.org", "b@x.org", "c@x.org", "d@x.org", "e@x.org", "f@x.org"}));
    editAndRoute([&](Dialog& dialog) {
        Control& rows = dialog[id::stops];
        app.drag(rows, numberOf(dialog, 2), numberOf(dialog, 0));
        EXPECT_EQ(shown(dialog), "c@x.org|a@x.org|b@x.org|d@x.org|");

        app.mouseDown(rows, numberOf(dialog, 1));
        app.mouseMove(rows, numberOf(dialog, 4));
        EXPECT_TRUE(app.waitUntil([&] { return stopFields(dialog)[3]->text() == "f@x.org"; }));
        app.mouseUp(rows, numberOf(dialog, 4));
    });
    EXPECT_EQ(app.takeMessage(), submitted("c@x.org"));
    EXPECT_THAT(ownRoute(), ElementsAre("", "c@x.org", "b@x.org", "d@x.org", "e@x.org", "f@x.org", "a@x.org"));
}

TEST_F(EditRoute, TheStopsPermissionLimitsWhatCanBeChanged) {
    start(routeThrough({"a@x.org", "b@x.org"}));
    // The reference reaches into the template's route, so each assignment below changes what the
    // next dialog allows.
    EditPermission& permission = templateRoute(app.form())->stops[0]->editPermission;
    for (const EditPermission locked : {EditPermission::keepAddresses, EditPermission::none}) {
        permission = locked;
        edit([&](Dialog& dialog) {
            app.drag(dialog[id::stops], numberOf(dialog, 1), numberOf(dialog, 0));
            EXPECT_EQ(shown(dialog), "(a@x.org)|(b@x.org)|()|()|");
            EXPECT_FALSE(dialog[id::mailType].isEnabled());
            EXPECT_TRUE(dialog[id::send].isEnabled());
        });
    }

    permission = EditPermission::keepStops;
    editAndRoute([&](Dialog& dialog) {
        // With `keepStops` addresses may change but no stop may vanish or be added. An emptied row
        // gets its address back with a beep, and Send on an emptied row beeps and keeps the dialog
        // open.
        app.fill(*stopFields(dialog)[0], "");
        app.type("\n");
        EXPECT_EQ(shown(dialog), "a@x.org|b@x.org|()|()|");
        app.fill(*stopFields(dialog)[0], "");
        app.clickButton(dialog, "Send");
        EXPECT_EQ(app.takeBeeps(), 2);
        app.fill(*stopFields(dialog)[0], "c@x.org");
        // The first Enter goes on to the second stop. The next one would add a stop under free
        // permission, but here the route keeps its two.
        app.type("\n\n");
    });
    EXPECT_EQ(app.takeMessage(), submitted("c@x.org"));
    EXPECT_THAT(ownRoute(), ElementsAre("", "c@x.org", "b@x.org"));
}

TEST_F(EditRoute, WithoutALoginARouteCanOnlyBeLookedAt) {
    const auto refuseLogin = [&] {
        app.onDialog("Mail Login", [&](Dialog& login) { app.clickButton(login, "Cancel"); });
    };
    app.newForm(Template("Memo").field("Note"));
    refuseLogin();
    // Without a login a form that has no route gets no route dialog at all, so no handler is set
    // for one. A form with a route still opens it, but with Send and the address pane disabled.
    app.pick("Form|Send/Route");

    app.newForm(Template("Trip").field("Note").route(routeThrough({"a@x.org"})));
    refuseLogin();
    edit([&](Dialog& dialog) { EXPECT_FALSE(dialog[id::send].isEnabled() || dialog[id::togglePane].isEnabled()); });
}

TEST_F(EditRoute, ANameFromABookReplacesTheEntryAtTheCaret) {
    test::writeAddressBook("Empty", "");
    test::writeAddressBook("Office",
                           test::vCard("Zo\xC3\xAB", "Young", "zoe@x.org") + test::vCard("Bob", "Baker", "bob@x.org"));
    start(routeThrough({"a@x.org,b@x.org,c@x.org"}));
    editAndRoute([&](Dialog& dialog) {
        // Position 10 lies within the second entry, which covers 8 to 14, so that entry alone is
        // replaced.
        stopFields(dialog)[0]->selectText(10, 0);
        app.click(dialog[id::togglePane]);
        EXPECT_EQ(dialog[id::togglePane].text(), "<<&Address");
        EXPECT_FALSE(dialog[125].isEnabled());
        app.choose(dialog[id::books], "Office");
        app.type("\t");
        // The list is sorted by family name, so End reaches Young although her card was written
        // before Baker's.
        app.press("End");
        EXPECT_EQ(dialog[id::comment].text(), "zoe@x.org");
        app.clickButton(dialog, "Accept Address");
        EXPECT_EQ(stopFields(dialog)[0]->text(), "a@x.org,Zo\xEB Young,c@x.org");
    });
    EXPECT_EQ(app.takeMessages().at(1), submitted("Zo\xEB Young"));
    EXPECT_EQ(server.takeMail().at(1)["To"], "Zoë Young <zoe@x.org>");
}

TEST_F(EditRoute, ALetterScrollsAHugeBookToItsFirstName) {
    std::string cards;
    for (int number = 100'000; number < 200'000; ++number) {
        // The letter follows from the number: 100000 leaves 4 when divided by 26, which gives E.
        // The first A is therefore 100022, the first L 100007 and the last Z 199991.
        const std::string name = static_cast<char>('A' + number % 26) + std::to_string(number);
        cards += test::vCard("Pat", name, name + "@x.org");
    }
    test::writeAddressBook("Everyone", cards);
    logInAsAnn();

    std::vector<std::string> added;
    app.onDialog("Choose Address", [&](Dialog& dialog) {
        constexpr platform::Point firstLine{20, 5};
        app.click(dialog[id::listFrame], firstLine);
        // The letter scrolls without selecting. Add still takes A100022, which was clicked before,
        // and the double click on the same point then meets L100007.
        app.type("l");
        app.clickButton(dialog, "Add");
        app.doubleClick(dialog[id::listFrame], firstLine);
        app.press("End");
        app.type("\n");
        app.clickButton(dialog, "Done");
    });
    GETMAILADDRESS([&](const std::string& name) { added.push_back(name); });
    EXPECT_THAT(added, ElementsAre("Pat A100022", "Pat L100007", "Pat Z199991"));
}

}  // namespace
}  // namespace vireo
