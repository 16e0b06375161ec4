// Making modules from source texts and from module files, and saving them.

#include "platform/system/files.h"
#include "platform/system/scoped.h"
#include "script/compiler/compile.h"
#include "script/compiler/interface/files.h"
#include "script/compiler/interface/guard.h"
#include "script/compiler/module/module_file.h"
#include "script/compiler/session/calls.h"
#include "script/services/file_service.h"

using namespace vss;

namespace {

constexpr std::string_view sourceExtension = ".vss";
constexpr std::string_view moduleExtension = ".vso";
constexpr size_t longestSourceName = 268;
constexpr uint8_t optionFlags = VSS_COMPILE_REFERENCES | VSS_COMPILE_MODULE_CODE | VSS_COMPILE_NO_PUBLIC;

/// A module that is freed again unless it joins the session.
class NewModule {
public:
    NewModule(Session& session, std::string_view name) : made(&session.newModule(name)) {}
    ~NewModule() {
        if (made) made->session.abandon(*made);
    }
    NewModule(const NewModule&) = delete;
    NewModule& operator=(const NewModule&) = delete;

    Module& operator*() const { return *made; }
    Module* operator->() const { return made; }
    Module* join() {
        made->session.ModAddToSession(*made);
        return std::exchange(made, nullptr);
    }

private:
    Module* made;
};

SourceReader readerOf(std::string text) {
    return [text = std::move(text), position = size_t(0)]() mutable {
        return position < text.size() ? text[position++] : '\0';
    };
}

/// Empty when the file cannot be opened.
SourceReader openSource(std::string_view name, const char* searchPath) {
    if (name.size() > longestSourceName) return {};
    std::optional<std::string> text = readWholeFile(withDefaultExtension(name, sourceExtension), searchPath);
    return text ? readerOf(std::move(*text)) : SourceReader();
}

SourceReader chooseReader(const char* source, const VSSSOURCE* descriptor, VSSREADPROC read) {
    if (read == VSS_READ_FILE) return openSource(textOf(source), nullptr);
    if (read) return [=] { return char(read(source)); };
    if (!descriptor) raiseResult(VSI_BAD_ARGUMENT);
    return readerOf(std::string(textOf(descriptor->position ? descriptor->position : descriptor->start)));
}

void makeWayFor(Session& session, std::string_view name, bool replace, bool allowSecond) {
    Module* existing = session.ModFindByName(name);
    if (existing && replace)
        session.ModUnload(*existing);
    else if (existing && !allowSecond)
        raiseResult(VSI_MODULE_EXISTS);
}

void compileInto(Module& module, CompileSource source, VSSERRORPROC reportError, uint16_t flags) {
    Session& session = module.session;
    source.openInclude = [&](std::string_view name) { return openSource(name, VSISOURCEPATHGET(&session)); };
    source.report = [&](const CompileReport& error) {
        const char* file = error.includeName.empty() ? nullptr : error.includeName.c_str();
        return reportError && reportError(&session, &module, 0, error.id, error.line, error.text.c_str(), file) != 0;
    };
    module.options = uint8_t((module.options & ~optionFlags) | (flags & optionFlags));
    session.locale.DateLocaleInit();
    const platform::Scoped compiling(module.compiling, true);
    CompCompile(module, source);
    module.moduleCodeRan = true;
}

Module* compileMore(Session& session, const CompileSource& source, VSSERRORPROC reportError, uint16_t flags) {
    if (!session.currentModule) session.ModNewDefault();
    Module& module = *session.currentModule;
    if (module.compiling) raiseResult(VSI_TOO_DEEP);
    compileInto(module, source, reportError, flags);
    return &module;
}

RecordWriter writerOf(VSSSAVEPROC write, void* context) {
    void* first = write(context, 0, 0);
    if (!first) raiseResult(VSI_CLIENT_IO);
    return [=, buffer = first](const ModuleRecord& record) mutable {
        record.data.copy(static_cast<char*>(buffer), record.data.size());
        buffer = write(context, record.type, uint16_t(record.data.size()));
        if (!buffer) raiseResult(VSI_CLIENT_IO);
    };
}

RecordReader readerOf(VSSLOADPROC read, void* context) {
    return [=, first = true]() mutable {
        uint16_t type = 0;
        uint16_t length = 0;
        const void* data = read(context, std::exchange(first, false), &type, &length);
        if (!data) raiseResult(VSI_CLIENT_IO);
        return ModuleRecord{type, {static_cast<const char*>(data), length}};
    };
}

std::string moduleFileName(const void* context) {
    return withDefaultExtension(textOf(static_cast<const char*>(context)), moduleExtension);
}

}  // namespace

