/*
 * Exercises running from the host's side: arguments and results, module start and end, errors,
 * suspended threads, stops, nested runs, EXECUTE, strings and storage passed by reference. Most
 * tests compile a module, call a procedure and compare the result code and the collected output.
 * Hooks let a script call back into the test while its run is active, which is how nesting and
 * errors noted by the host are reached.
 */
#include <cstring>

#include "tests/script/interface/host_fixture.h"

namespace {

using Running = test::HostTest;
using testing::HasSubstr;

TEST_F(Running, ArgumentsMustFitTheParametersAndAFunctionLeavesItsResult) {
    const VSSMODULE script = module(R"(
        DIM total AS LONG
        FUNCTION Label(n AS INTEGER, BYVAL text AS STRING, v) AS STRING
            text = text & n & v
            Label = text
        END FUNCTION)");
    VSSVALUE text{};
    // The string is passed by value, so appending to it in Label must leave the host's value as it
    // was.
    VSIVALUESETSTRING(session, &text, "No. ");

    EXPECT_EQ(call(script, "label", {integer(4), text, longInteger(2)}), VSI_OK);
    EXPECT_STREQ(VSIVALUESTRING(session, VSIRETURNVALUEGET(session)), "No. 42");
    EXPECT_STREQ(VSIVALUESTRING(session, &text), "No. ");

    // Arguments are not converted: n is an INTEGER by reference, so even a LONG that holds 4 is
    // refused. An object does not fit the untyped v either.
    EXPECT_EQ(call(script, "label", {longInteger(4), text, integer(2)}), VSI_ARGUMENT_TYPE);
    EXPECT_EQ(call(script, "label", {integer(4), text, object(1)}), VSI_ARGUMENT_TYPE);
    EXPECT_EQ(call(script, "label", {integer(4)}), VSI_ARGUMENT_COUNT);
    // The lookup gives a symbol for the variable too; it is VSIRUN that refuses it.
    EXPECT_EQ(call(script, "total"), VSI_BAD_SYMBOL);
    EXPECT_EQ(VSIRUN(session, script, symbol(script, "label"), 3, nullptr), VSI_BAD_ARGUMENT);
    EXPECT_EQ(VSIRUN(session, nullptr, 0, 0, nullptr), VSI_BAD_ARGUMENT);
}

TEST_F(Running, AModuleIsInitialisedOnceAndTerminatedWhenItIsReplaced) {
    const std::string source = R"(
        SUB Initialize: PRINT "in": END SUB
        SUB Terminate: PRINT "out": END SUB
        SUB Work: PRINT "work": END SUB)";
    const VSSMODULE script = module(source);
    call(script, "Work");
    // The call of Work has already run Initialize, so this run has nothing left to do.
    EXPECT_EQ(VSIRUN(session, script, 0, 0, nullptr), VSI_OK);
    EXPECT_EQ(takeOutput(), "in\nwork\n");

    VSSSOURCE text{source.c_str(), nullptr};
    VSSMODULE second = nullptr;
    // Names are compared without case, and without a flag that allows replacing, the existing
    // module stays.
    EXPECT_EQ(VSICOMPILE(session, "TEST", &text, nullptr, nullptr, nullptr, 0, &second), VSI_MODULE_EXISTS);
    // Replacing the module runs Terminate of the old one.
    module(source);
    EXPECT_EQ(takeOutput(), "out\n");
    // The new module was never run, yet closing calls its Terminate. The exchange leaves no
    // pointer to the closed session behind.
    VSICLOSE(std::exchange(session, nullptr));
    EXPECT_EQ(takeOutput(), "out\n");
}

TEST_F(Running, AnUnhandledErrorNamesItsProcedureAndLine) {
    std::string report;
    answers[VSS_REQUEST_ERROR] = [&](void* text, void*) {
        report = static_cast<const char*>(text);
        return 0;
    };
    const VSSMODULE script = module("SUB Fail(n AS INTEGER)\n\nERROR n\nEND SUB\nSUB Deep\nDeep\nEND SUB");
    for (const auto& [error, text] :
         {std::pair{999, "User-defined error"}, {51, "Internal error[-]"}, {150, "Cannot find module "}}) {
        EXPECT_EQ(call(script, "Fail", {integer(int16_t(error))}), VSI_ABORTED);
        EXPECT_EQ(report, std::string("FAIL+3: ") + text);
    }
    EXPECT_EQ(call(script, "Deep"), VSI_ABORTED);
    EXPECT_EQ(report, "DEEP+6: Out of stack space");
}

