#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "script/vsi.h"
#include "tests/support/scratch_folder.h"

namespace test {

struct CompileError {
    int id;
    int line;
    std::string text;
    std::string includedFile;
};
std::ostream& operator<<(std::ostream& out, const CompileError& error);

/// A host with one session, whose scripts work in a scratch folder.
class ScriptTest : public testing::Test {
protected:
    struct Case {
        std::string source;
        std::string expected;
    };

    ScriptTest();
    ~ScriptTest() override;

    /// Null after an error. A module of that name is replaced.
    VSSMODULE compile(const std::string& source, uint16_t flags = 0, const char* name = "Test");
    /// Runs a script's module-level code and its SUB Main. Gives the output, where each error is a line
    /// "error NUMBER" or "compile error: TEXT in line NUMBER".
    std::string run(const std::string& source);
    /// The same for the statements of a SUB Main.
    std::string runStatements(const std::string& statements);
    /// Each source is an expression. What is expected is what PRINT shows, less the blanks around it, or the text of
    /// the error, whether the compiler or the run time finds it.
    void expectValues(std::initializer_list<Case> cases);

    ScratchFolder folder;
    VSSINSTANCE session = nullptr;
    std::string output;
    std::vector<CompileError> compileErrors;
    int replyToCompileError = 0;
    /// Answers to requests, in the place of the fixture's own.
    std::map<int, std::function<int(void* first, void* second)>> answers;

private:
    static int clientProc(VSSINSTANCE session, int request, void* first, void* second);
    static int errorProc(VSSINSTANCE session, VSSMODULE module, uint16_t position, uint16_t id, uint16_t line,
                         const char* message, const char* includedFile);

    std::string lastRunTimeError;
};

std::string repeated(std::string_view text, int times);

}  // namespace test
