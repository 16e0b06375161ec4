/*
 * Extends the script fixture for tests in which the host calls into scripts: it builds argument
 * values, compiles modules, looks up procedures and runs them. Hooks go the other way, from a
 * script back into a C++ action. Errors in compiling or lookup are recorded as test failures, but
 * the test goes on.
 */
#pragma once

#include <string>
#include <vector>

#include "tests/script/script_fixture.h"

namespace test {

/// A host that calls into its scripts.
class HostTest : public ScriptTest {
protected:
    // The type tag must name the union member that was filled, because readers choose the member
    // by the tag.
    static VSSVALUE integer(int16_t value) { return {{.integer = value}, 0, VSS_INTEGER}; }
    static VSSVALUE longInteger(int32_t value) { return {{.longInteger = value}, 0, VSS_LONG}; }
    static VSSVALUE object(VSSHANDLE handle) { return {{.object = handle}, 0, VSS_OBJECT}; }

    /// Compiles a source that has no errors.
    VSSMODULE module(const std::string& source, const char* name = "Test") {
        const VSSMODULE compiled = compile(source, 0, name);
        EXPECT_THAT(compileErrors, testing::IsEmpty());
        return compiled;
    }

    VSSSYMBOL symbol(VSSMODULE module, const char* name) {
        VSSSYMBOL found = 0;
        EXPECT_EQ(VSIMODULEPROCFIND(session, module, name, &found), VSI_OK) << name;
        return found;
    }

    int call(VSSMODULE module, const char* name, const std::vector<VSSVALUE>& arguments = {}) {
        // A failed lookup leaves symbol 0, with which VSIRUN merely initialises the module.
        return VSIRUN(session, module, symbol(module, name), uint16_t(arguments.size()), arguments.data());
    }

    // Empties the output, so the next call gives only what was printed since.
    std::string takeOutput() { return std::exchange(output, {}); }

    /// Registers a SUB without arguments that does whatever the action does.
    void registerHook(const char* name, std::function<void()> action) {
        const VSSSIGNATURE none{VSS_TYPE_NONE, 0};
        hooks.push_back(std::move(action));
        // The index in hooks serves as the procedure's id, so the action must be added first.
        EXPECT_EQ(VSIPROCREGISTER(session, name, nullptr, hooks.size() - 1, VSS_CALL_HOST, 0, &none), VSI_OK);
        // Replaces any other answer to VSS_REQUEST_CALL; one dispatcher serves all hooks.
        answers[VSS_REQUEST_CALL] = [this](void* id, void*) {
            hooks[reinterpret_cast<uintptr_t>(id)]();
            return 0;
        };
    }

    /// Answers USE with the session's module of that name.
    void allowUse() {
        answers[VSS_REQUEST_USE] = [this](void* name, void* reply) {
            static_cast<VSSUSE*>(reply)->module = VSIMODULEFIND(session, static_cast<const char*>(name));
            return 0;
        };
    }

private:
    // Registered ids are positions in this list, so entries must not be moved or removed.
    std::vector<std::function<void()>> hooks;
};

}  // namespace test