TEST_F(Running, AnErrorThatTheHostNotesIsRaisedWhenItReturns) {
    std::vector<int> trapped;
    registerHook("Refuse", [&] {
        trapped.push_back(VSIISERRORTRAPPED(session, VSS_CURRENT_THREAD, 300, false));
        // The error is only noted here and takes effect in the script once the hook has returned.
        EXPECT_EQ(VSIRAISEERROR(session, VSS_CURRENT_THREAD, 300, "Not today"), VSI_OK);
    });
    EXPECT_EQ(runStatements("ON ERROR 300 RESUME NEXT\nRefuse\nPRINT ERR; ERROR$\nON ERROR GOTO 0\nRefuse\nPRINT 1"),
              " 300 Not today\nerror 300\n");
    // The trap for 300 is active at the first call and removed before the second, which ends the
    // script ahead of PRINT 1.
    EXPECT_THAT(trapped, testing::ElementsAre(1, 0));
    // No script is running now, so there is nothing in which to raise the error.
    EXPECT_EQ(VSIRAISEERROR(session, VSS_CURRENT_THREAD, 300, nullptr), VSI_NO_RESOURCE);
}

TEST_F(Running, SuspendedContextsKeepTheirOwnStacks) {
    answers[VSS_REQUEST_YIELD] = [](void*, void*) { return VSS_REPLY_SUSPEND; };
    // Suspends in the middle of an expression, so "n" and the first number must wait on the stack
    // of their thread.
    const VSSMODULE script = module("SUB Work(n AS INTEGER)\nPRINT \"n\" & n & YIELD() & n\nEND SUB");
    VSSTHREAD other = nullptr;
    VSITHREADCREATE(session, &other);

    EXPECT_EQ(call(script, "Work", {integer(1)}), VSI_SUSPENDED);
    const VSSTHREAD first = VSITHREADSET(session, other);
    EXPECT_EQ(call(script, "Work", {integer(2)}), VSI_SUSPENDED);
    EXPECT_EQ(VSITHREADSET(session, VSS_FIRST_THREAD), other);
    EXPECT_EQ(VSIRESUME(session), VSI_OK);
    // YIELD() gives 0, so the text is n, 1, 0, 1. A 2 in it would mean that the threads had mixed
    // their stacks.
    EXPECT_EQ(takeOutput(), "n101\n");

    // The other thread is still suspended inside the script, which keeps the module loaded.
    EXPECT_EQ(VSIMODULEUNLOAD(session, script), 48);
    EXPECT_EQ(VSITHREADDELETE(session, first), VSI_REFUSED);
    // Drops the suspended run without finishing it, so its PRINT does not happen.
    EXPECT_EQ(VSITHREADDELETE(session, other), VSI_OK);
    EXPECT_EQ(VSIMODULEUNLOAD(session, script), VSI_OK);
    EXPECT_EQ(takeOutput(), "");
}

TEST_F(Running, TheHostCanStopAnEndlessLoopThatTrapsEveryError) {
    answers[VSS_REQUEST_POLL] = [](void*, void*) { return VSS_REPLY_STOP; };
    // The stop is not an error that a script can trap; otherwise RESUME NEXT would keep the loop
    // going.
    EXPECT_EQ(call(module("SUB Spin\nON ERROR RESUME NEXT\nDO\nLOOP\nEND SUB"), "Spin"), VSI_STOPPED);
}

TEST_F(Running, AStopReachesTheRunThatWaitsForTheStoppedOneAtItsNextStatement) {
    bool stopping = false;
    answers[VSS_REQUEST_POLL] = [&](void*, void*) { return stopping ? VSS_REPLY_STOP : VSS_REPLY_GO_ON; };
    VSSTHREAD inner = nullptr;
    ASSERT_EQ(VSITHREADCREATE(session, &inner), VSI_OK);
    registerHook("Inner", [&] {
        // The nested run needs a thread of its own, and the outer one must be current again before
        // the hook returns to Main.
        const VSSTHREAD outer = VSITHREADSET(session, inner);
        stopping = true;
        EXPECT_EQ(call(VSIMODULEFIND(session, "Test"), "Spin"), VSI_STOPPED);
        VSITHREADSET(session, outer);
    });
    const VSSMODULE script = module("SUB Spin\nDO\nLOOP\nEND SUB\nSUB Main\nInner\nDO\nPRINT 1\nLOOP\nEND SUB");
    // The hook itself replies 0, but stopping is still true, so Main ends before PRINT 1.
    EXPECT_EQ(call(script, "Main"), VSI_STOPPED);
    EXPECT_EQ(takeOutput(), "");
    EXPECT_EQ(VSITHREADDELETE(session, inner), VSI_OK);
}

TEST_F(Running, TheHostMayCompileAndRunFromItsClientProcedure) {
    answers[VSS_REQUEST_YIELD] = [](void*, void*) { return VSS_REPLY_SUSPEND; };
    registerHook("Nested", [&] {
        // The module is in use by the run that called this hook.
        EXPECT_EQ(VSIMODULEUNLOADBYNAME(session, "Test"), 48);
        EXPECT_EQ(VSIRESUME(session), VSI_TOO_DEEP);
        // Suspends for good: the test does not resume it, so "never" is not printed. It must not
        // disturb the outer expression, in which "a" is waiting for the result of Tail.
        EXPECT_EQ(call(module("SUB Inner\nPRINT \"inner\"\nYIELD\nPRINT \"never\"\nEND SUB", "Other"), "Inner"),
                  VSI_SUSPENDED);
    });
    EXPECT_EQ(run(R"(
        FUNCTION Tail() AS STRING: Nested: Tail = "b": END FUNCTION
        SUB Main: s$ = "a": PRINT s$ + Tail(): END SUB)"),
              "inner\nab\n");
}

