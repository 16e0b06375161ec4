/*
 * Manages a module's code, data and symbol areas, handing out 16-bit offsets and raising a compile
 * error when an area would outgrow largestArea. Symbol records are linked into two chains of a
 * scope, one in order of entry and one per hash bucket; SymEnter and SymRemove must keep both in
 * step with the count. SymLookup walks a bucket and chain() an ordered list, both through search,
 * which stops at loops.
 */
#include "script/compiler/module/module.h"

#include "script/compiler/messages.h"
#include "script/runtime/executor/module_runtime.h"

namespace vss {
namespace {

/// Offset 0 stands for no record, so the symbol area starts with two unused bytes.
constexpr size_t firstSymbol = 2;

// Takes the end of the new piece, not its size. An area filled exactly to largestArea still
// passes.
void requireRoom(size_t end, Message overflow) {
    if (end > largestArea) raiseCompileError(uint16_t(overflow));
}

constexpr size_t roundUp(size_t value, size_t step) {
    // For a step of 4, 5 becomes 8 and 8 stays 8.
    return (value + step - 1) / step * step;
}

/// Calls the visitor for each record of a chain until it answers true, and gives that record. A chain with more
/// links than the area has room for is a loop.
template <class Visitor>
SymbolOffset search(Module& module, SymbolOffset first, SymbolOffset SymbolRecord::*link, Visitor visit) {
    size_t room = module.symbols.size() / sizeof(SymbolRecord);
    for (SymbolOffset symbol = first; symbol; symbol = module.at(symbol).*link) {
        // Tested before the visit: with room for 3 records, three are visited and a fourth link
        // raises the error.
        if (room-- == 0) raise(Error::invalidModuleFile);
        if (visit(symbol)) return symbol;
    }
    return 0;
}

void append(Module& module, SymbolOffset symbol, ScopeTable::Chain& chain, SymbolOffset SymbolRecord::*link) {
    // The symbol may carry an old link, which would otherwise continue the chain past its new end.
    module.at(symbol).*link = 0;
    (chain.last ? module.at(chain.last).*link : chain.first) = symbol;
    chain.last = symbol;
}

// The links run one way, so the predecessor has to be searched for. The symbol must be in the
// chain, because finding no predecessor is taken to mean that it is the first.
void unlink(Module& module, SymbolOffset symbol, ScopeTable::Chain& chain, SymbolOffset SymbolRecord::*link) {
    const SymbolOffset previous =
        search(module, chain.first, link, [&](SymbolOffset other) { return module.at(other).*link == symbol; });
    (previous ? module.at(previous).*link : chain.first) = module.at(symbol).*link;
    // With the last record gone, its predecessor becomes the end, or 0 if the chain is now empty.
    // A stale end would make the next append link from a removed record.
    if (chain.last == symbol) chain.last = previous;
}

template <class Table>
auto& bucketOf(std::string_view name, Table& scope) {
    // Entering, removing and looking up must all pass the same text, or they would end up in
    // different buckets.
    return scope.buckets[NameHash(name) % scope.buckets.size()];
}

}  // namespace

Module::Module(Session& session, std::string_view name)
    : session(session), moduleName(canonicalName(name)), running(std::make_unique<ModuleRuntime>(*this)) {
    // Reserving the largest size up front keeps the storage from moving as it grows. Code that
    // holds a SymbolRecord reference across an allocation, as the importer does, depends on this.
    symbols.reserve(largestArea);
    symbols.resize(firstSymbol);
}

Module::~Module() = default;

void Module::ModSetName(std::string_view name) {
    moduleName = canonicalName(name);
}

// Gives the position of the first new byte. The new bytes are zero until they are written.
uint16_t Module::AreaCodeGrow(size_t size) {
    const size_t position = code.size();
    requireRoom(position + size, Message::codeTooLarge);
    code.resize(position + size);
    return uint16_t(position);
}

uint16_t Module::EmitByte(uint8_t value) {
    const uint16_t position = AreaCodeGrow(1);
    code[position] = value;
    return position;
}

uint16_t Module::EmitWord(uint16_t value) {
    const uint16_t position = AreaCodeGrow(2);
    CodePatchWord(position, value);
    return position;
}

uint16_t Module::codeWord(size_t position) const {
    if (position + 2 > code.size()) raise(Error::invalidModuleFile);
    // The low byte comes first: 0x34 followed by 0x12 reads as 0x1234.
    return uint16_t(code[position] | code[position + 1] << 8);
}

uint16_t Module::CodePatchWord(uint16_t position, uint16_t value) {
    // Reading the old word also checks that both bytes lie within the code, so this must come
    // before the writes.
    const uint16_t old = codeWord(position);
    code[position] = uint8_t(value);
    code[position + 1] = uint8_t(value >> 8);
    return old;
}

uint8_t Module::SymPatchByte(SymbolOffset offset, uint8_t value) {
    // Unlike indexing, at() throws when the offset lies outside the symbol area.
    return std::exchange(symbols.at(offset), value);
}

uint16_t Module::AreaDataAlloc(size_t size) {
    // Items of up to 2 bytes start at even offsets, larger ones at multiples of 4. After 5 bytes,
    // a 2-byte item goes to 6 and an 8-byte item to 8.
    const size_t offset = roundUp(dataSize, size <= 2 ? 2 : 4);
    requireRoom(offset + size, Message::dataTooLarge);
    dataSize = uint16_t(offset + size);
    return uint16_t(offset);
}

SymbolOffset Module::AreaSymAlloc(size_t size) {
    const size_t offset = roundUp(symbols.size(), 2);
    requireRoom(offset + size, Message::symbolsTooLarge);
    // The added bytes are zero, so links and offsets that nobody sets read as no record.
    symbols.resize(offset + size);
    ++recordCount;
    return SymbolOffset(offset);
}

// The name must be an offset into this module's own name table, since its text selects the bucket.
void Module::SymEnter(SymbolOffset symbol, NameOffset name, SymbolKind kind, uint8_t flags, ScopeTable& scope) {
    SymbolRecord& record = at(symbol);
    record.kind = kind;
    record.flags = flags;
    record.name = name;
    append(*this, symbol, scope.inOrder, &SymbolRecord::next);
    append(*this, symbol, bucketOf(names.text(name), scope), &SymbolRecord::nextInBucket);
    ++scope.count;
}

// Only the links are undone. The record keeps its place in the symbol area, and its name must
// still be intact to find the bucket.
void Module::SymRemove(SymbolOffset symbol, ScopeTable& scope) {
    unlink(*this, symbol, scope.inOrder, &SymbolRecord::next);
    unlink(*this, symbol, bucketOf(nameOf(symbol), scope), &SymbolRecord::nextInBucket);
    --scope.count;
}

SymbolOffset Module::SymLookup(std::string_view name, const ScopeTable& scope) {
    // A bucket can hold several names, so the text is compared as well. Among equal names the one
    // entered first is found.
    return search(*this, bucketOf(name, scope).first, &SymbolRecord::nextInBucket,
                  [&](SymbolOffset symbol) { return nameOf(symbol) == name; });
}

std::vector<SymbolOffset> Module::chain(SymbolOffset first) {
    std::vector<SymbolOffset> records;
    search(*this, first, &SymbolRecord::next, [&](SymbolOffset symbol) {
        records.push_back(symbol);
        // Never answering true makes search visit the whole chain.
        return false;
    });
    return records;
}

std::vector<SymbolOffset> Module::parametersOf(SymbolOffset signature) {
    const auto& record = at<SignatureRecord>(signature);
    // The count ends the walk below, so it is checked before any link is followed.
    if (record.parameterCount > mostParameters) raise(Error::invalidModuleFile);
    std::vector<SymbolOffset> parameters;
    for (SymbolOffset next = record.firstParameter; parameters.size() < record.parameterCount;
         next = at<VariableRecord>(next).next)
        parameters.push_back(next);
    return parameters;
}

SymbolOffset Module::addLibrary(std::string_view library) {
    const NameOffset name = names.NameIntern(library);
    for (const SymbolOffset known : entries<LibraryRecord>(libraries))
        if (at<LibraryRecord>(known).name == name) return known;
    const SymbolOffset added = allocate<LibraryRecord>();
    // The new entry points to the previous head and then becomes the head, so the list runs from
    // newest to oldest.
    at<LibraryRecord>(added) = {libraries, name};
    return libraries = added;
}

size_t Module::elementSize(uint16_t type, uint16_t typeDetail) {
    // Indexed by the base types of vss::declared, so the order must match theirs. Currency, 5,
    // gives 8 bytes; noValue, 10, lies past the end and gives 0.
    constexpr size_t baseSizes[] = {12, 2, 4, 4, 8, 8, 4, forStateSize, 12, 4};
    // The detail word of a fixed string is its length. The array bit is not looked at, so an array
    // type gives the size of one element.
    if (type & declared::fixedLengthBit) return typeDetail;
    if (type & declared::recordBit) return at<ClassRecord>(typeDetail).size;
    return declared::base(type) < std::size(baseSizes) ? baseSizes[declared::base(type)] : 0;
}

}  // namespace vss
