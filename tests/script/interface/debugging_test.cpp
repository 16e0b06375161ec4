/*
 * Drives the debugging calls of the interpreter against one small script. The fixture answers each
 * stop, breakpoint and step with a break, so a run returns to the test, which looks at frames and
 * variables and then resumes. Tests therefore follow one order: start Work, which halts at its
 * STOP, set a mode or breakpoint, resume, and inspect while the run is halted. Line numbers in the
 * expectations are those of the fixture's script.
 */
#include "tests/script/interface/host_fixture.h"

namespace {

using testing::ElementsAre;

class Debugging : public test::HostTest {
protected:
    // Without these answers the runs would not halt, and there would be no frames to look at.
    Debugging() {
        for (const int request : {VSS_REQUEST_STOP, VSS_REQUEST_BREAKPOINT, VSS_REQUEST_STEP})
            answers[request] = [](void*, void*) { return VSS_REPLY_BREAK; };
    }

    /// "NAME:line" for each frame, innermost first.
    std::vector<std::string> frames() {
        std::vector<std::string> places;
        VSSENUM walk = nullptr;
        VSICALLFRAMEENUMBEGIN(session, VSS_CURRENT_THREAD, &walk);
        for (VSSCALLFRAME frame; VSICALLFRAMEENUMNEXT(session, walk, &frame) == VSI_OK;)
            places.push_back(frame.name + (':' + std::to_string(frame.line)));
        VSICALLFRAMEENUMEND(session, walk);
        return places;
    }

    // The mode must be set before the resume, since it decides where the run halts next. Gives the
    // innermost place, or "ended" for any result but a break.
    std::string step(int mode) {
        VSIDEBUGMODESET(session, mode);
        return VSIRESUME(session) == VSI_BREAK ? frames().front() : "ended";
    }

    // Frame 0 is the innermost procedure and 1 its caller. The name is looked up among locals,
    // members and module variables alike.
    VSSVARINFO variable(const char* name, uint16_t frame = 0) {
        VSSVARINFO info{};
        const uint16_t anywhere = VSS_LOCAL_VARIABLES | VSS_MEMBER_VARIABLES | VSS_MODULE_VARIABLES;
        EXPECT_EQ(VSIDEBUGVARINFO(session, script, name, anywhere, frame, &info), VSI_OK) << name;
        return info;
    }

    std::string shown(const VSSVARINFO& info) { return VSIDEBUGVALUEFORMAT(session, &info.value, VSS_TYPE_VARIANT); }

