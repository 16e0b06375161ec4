#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "script/compiler/module/symbols.h"
#include "script/compiler/session/errors.h"
#include "script/compiler/strings/name_pool.h"

/// What the interface's handles point at.
struct TAG_VSSMODULE {};

namespace vss {

class ModuleRuntime;
class Session;

/// The largest size of each of a module's three areas.
constexpr size_t largestArea = 65280;

enum class Scope { names, importedNames, types, importedTypes };

/// The bits of a module's option byte.
namespace moduleOption {
constexpr uint8_t compareNoCase = 0x01;
/// The compile flags of the same values.
constexpr uint8_t crossReference = 0x08;
constexpr uint8_t moduleLevelCode = 0x10;
constexpr uint8_t forbidPublic = 0x20;
}  // namespace moduleOption

/// A unit of compiled code: its byte code, the size of its data, its symbols and its names.
class Module : public TAG_VSSMODULE {
public:
    Module(Session& session, std::string_view name);
    ~Module();
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    const std::string& name() const { return moduleName; }
    void ModSetName(std::string_view name);
    bool comparesNoCase() const { return options & moduleOption::compareNoCase; }

    // The areas. Growing past largestArea raises the compile errors 184 (code), 185 (data) and 186 (symbols).

    /// Both give the position that was written.
    uint16_t EmitByte(uint8_t value);
    uint16_t EmitWord(uint16_t value);
    uint16_t codeWord(size_t position) const;
    /// Both give the old value.
    uint16_t CodePatchWord(uint16_t position, uint16_t value);
    uint8_t SymPatchByte(SymbolOffset offset, uint8_t value);
    /// Reserves module storage, aligned to 2 or, for more than two bytes, to 4.
    uint16_t AreaDataAlloc(size_t size);
    /// Reserves zero-filled bytes at an even offset. Records never move, so references to them stay valid.
    SymbolOffset AreaSymAlloc(size_t size);
    template <class Record>
    SymbolOffset allocate() {
        return AreaSymAlloc(sizeof(Record));
    }

    // Symbols. An offset that holds no such record raises "Invalid module file".

    template <class Record = SymbolRecord>
    Record& at(SymbolOffset offset) {
        if (offset == 0 || offset % 2 != 0 || offset + sizeof(Record) > symbols.size()) raise(Error::invalidModuleFile);
        return *reinterpret_cast<Record*>(symbols.data() + offset);
    }
    std::string_view nameOf(SymbolOffset symbol) { return names.text(at(symbol).name); }
    ScopeTable& scope(Scope which) { return scopes[size_t(which)]; }

    /// Gives a new record its name, kind and flags, and links it at the end of a scope.
    void SymEnter(SymbolOffset symbol, NameOffset name, SymbolKind kind, uint8_t flags, ScopeTable& scope);
    void SymRemove(SymbolOffset symbol, ScopeTable& scope);
    /// The record of a canonical name in one scope, or 0.
    SymbolOffset SymLookup(std::string_view name, const ScopeTable& scope);
    /// The records that follow each other by `next`, from the first on.
    std::vector<SymbolOffset> chain(SymbolOffset first);
    std::vector<SymbolOffset> recordsOf(const ScopeTable& scope) { return chain(scope.inOrder.first); }
    std::vector<SymbolOffset> parametersOf(SymbolOffset signature);
    /// The USE entries or library records of a list, newest first.
    template <class Entry>
    std::vector<SymbolOffset> entries(SymbolOffset first) {
        std::vector<SymbolOffset> found;
        for (SymbolOffset entry = first; entry; entry = at<Entry>(entry).next) {
            if (!found.empty() && entry >= found.back()) raise(Error::invalidModuleFile);
            found.push_back(entry);
        }
        return found;
    }
    /// The LibraryRecord of that name, which is added if need be.
    SymbolOffset addLibrary(std::string_view library);

    /// The bytes of one value of a declared type, whatever its array and list bits say.
    size_t elementSize(uint16_t type, uint16_t typeDetail);

    /// What running the module needs beyond its areas.
    ModuleRuntime& runtime() { return *running; }

    Session& session;
    NamePool names;
    /// The compiler may cut the code back to an earlier size.
    std::vector<uint8_t> code;
    std::vector<uint8_t> symbols;
    uint16_t dataSize = 0;
    uint16_t recordCount = 0;
    std::array<ScopeTable, 4> scopes{};
    SymbolOffset useList = 0;
    SymbolOffset libraries = 0;
    SymbolOffset initialize = 0;
    SymbolOffset terminate = 0;
    uint8_t options = 0;

    /// Whether the module holds what the host has registered.
    bool isRegistry = false;
    bool compiling = false;
    bool moduleCodeRan = false;
    bool initialized = false;
    bool terminated = false;
    /// Calls into the module that are under way without a frame.
    int pendingCalls = 0;
    void* refCon = nullptr;

private:
    uint16_t AreaCodeGrow(size_t size);

    std::string moduleName;
    std::unique_ptr<ModuleRuntime> running;
};

}  // namespace vss
