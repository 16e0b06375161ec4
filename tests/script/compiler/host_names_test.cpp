#include "tests/script/script_fixture.h"

namespace test {
namespace {

using testing::ElementsAre;

/// A host with fields like those of a form. A field's handle is the length of its name, plus one.
class HostNames : public ScriptTest {
protected:
    static constexpr uint16_t fieldClass = 7;

    HostNames() {
        const VSSPROPERTY value{"Value", 0, VSS_TYPE_VARIANT, 0, 4};
        const VSSSIGNATURE signature[] = {
            {VSS_TYPE_NONE, 0}, {VSS_TYPE_OBJECT, 0}, {VSS_TYPE_BYVAL | VSS_TYPE_INTEGER, 0}};
        const VSSMETHOD print{"Print", signature, 0, 2, 6};
        const VSSEVENT formula{"Formula", 8, 0, nullptr};
        EXPECT_EQ(
            VSICLASSREGISTER(session, "Field", fieldClass, 0, 0, 0, 1, &value, 1, &print, 1, &formula, nullptr, 0),
            VSI_OK);

        answers[VSS_REQUEST_BIND] = [this](void* object, void* name) {
            handleOf(object) = 1 + VSISTRINGLENGTH(session, VSIVALUESTRING(session, static_cast<VSSVALUE*>(name)));
            return 0;
        };
        answers[VSS_REQUEST_GET_PROPERTY] = [](void* object, void* access) {
            VSSVALUE& cell = *static_cast<VSSPROPERTYACCESS*>(access)->value;
            cell.type = VSS_LONG;
            cell.value.longInteger = static_cast<int32_t>(handleOf(object));
            return 0;
        };
        answers[VSS_REQUEST_METHOD] = [this](void* object, void* call) {
            const int argument = static_cast<VSSMETHODCALL*>(call)->cells[0].value.integer;
            output += std::to_string(handleOf(object)) + " prints " + std::to_string(argument) + '\n';
            return 0;
        };
    }

    static VSSHANDLE& handleOf(void* object) { return static_cast<ADTINSTDESC*>(object)->handle; }
};

TEST_F(HostNames, EachReferenceFromAProcedureIsReportedAndTargetsAreMarked) {
    std::vector<std::string> references;
    answers[VSS_REQUEST_REFERENCE] = [&](void*, void* record) {
        const auto& reference = *static_cast<VSSREFERENCE*>(record);
        EXPECT_EQ(reference.classId, fieldClass);
        references.push_back(std::string(reference.procedure) +
                             (reference.flags & VSS_REFERENCE_TARGET ? " sets " : " uses ") + reference.variable);
        return 0;
    };
    const std::string source = R"(
        DIM Total AS FIELD, Qty AS FIELD, Price AS FIELD, plain
        SUB FORMULATotal(source AS FIELD)
            Total.Value = Qty.Value * ABS(Price.Value) + plain
            Qty.Print 1
        END SUB
        SUB initialize ()
            SET Total = BIND FIELD("Total")
            ON EVENT FORMULA FROM Total CALL FORMULATotal
        END SUB
    )";
    ASSERT_TRUE(compile(source));
    EXPECT_THAT(references, testing::IsEmpty());
    ASSERT_TRUE(compile(source, VSS_COMPILE_REFERENCES));
    EXPECT_THAT(references, ElementsAre("FORMULATOTAL sets TOTAL", "FORMULATOTAL uses QTY", "FORMULATOTAL uses PRICE",
                                        "FORMULATOTAL uses QTY", "INITIALIZE sets TOTAL", "INITIALIZE uses TOTAL"));
}

TEST_F(HostNames, BracketsNameAnObjectAndAPeriodAloneIsTheDefaultOne) {
    EXPECT_EQ(runStatements("DIM f AS Field: SET f = [a b]: f.Print 5: PRINT f IS [c d]"), "4 prints 5\n-1 \n");
    VSIDEFAULTCLASSSET(session, fieldClass);
    EXPECT_EQ(runStatements("[ab].Print .Value: .Print Value + 1"), "3 prints 1\n1 prints 2\n");
}

TEST_F(HostNames, AnEventNeedsAHandlerThatFits) {
    const Case cases[] = {
        {"ON EVENT Click FROM f CALL Good", "Not an event name: CLICK"},
        {"ON EVENT Formula FROM n CALL Good", "Not a product class instance: N"},
        {"ON EVENT Formula FROM f CALL n", "Event handler must be a VireoScript SUB: N"},
        {"ON EVENT Formula FROM f CALL Main", "Wrong number of arguments for: MAIN"},
        {"ON EVENT Formula FROM f REMOVE Bad", "Wrong data type for event handler argument: S"},
    };
    for (const Case& entry : cases) {
        compile("DIM f AS Field, n: DECLARE SUB Good(s AS Field): DECLARE SUB Bad(s): SUB Main\n" + entry.source +
                "\nEND SUB");
        ASSERT_EQ(compileErrors.size(), 1U) << entry.source;
        EXPECT_EQ(compileErrors[0].text, entry.expected);
    }
}

TEST_F(HostNames, TheHostSuppliesConstants) {
    answers[VSS_REQUEST_CONSTANT] = [this](void* name, void* record) {
        auto& reply = *static_cast<VSSHOSTCONSTANT*>(record);
        reply.known = 1;
        return VSIVALUESETSTRING(session, &reply.value, (static_cast<const char*>(name) + std::string("!")).c_str());
    };
    EXPECT_EQ(run("CONST c = $Hello + \"?\": PRINT c"), "Hello!?\n");
}

TEST_F(HostNames, AUsedModuleLendsItsPublicNames) {
    const VSSMODULE library = compile(R"(
        OPTION PUBLIC
        CONST Limit = 2
        TYPE Pair: a AS LONG: END TYPE
        CLASS Counter: PUBLIC n AS LONG: SUB Count: n = n + 1: END SUB: END CLASS
        DIM pairs(Limit) AS Pair
        PRIVATE secret
    )",
                                      0, "Library");
    answers[VSS_REQUEST_USE] = [&](void*, void* reply) {
        static_cast<VSSUSE*>(reply)->module = library;
        return 0;
    };
    EXPECT_EQ(run(R"(
        USE "Library"
        CLASS Twice AS Counter: SUB Count: Counter..Count: n = n + 1: END SUB: END CLASS
        SUB Main
            DIM c AS Counter, secret AS STRING
            SET c = NEW Twice: c.Count
            pairs(Limit).a = c.n
            PRINT pairs(2).a
        END SUB
    )"),
              " 2 \n");
    compile("USE \"Library\": PUBLIC pairs");
    ASSERT_EQ(compileErrors.size(), 1U);
    EXPECT_EQ(compileErrors[0].text, "PUBLIC PAIRS is declared in another module");
}

}  // namespace
}  // namespace test