int VSICOMPILE(VSSINSTANCE handle, const char* source, VSSSOURCE* descriptor, const char* const* uses, VSSREADPROC read,
               VSSERRORPROC reportError, uint16_t flags, VSSMODULE* compiled) {
    if (!handle || !compiled) return VSI_BAD_ARGUMENT;
    Session& session = sessionOf(handle);
    const int result = guarded([&] {
        CompileSource input{chooseReader(source, descriptor, read)};
        if (!input.read) return VSI_CANNOT_OPEN;
        for (; uses && *uses; ++uses) input.useList.emplace_back(*uses);
        if (flags & VSS_COMPILE_INTO_CURRENT) {
            *compiled = compileMore(session, input, reportError, flags);
            return VSI_OK;
        }

        const std::string name =
            read == VSS_READ_FILE ? platform::Path::fromStored(source).stem().text() : std::string(textOf(source));
        makeWayFor(session, name, flags & VSS_COMPILE_REPLACE, false);
        NewModule module(session, name);
        module->refCon = descriptor;
        module->compiling = true;
        {
            const platform::Scoped current(session.currentModule, &*module);
            session.announceModule(VSS_REQUEST_COMPILE_START, static_cast<VSSMODULE>(&*module));
            compileInto(*module, std::move(input), reportError, flags);
        }
        module->compiling = false;
        *compiled = module.join();
        return VSI_OK;
    });
    if (!session.ModIsKnown(session.currentModule)) session.currentModule = session.defaultModule;
    if (result != VSI_OK) session.announceModule(VSS_REQUEST_MODULE_GONE, descriptor);
    return result;
}

int VSISAVE(VSSINSTANCE session, VSSMODULE handle, VSSSAVEPROC write, void* context) {
    Module* module = moduleOf(session, handle);
    if (!module) return VSI_BAD_ARGUMENT;
    return guarded([&] {
        std::string file;
        writeModule(*module, write ? writerOf(write, context) : recordsInto(file));
        if (write) return VSI_OK;
        const std::optional<platform::Path> path = fileService().locate(moduleFileName(context));
        return path && platform::writeFile(*path, file) ? VSI_OK : VSI_CANNOT_OPEN;
    });
}

int VSILOAD(VSSINSTANCE handle, VSSLOADPROC read, void* context, void* refCon, uint16_t flags, VSSMODULE* loaded) {
    if (!handle || !loaded) return VSI_BAD_ARGUMENT;
    Session& session = sessionOf(handle);
    return guarded([&]() -> int {
        const std::optional<std::string> file =
            read ? "" : readWholeFile(moduleFileName(context), VSISOURCEPATHGET(handle));
        if (!file) return VSI_CANNOT_OPEN;
        NewModule module(session, {});
        const bool isGlobal = readModule(*module, read ? readerOf(read, context) : recordsFrom(*file));
        module->refCon = refCon;
        makeWayFor(session, module->name(), flags & VSS_LOAD_REPLACE, flags & VSS_LOAD_DUPLICATE);

        // A USE that leads back here must find the module, and find it unfinished.
        const platform::Scoped loading(module->compiling, true);
        if (!std::exchange(module->moduleCodeRan, true))
            if (const int result = runToEndAt(*module, 0, *session.currentContext); result != VSI_OK) return result;
        if (isGlobal) session.globalModules.push_back(&*module);
        *loaded = module.join();
        return VSI_OK;
    });
}