    const VSSMODULE script = module(
        "TYPE Pair: low AS INTEGER: high AS STRING: END TYPE\n"
        "DIM grid(1 TO 3, 0 TO 1) AS LONG, both AS Pair\n"
        "SUB Store(n AS LONG, text AS STRING)\n"
        "    STATIC calls AS INTEGER: calls = calls + 1\n"
        "\n"
        "    grid(3, 1) = n: both.high = text\n"
        "END SUB\n"
        "FUNCTION Work() AS LONG\n"
        "    STOP\n"
        "    amount& = 7: Store amount&, \"first\"\n"
        "    Store 8, \"second\"\n"
        "    Store 9, \"third\"\n"
        "END FUNCTION\n");
};

TEST_F(Debugging, StepsGoIntoOverAndOutOfCalls) {
    ASSERT_EQ(call(script, "Work"), VSI_BREAK);
    EXPECT_THAT(frames(), ElementsAre("WORK:9"));
    EXPECT_EQ(step(VSS_DEBUG_STEP_OVER), "WORK:10");
    EXPECT_EQ(step(VSS_DEBUG_STEP_OVER), "WORK:11");
    // Only the procedure is checked, not the line on which Store is entered.
    EXPECT_THAT(step(VSS_DEBUG_STEP_INTO), testing::StartsWith("STORE:"));
    EXPECT_EQ(frames().back(), "WORK:11");
    EXPECT_EQ(step(VSS_DEBUG_STEP_OUT), "WORK:12");
    EXPECT_EQ(step(VSS_DEBUG_RUN), "ended");
}

TEST_F(Debugging, BreakpointsStopOnlyWhileEnabledAndPollingIsOn) {
    EXPECT_EQ(VSIBREAKPOINTSET(session, 1, script, 5, 0), VSI_NO_STATEMENT);
    EXPECT_EQ(VSIBREAKPOINTSET(session, 1, script, 5, VSS_BREAK_AT_OR_AFTER), VSI_OK);
    EXPECT_EQ(VSIBREAKPOINTSET(session, 2, script, 6, 0), VSI_DUPLICATE);
    EXPECT_EQ(VSIBREAKPOINTFIND(session, script, 6), 1);
    EXPECT_EQ(VSIBREAKPOINTFIND(session, script, 5), VSS_NO_BREAKPOINT);

    // This halts at STOP; the resume below then reaches the breakpoint in the first call of Store.
    call(script, "Work");
    EXPECT_EQ(step(VSS_DEBUG_RUN), "STORE:6");
    VSIBREAKPOINTENABLE(session, 1, false);
    EXPECT_EQ(step(VSS_DEBUG_RUN), "ended");

    VSIBREAKPOINTENABLE(session, 1, true);
    // With debugging off neither STOP nor the enabled breakpoint halts the run, so Work ends with
    // VSI_OK.
    VSIDEBUGMODESET(session, VSS_DEBUG_OFF);
    EXPECT_EQ(call(script, "Work"), VSI_OK);
    EXPECT_EQ(VSIBREAKPOINTCLEAR(session, 1), VSI_OK);
    EXPECT_EQ(VSIBREAKPOINTCLEAR(session, 1), VSI_NOT_AVAILABLE);
}

TEST_F(Debugging, ResumeNextSeesAStatementWithABreakpoint) {
    const VSSMODULE failing = module("SUB Main\nON ERROR RESUME NEXT\nERROR 5\nPRINT 1\nEND SUB", "Failing");
    VSIBREAKPOINTSET(session, 1, failing, 4, 0);
    EXPECT_EQ(call(failing, "Main"), VSI_BREAK);
    EXPECT_THAT(frames(), ElementsAre("MAIN:4"));
}

TEST_F(Debugging, VariablesArraysAndMembersCanBeRead) {
    VSIBREAKPOINTSET(session, 1, script, 6, 0);
    call(script, "Work");
    VSIRESUME(session);
    EXPECT_EQ(shown(variable("N")), "7");
    // The parameter n shares the storage of the caller's amount.
    EXPECT_EQ(variable("n").address, variable("amount", 1).address);
    // Now in the second call: the first has stored 7 and "first", while 8 and "second" are still
    // waiting.
    VSIRESUME(session);
    EXPECT_EQ(shown(variable("text")), "second");
    EXPECT_EQ(shown(variable("calls")), "2");
    EXPECT_EQ(variable("calls").storage, VSS_STORAGE_STATIC);

    const VSSVARINFO grid = variable("grid");
    VSSARRAYINFO array{};
    VSSBOUNDS bounds[2]{};
    VSIARRAYINFO(&grid, &array);
    VSIARRAYBOUNDS(&grid, bounds, 2);
    EXPECT_EQ(array.elements, 6);
    EXPECT_EQ(bounds[0].upper, 3);
    // Of the 3 times 2 elements, grid(3, 1) is the last, at index 5.
    EXPECT_EQ(static_cast<const int32_t*>(array.data)[5], 7);
    // The first dimension starts at 1, so the index pair 0, 0 lies outside.
    const int16_t last[] = {3, 1}, outside[] = {0, 0};
    void* element = nullptr;
    EXPECT_EQ(VSIARRAYELEMENTGET(&grid, outside, 2, &element), VSI_NOT_AVAILABLE);
    EXPECT_EQ(VSIARRAYELEMENTGET(&grid, last, 2, &element), VSI_OK);
    EXPECT_EQ(element, static_cast<int32_t*>(array.data) + 5);

    const VSSVARINFO both = variable("both");
    std::vector<std::string> members;
    VSSENUM walk = nullptr;
    // The walk over variables also lists the members of a TYPE value when it gets the type's class
    // and the address of its members.
    VSIMODULEVARENUMBEGIN(session, script, both.type.classId, nullptr, both.members, VSS_MEMBER_VARIABLES, &walk);
    for (VSSVARINFO member; VSIMODULEVARENUMNEXT(session, walk, &member) == VSI_OK;)
        members.push_back(member.name + ('=' + shown(member)));
    VSIMODULEVARENUMEND(session, walk);
    // No statement sets low, so it is still 0.
    EXPECT_THAT(members, ElementsAre("LOW=0", "HIGH=first"));
}

TEST_F(Debugging, ModulesProceduresAndTypesCanBeListed) {
    std::vector<std::string> names;
    VSSENUM walk = nullptr;
    VSIMODULEENUMBEGIN(session, &walk);
    for (VSSMODULEINFO info; VSIMODULEENUMNEXT(walk, &info) == VSI_OK;) names.push_back(info.name);
    VSIMODULEENUMEND(walk);
    VSIMODULEPROCENUMBEGIN(session, script, 0, &walk);
    for (VSSPROCINFO info; VSIMODULEPROCENUMNEXT(session, walk, &info) == VSI_OK;)
        names.push_back(info.name + std::string(info.kind & VSS_PROC_RESULT ? "=" : "/") + std::to_string(info.count));
    VSIMODULEPROCENUMEND(session, walk);
    VSIMODULETYPEENUMBEGIN(session, script, &walk);
    for (VSSTYPEINFO info; VSIMODULETYPEENUMNEXT(session, walk, &info) == VSI_OK;)
        names.push_back(info.name + std::to_string(info.parentOrSize));
    VSIMODULETYPEENUMEND(session, walk);
    EXPECT_THAT(names, ElementsAre("DEFAULT", "TEST", "STORE/2", "WORK=1", "PAIR8"));

    VSSMODULE found = nullptr;
    VSSSYMBOL type = 0;
    // Pair is not public, so a search limited to public names misses it.
    EXPECT_EQ(VSIMODULETYPEFIND(session, &found, VSS_FIND_ALL_MODULES | VSS_FIND_PUBLIC_ONLY, "pair", &type),
              VSI_NOT_FOUND);
    EXPECT_EQ(VSIMODULETYPEFIND(session, &found, VSS_FIND_ALL_MODULES, "pair", &type), VSI_OK);
    EXPECT_EQ(found, script);
    EXPECT_EQ(VSIMODULEFIND(session, "Registry_0"), nullptr);
}

}  // namespace
