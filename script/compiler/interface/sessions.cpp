// Sessions, strings and values.

#include <algorithm>
#include <bit>

#include "script/compiler/interface/guard.h"
#include "script/compiler/scanner/keyword_table.h"
#include "script/runtime/objects/host_values.h"
#include "script/runtime/storage/place.h"

using namespace vss;

int VSIOPEN(const char* applicationName, const char* documentName, VSSCLIENTPROC clientProc, VSSINSTANCE* session) {
    if (!session) return VSI_BAD_ARGUMENT;
    const auto isStarted = [](VasTag tag) { return taskService(tag) != nullptr; };
    constexpr VasTag needed[] = {VAS_MEMORY, VAS_SAM, VAS_FILE, VAS_LIBRARY, VAS_STRING, VAS_PLATFORM};
    if (!_VASSERVICEVERIFY() || !std::all_of(std::begin(needed), std::end(needed), isStarted)) return VSI_NO_RESOURCE;
    return guarded(VSI_NO_MEMORY, [&] {
        *session = std::make_unique<Session>(textOf(applicationName), textOf(documentName), clientProc).release();
        return VSI_OK;
    });
}

int VSICLOSE(VSSINSTANCE session) {
    const std::unique_ptr<Session> closed(static_cast<Session*>(session));
    return VSI_OK;
}

int VSIVERSION() {
    constexpr int version = 2036;
    return version;
}

void* VSIREFCONGET(VSSINSTANCE session) {
    return session ? sessionOf(session).refCon : nullptr;
}

void* VSIREFCONSET(VSSINSTANCE session, void* value) {
    return session ? std::exchange(sessionOf(session).refCon, value) : nullptr;
}

VSSCLIENTPROC VSICLIENTPROCGET(VSSINSTANCE session) {
    return session ? sessionOf(session).clientProc : nullptr;
}

VSSCLIENTPROC VSICLIENTPROCSET(VSSINSTANCE session, VSSCLIENTPROC clientProc) {
    return session ? std::exchange(sessionOf(session).clientProc, clientProc) : nullptr;
}

uint16_t VSINESTINGSET(VSSINSTANCE session, uint16_t runs) {
    return session ? uint16_t(std::exchange(sessionOf(session).mostNestedRuns, runs)) : 0;
}

int VSISOURCEPATHSET(VSSINSTANCE session, const char* path) {
    if (!session || !path) return VSI_OK;
    return guarded(VSI_NO_MEMORY, [&] {
        sessionOf(session).sourcePath = Value(sessionOf(session).newString(path));
        return VSI_OK;
    });
}

VSSSTRING VSISOURCEPATHGET(VSSINSTANCE session) {
    return session ? VSIVALUESTRING(session, hostCells(&*sessionOf(session).sourcePath)) : nullptr;
}

int VSIISKEYWORD(VSSINSTANCE session, const char* word) {
    return session && word ? guarded(0, [&] { return std::max(ParseIsKeyword(word), 0); }) : 0;
}

VSSSTRING VSISTRINGCREATE(VSSINSTANCE session, const char* text, int32_t length) {
    if (!session) return nullptr;
    StrPool& pool = sessionOf(session).strings;
    return guarded(nullptr, [&] {
        if (length < 0) return (text ? StrCreate(std::string_view(text), pool) : pool.empty()).c_str();
        return (text ? StrCreate({text, size_t(length)}, pool) : StrCreate(size_t(length), pool)).c_str();
    });
}

int VSISTRINGLENGTH(VSSINSTANCE session, VSSSTRING string) {
    return session ? int(StrLength(string)) : 0;
}

VSSSTRING VSISTRINGREF(VSSINSTANCE session, const char* string) {
    return session ? guarded(nullptr, [&] { return StrAddRef(string, sessionOf(session).strings).c_str(); }) : nullptr;
}

void VSISTRINGDEREF(VSSINSTANCE session, VSSSTRING string) {
    if (session && StrIsHandle(string)) StrRelease({Far<char>::to(string)});
}

VSSSTRING VSIVALUESTRING(VSSINSTANCE session, const VSSVALUE* value) {
    if (!session || !value || cellsOf(value)->type() != ValType::string) return nullptr;
    return sessionOf(session).hostString(adoptHostValue(*cellsOf(value)).string);
}

int VSIVALUESETSTRING(VSSINSTANCE session, VSSVALUE* value, const char* string) {
    if (!session || !value) return VSI_BAD_ARGUMENT;
    return guarded(VSI_NO_MEMORY, [&] {
        *value = std::bit_cast<VSSVALUE>(sessionOf(session).adoptString(string));
        return VSI_OK;
    });
}

void* VSIVALUEADDRESS(VSSINSTANCE session, const VSSVALUE* reference) {
    if (!session || !reference) return nullptr;
    const Cell& cell = *cellsOf(reference);
    return hasPlace(cell) || cell.type() == ValType::scriptObject ? cell.location.storage.get() : nullptr;
}
