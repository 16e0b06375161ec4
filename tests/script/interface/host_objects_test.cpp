/*
 * Plays a host with objects of its own and checks how scripts bind, create, hold, change and lose
 * them, and how events reach their handlers. The fixture registers two classes and answers the
 * object requests from a map of values keyed by handle. A test replaces single answers to log a
 * request or to misbehave, then runs a script and compares output and result codes. The last tests
 * register constants, variables, procedures and many classes.
 */
#include "tests/script/interface/host_fixture.h"

namespace {

enum : uint16_t { fieldClass = 1, listClass = 2, valueProperty = 1, sizeProperty = 2, peerMethod = 3, editEvent = 4 };

/// A host whose objects have the handle of their name's first letter, and that logs what it is told of them.
class HostObjects : public test::HostTest {
protected:
    // Choice is derived from Field and adds nothing, so all it offers is inherited.
    HostObjects() {
        const VSSPROPERTY properties[] = {{"Value", 0, VSS_TYPE_VARIANT, 0, valueProperty},
                                          {"Size", 0, VSS_TYPE_LONG, 0, sizeProperty}};
        // Result, object and name, in this order; the method counts of 2 leave out the result.
        const VSSSIGNATURE byName[] = {
            {VSS_TYPE_OBJECT, 0}, {VSS_TYPE_OBJECT, 0}, {VSS_TYPE_BYVAL | VSS_TYPE_STRING, 0}};
        const VSSMETHOD methods[] = {{"Peer", byName, 0, 2, peerMethod}, {"New", byName, VSS_CONSTRUCTOR, 2, 0}};
        const VSSEVENT edit{"Edit", editEvent, 0, nullptr};
        EXPECT_EQ(VSICLASSREGISTER(session, "Field", fieldClass, 0, 0, 0, 2, properties, 2, methods, 1, &edit, "fcore",
                                   "None"),
                  VSI_OK);
        EXPECT_EQ(VSICLASSREGISTER(session, "Choice", listClass, fieldClass, 0, 0, 0, nullptr, 0, nullptr, 0, nullptr,
                                   nullptr, nullptr),
                  VSI_OK);

        onObject(VSS_REQUEST_BIND,
                 [this](ADTINSTDESC& found, void* name) { found.handle = handleOf(static_cast<VSSVALUE*>(name)); });
        onObject(VSS_REQUEST_CREATE, [this](ADTINSTDESC& made, void* data) {
            // A constructor's cells begin with its first argument, as there is no slot for a
            // result.
            made.handle = handleOf(static_cast<VSSCREATE*>(data)->cells);
        });
        onObject(VSS_REQUEST_METHOD, [this](ADTINSTDESC&, void* data) {
            VSSVALUE* cells = static_cast<VSSMETHODCALL*>(data)->cells;
            // Peer has a result, so cells[0] takes it and the name follows in cells[1].
            cells[0] = object(handleOf(&cells[1]));
        });
        onObject(VSS_REQUEST_GET_PROPERTY, [this](ADTINSTDESC& field, void* data) {
            *static_cast<VSSPROPERTYACCESS*>(data)->value = values[field.handle];
        });
        onObject(VSS_REQUEST_SET_PROPERTY, [this](ADTINSTDESC& field, void* data) {
            values[field.handle] = *static_cast<VSSPROPERTYACCESS*>(data)->value;
        });
    }

    template <class Answer>
    void onObject(int request, Answer answer) {
        // Sets the answer for a request in place of the earlier one and always replies 0. The
        // callable is copied, but whatever it captures by reference must outlive its use.
        answers[request] = [answer](void* description, void* data) {
            answer(*static_cast<ADTINSTDESC*>(description), data);
            return 0;
        };
    }

    void log(int request, const std::string& word) {
        onObject(request,
                 [this, word](ADTINSTDESC& field, void*) { output += word + ' ' + char(field.handle) + '\n'; });
    }