TEST_F(Running, RunsNestTwentyDeep) {
    std::vector<int> results;
    // A result is stored after its call returns, so the innermost comes first. The first run and
    // 19 nested ones make twenty; the twentieth call would start another and is refused.
    registerHook("Again", [&] { results.push_back(call(VSIMODULEFIND(session, "Test"), "Main")); });
    runStatements("Again");
    ASSERT_EQ(results.size(), 20u);
    EXPECT_EQ(results.front(), VSI_TOO_DEEP);
    EXPECT_EQ(results.back(), VSI_OK);
}

TEST_F(Running, ExecuteSeesPublicNamesAndTurnsItsFailuresIntoAnError) {
    const std::string shown = run(R"(
        PUBLIC n AS INTEGER
        SUB Main
            ON ERROR RESUME NEXT
            EXECUTE "n = 6 * 7": PRINT n
            EXECUTE "n = (": PRINT ERR; ERROR$
            EXECUTE "n = 1 \ (n - n) + 1": PRINT ERR; ERROR$
        END SUB)");
    // Text that does not compile and text that fails while running both raise error 156, with the
    // original report as its message.
    EXPECT_THAT(shown, HasSubstr(" 42 \n 156 $EXECUTE$+1: Unexpected: End-of-line"));
    EXPECT_THAT(shown, testing::EndsWith(" 156 $EXECUTE$+1: Division by zero\n"));
    // The module made for the text is gone once EXECUTE is over.
    EXPECT_EQ(VSIMODULEFIND(session, "$EXECUTE$"), nullptr);
}

TEST_F(Running, ANestedExecuteHasAModuleOfItsOwn) {
    EXPECT_EQ(
        runStatements(R"vss(EXECUTE |SUB Initialize: EXECUTE "PRINT VSI_INFO(3)": PRINT VSI_INFO(3): END SUB|)vss"),
        "$EXECUTE1$\n$EXECUTE$\n");
}

TEST_F(Running, StringsAreCountedAndPlainTextIsCopied) {
    const VSSSTRING string = VSISTRINGCREATE(session, "ab\0d", 4);
    // The length is stored with the string, so the zero in the middle counts. Text not created by
    // the session, or a pointer into the middle of a string, gives 0.
    EXPECT_EQ(VSISTRINGLENGTH(session, string), 4);
    EXPECT_EQ(VSISTRINGLENGTH(session, "plain"), 0);
    EXPECT_EQ(VSISTRINGLENGTH(session, string + 1), 0);
    EXPECT_EQ(VSISTRINGREF(session, string), string);
    // Gives back the reference just taken; the one from the creation still keeps the string, whose
    // five bytes with the end mark are read next.
    VSISTRINGDEREF(session, string);
    EXPECT_EQ(std::string(string, 5), std::string("ab\0d\0", 5));
    EXPECT_EQ(VSISTRINGLENGTH(session, VSISTRINGREF(session, "plain")), 5);

    const VSSSTRING permanent = VSISTRINGCREATE(session, nullptr, -1);
    // More releases than creations must leave this empty string intact.
    for (int i = 0; i < 3; ++i) VSISTRINGDEREF(session, permanent);
    EXPECT_STREQ(permanent, "");
    EXPECT_EQ(VSISTRINGCREATE(session, nullptr, 70000), nullptr);
}

TEST_F(Running, HostNeverGetsStorageOfAnotherTypeThanItDeclared) {
    const VSSSIGNATURE signature[] = {{VSS_TYPE_NONE, 0}, {VSS_TYPE_LONG, 0}};
    ASSERT_EQ(VSIPROCREGISTER(session, "Fill", nullptr, 0, VSS_CALL_HOST, 1, signature), VSI_OK);
    answers[VSS_REQUEST_CALL] = [this](void*, void* request) {
        const auto& [count, cells] = *static_cast<VSSCALL*>(request);
        const int32_t value = 70000;
        // A cell may have no address of the declared type; then nothing may be written.
        if (void* storage = VSIVALUEADDRESS(session, cells)) std::memcpy(storage, &value, sizeof value);
        return 0;
    };
    const VSSMODULE script = module(R"(
        SUB PassOn(n AS LONG)
            Fill n
        END SUB
        SUB Main
            PassOn narrow%
            PassOn wide&
            PRINT narrow; wide
        END SUB)");
    // The value 70000 takes four bytes, while narrow% is an INTEGER of two. It therefore stays 0,
    // and only wide&, whose type matches, is filled through PassOn.
    EXPECT_EQ(call(script, "Main"), VSI_OK);
    EXPECT_EQ(takeOutput(), " 0  70000 \n");
}

}  // namespace
