#include "tests/script/script_fixture.h"

#include <iterator>

#include "script/services/file_service.h"

namespace test {
namespace {

constexpr VasTag services[] = {VAS_MEMORY, VAS_SAM, VAS_FILE, VAS_LIBRARY, VAS_STRING, VAS_PLATFORM};

std::string trimmed(std::string text) {
    text.erase(text.find_last_not_of(" \n") + 1);
    return text.erase(0, text.find_first_not_of(' '));
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const CompileError& error) {
    return out << error.includedFile << ':' << error.line << ": " << error.id << ' ' << error.text;
}

std::string repeated(std::string_view text, int times) {
    std::string result;
    while (times-- > 0) result += text;
    return result;
}

ScriptTest::ScriptTest() {
    for (const VasTag tag : services) _VASSERVICEINIT(tag);
    vss::_VASFMCHDIR(nullptr, folder.path().c_str());
    EXPECT_EQ(VSIOPEN("Test", "Test", clientProc, &session), VSI_OK);
    VSIREFCONSET(session, this);
}

ScriptTest::~ScriptTest() {
    answers.clear();
    VSICLOSE(session);
    for (auto tag = std::rbegin(services); tag != std::rend(services); ++tag) _VASSERVICETERM(*tag);
}

int ScriptTest::clientProc(VSSINSTANCE session, int request, void* first, void* second) {
    auto* test = static_cast<ScriptTest*>(VSIREFCONGET(session));
    if (!test) return 0;
    if (test->answers.contains(request)) return test->answers[request](first, second);

    const auto* text = static_cast<const char*>(first);
    const auto number = reinterpret_cast<uintptr_t>(second);
    if (request == VSS_REQUEST_PRINT || request == VSS_REQUEST_PRINT_LINE) test->output.append(text, number);
    if (request == VSS_REQUEST_PRINT_LINE) test->output += '\n';
    if (request == VSS_REQUEST_ERROR) {
        test->output += "error " + std::to_string(number) + '\n';
        test->lastRunTimeError = text;
    }
    return 0;
}

int ScriptTest::errorProc(VSSINSTANCE session, VSSMODULE, uint16_t, uint16_t id, uint16_t line, const char* message,
                          const char* includedFile) {
    auto& test = *static_cast<ScriptTest*>(VSIREFCONGET(session));
    test.compileErrors.push_back({id, line, message, includedFile ? includedFile : ""});
    test.output += "compile error: " + std::string(message) + " in line " + std::to_string(line) + '\n';
    return test.replyToCompileError;
}

VSSMODULE ScriptTest::compile(const std::string& source, uint16_t flags, const char* name) {
    compileErrors.clear();
    VSSSOURCE descriptor{source.c_str(), nullptr};
    VSSMODULE module = nullptr;
    const int result =
        VSICOMPILE(session, name, &descriptor, nullptr, nullptr, errorProc, flags | VSS_COMPILE_REPLACE, &module);
    return result == VSI_OK ? module : nullptr;
}

std::string ScriptTest::run(const std::string& source) {
    output.clear();
    lastRunTimeError.clear();
    VSSSYMBOL main = 0;
    if (const VSSMODULE module = compile(source, VSS_COMPILE_MODULE_CODE)) {
        VSIMODULEPROCFIND(session, module, "Main", &main);
        VSIRUN(session, module, main, 0, nullptr);
    }
    return output;
}

std::string ScriptTest::runStatements(const std::string& statements) {
    return run("SUB Main\n" + statements + "\nEND SUB");
}

void ScriptTest::expectValues(std::initializer_list<Case> cases) {
    for (const Case& entry : cases) {
        std::string shown = trimmed(runStatements("PRINT " + entry.source));
        if (!compileErrors.empty()) shown = compileErrors.front().text;
        if (!lastRunTimeError.empty()) shown = lastRunTimeError.substr(lastRunTimeError.find(": ") + 2);
        EXPECT_EQ(shown, entry.expected) << entry.source;
    }
}

}  // namespace test