    // An empty name gives its terminating zero, which stands for no object. Peer("") therefore
    // yields NOTHING, and BIND with an empty name fails with error 159.
    VSSHANDLE handleOf(const VSSVALUE* name) { return VSIVALUESTRING(session, name)[0]; }
    int edit(VSSHANDLE field) { return VSIRAISEEVENT(session, field, editEvent, 0, nullptr); }

    std::map<VSSHANDLE, VSSVALUE> values;
};

TEST_F(HostObjects, TheHostHearsOnceWhenScriptsTakeAnObjectAndOnceWhenTheyDropIt) {
    log(VSS_REQUEST_ATTACHED, "held");
    log(VSS_REQUEST_RELEASED, "dropped");
    log(VSS_REQUEST_DELETE, "deleted");
    // The host hears of A once although two variables take it. Setting a to NOTHING leaves A held
    // by same, and it is dropped when same takes made. DELETE then empties same too, so same.Size
    // raises error 91, and nothing of that unfinished PRINT line appears.
    EXPECT_EQ(runStatements(R"(
        DIM a AS Field, same AS Field, made AS NEW Field("M")
        SET a = BIND Field("A")
        SET same = made.Peer("A")
        PRINT a IS same; a.Peer("") IS NOTHING
        SET a = NOTHING: PRINT "one left"
        SET same = made
        DELETE made
        PRINT same IS NOTHING; same.Size)"),
              "held M\nheld A\n-1 -1 \none left\ndropped A\ndeleted M\nerror 91\n");
    EXPECT_EQ(runStatements("DIM a AS Field: SET a = BIND Field(\"\")"), "error 159\n");
}

TEST_F(HostObjects, PropertiesGoByTheTypeOfTheCellAndCanBePassedByReference) {
    values['N'] = {{}, 0, VSS_NULL};
    // Size is a LONG, so 41.4 is stored as 41. Bump raises its parameter to 42, and that is
    // written back to the property. The NULL kept for N survives the addition.
    EXPECT_EQ(run(R"(
        SUB Bump(n AS LONG): n = n + 1: END SUB
        SUB Main
            DIM c AS Choice, f AS Field
            SET c = BIND Choice("C")
            c.Size = 41.4
            Bump c.Size
            SET f = c
            PRINT f.Size; f.Peer("N").Size + 1
        END SUB)"),
              " 42 #NULL#\n");
    EXPECT_EQ(values['C'].type, VSS_LONG);

    // The run is over and no script holds C any more, so the host cannot reach it through the
    // session.
    const ADTINSTDESC unheld{'C'};
    VSSVALUE value{};
    EXPECT_EQ(VSIADTGETPROPERTY(session, &unheld, sizeProperty, &value), VSI_NOT_AVAILABLE);
    // A missing place for the value is reported ahead of the object that is not held.
    EXPECT_EQ(VSIADTGETPROPERTY(session, &unheld, sizeProperty, nullptr), VSI_BAD_ARGUMENT);
}

TEST_F(HostObjects, AnObjectThatTheHostDestroysOrRenamesRaisesAnError) {
    const std::string statements = "DIM a AS Field: SET a = BIND Field(\"A\")\na.Size = 1: PRINT \"set\"\nPRINT a.Size";
    // The object vanishes while its property is being set. That statement still completes and
    // "set" is printed; the next use of a fails.
    onObject(VSS_REQUEST_SET_PROPERTY, [&](ADTINSTDESC& field, void*) { VSIADTDESTROYED(session, &field.handle); });
    EXPECT_EQ(runStatements(statements), "set\nerror 91\n");
    // A handle changed in the description during a property request is an error at once, so "set"
    // is not printed.
    onObject(VSS_REQUEST_SET_PROPERTY, [](ADTINSTDESC& field, void*) { ++field.handle; });
    EXPECT_EQ(runStatements(statements), "error 161\n");
}

TEST_F(HostObjects, TheDefaultObjectDoesNotStandInForOneThatAMethodDidNotFind) {
    ASSERT_EQ(VSIDEFAULTCLASSSET(session, fieldClass), VSI_OK);
    // With a default class, [A] stands for the object of that name.
    EXPECT_EQ(runStatements(R"(PRINT [A].Peer("B").Peer("C") IS NOTHING)"), " 0 \n");
    // Peer("") yields NOTHING, and the call on it must raise error 91 rather than fall back on the
    // default object.
    EXPECT_EQ(runStatements(R"(PRINT [A].Peer("").Peer("C") IS NOTHING)"), "error 91\n");
}

TEST_F(HostObjects, HandlersRunNewestFirstAndMayRemoveEachOther) {
    log(VSS_REQUEST_EVENT_ON, "on");
    log(VSS_REQUEST_EVENT_OFF, "off");
    // Makes YIELD suspend the run, so the event halts halfway through its handlers.
    answers[VSS_REQUEST_YIELD] = [](void*, void*) { return VSS_REPLY_SUSPEND; };
    const VSSMODULE script = module(R"(
        DIM a AS Field
        SUB Oldest(f AS Field): PRINT "oldest": END SUB
        SUB Middle(f AS Field): PRINT "middle": END SUB
        SUB Newest(f AS Field)
            PRINT "newest"
            ON EVENT Edit FROM f REMOVE Middle
            ON EVENT Edit FROM f REMOVE Newest
            YIELD
        END SUB
        SUB Initialize
            SET a = BIND Field("A")
            ON EVENT Edit FROM a CALL Oldest
            ON EVENT Edit FROM a CALL Middle
            ON EVENT Edit FROM a CALL Newest
        END SUB
        SUB Detach: ON EVENT Edit FROM a REMOVE Oldest: END SUB)");
    VSIRUN(session, script, 0, 0, nullptr);
    const VSSVALUE extra = integer(1);
    EXPECT_EQ(VSIRAISEEVENT(session, 'A', editEvent, 1, &extra), VSI_ARGUMENT_COUNT);
    EXPECT_EQ(edit('B'), VSI_NOT_AVAILABLE);

    // Newest removes Middle and itself, then suspends. After the resume the event goes on to
    // Oldest, and Middle is skipped.
    EXPECT_EQ(edit('A'), VSI_SUSPENDED);
    EXPECT_EQ(VSIRESUME(session), VSI_OK);
    // Three handlers give one "on", because the host is told when the first is attached.
    EXPECT_EQ(takeOutput(), "on A\nnewest\noldest\n");
    // Takes away the last handler, so the host hears "off". The second Detach finds nothing to
    // remove and fails with error 166.
    call(script, "Detach");
    call(script, "Detach");
    EXPECT_EQ(takeOutput(), "off A\nerror 166\n");
    EXPECT_EQ(edit('A'), VSI_NOT_AVAILABLE);
}

TEST_F(HostObjects, AHandlerGoesWithItsModule) {
    // Keeps A held by a module that stays loaded. The event's failure at the end then comes from
    // the missing handler, not from a lost object.
    call(module("DIM a AS Field\nSUB Hold(f AS Field): SET a = f: END SUB", "Holder"), "Hold", {object('A')});
    const VSSMODULE listener = module(
        "SUB Told(f AS Field): PRINT 1: END SUB\nSUB Listen(f AS Field): ON EVENT Edit FROM f CALL Told: END SUB");
    call(listener, "Listen", {object('A')});
    EXPECT_EQ(edit('A'), VSI_OK);
    VSIMODULEUNLOAD(session, listener);
    EXPECT_EQ(edit('A'), VSI_NOT_AVAILABLE);
    EXPECT_EQ(takeOutput(), " 1 \n");
}

TEST_F(HostObjects, RegisteredNamesReachEveryScript) {
    const double rate = 0.25;
    const VSSSIGNATURE signature[] = {{VSS_TYPE_STRING, 0}, {VSS_TYPE_BYVAL | VSS_TYPE_DOUBLE, 0}, {VSS_TYPE_LONG, 0}};
    VSICONSTREGISTER(session, "Rate", VSS_TYPE_DOUBLE, VSS_PUBLIC, &rate);
    VSICONSTREGISTER(session, "Firm", VSS_TYPE_TEXT, VSS_PUBLIC, "Acme");
    VSIVARREGISTER(session, "Shelf", VSS_TYPE_LONG, VSS_PUBLIC);
    // The id 70000 needs more than 16 bits and must come back whole.
    VSIPROCREGISTER(session, "Stock", nullptr, 70000, VSS_CALL_HOST, 2, signature);
    answers[VSS_REQUEST_CALL] = [&](void* id, void* data) {
        // The result is in cells[0], the DOUBLE passed by value in cells[1], and cells[2] refers
        // to the script's Shelf.
        VSSVALUE* cells = static_cast<VSSCALL*>(data)->cells;
        // The reply 1 makes the script's call fail, here with error 5.
        if (cells[1].value.real < 0) return 1;
        *static_cast<int32_t*>(VSIVALUEADDRESS(session, &cells[2])) = int32_t(cells[1].value.real);
        return VSIVALUESETSTRING(session, &cells[0], std::to_string(reinterpret_cast<uintptr_t>(id)).c_str());
    };
    // 3 / 0.25 is 12, which the procedure writes to Shelf. The next script still finds it there.
    EXPECT_EQ(runStatements("PRINT Firm; Stock(3 / Rate, Shelf)"), "Acme70000\n");
    EXPECT_EQ(runStatements("PRINT Shelf: PRINT Stock(-1, Shelf)"), " 12 \nerror 5\n");

    EXPECT_EQ(VSICONSTREGISTER(session, "RATE", VSS_TYPE_DOUBLE, VSS_PUBLIC, &rate), VSI_DUPLICATE);
    // Apart from its 41 characters this name is like Shelf above, so the length is what is
    // refused.
    EXPECT_EQ(VSIVARREGISTER(session, std::string(41, 'x').c_str(), VSS_TYPE_LONG, VSS_PUBLIC), VSI_BAD_ARGUMENT);
    EXPECT_EQ(VSIPROCREGISTER(session, "Text", "lib", 0, VSS_CALL_RIGHT_TO_LEFT, 0, signature), VSI_BAD_ARGUMENT);
}

TEST_F(HostObjects, RegistrationGoesOnWhenARegistryIsFullUpToTheLastClass) {
    const auto registerClass = [&](uint16_t id, uint16_t parent) {
        return VSICLASSREGISTER(session, ("Class" + std::to_string(id)).c_str(), id, parent, 0, 0, 0, nullptr, 0,
                                nullptr, 0, nullptr, nullptr, nullptr);
    };
    for (int32_t n = 0; n < 3000; ++n)
        ASSERT_EQ(VSICONSTREGISTER(session, ("K" + std::to_string(n)).c_str(), VSS_TYPE_LONG, VSS_PUBLIC, &n), VSI_OK);
    // The unknown parent makes this fail without using up number 3, which the loop then registers.
    EXPECT_EQ(registerClass(3, 600), VSI_NOT_FOUND);
    // The fixture has taken 1 and 2, and 499 is the highest number that is accepted.
    for (uint16_t id = 3; id < 500; ++id) ASSERT_EQ(registerClass(id, fieldClass), VSI_OK);
    EXPECT_EQ(registerClass(500, 0), VSI_NO_MEMORY);
    // The last class inherits Size from Field, and the constants come from both ends of the long
    // list: 1 + 2999 is 3000.
    EXPECT_EQ(runStatements("DIM c AS Class499: SET c = BIND Class499(\"C\"): c.Size = K1 + K2999: PRINT c.Size"),
              " 3000 \n");
}

}  // namespace
