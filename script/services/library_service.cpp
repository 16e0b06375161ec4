/*
 * Loads libraries, counts their uses and looks up procedures and strings in them. Entries sit in a
 * std::list so that their addresses, which are the handles, stay valid while others come and go. A
 * handle is compared with the known entries before it is used, so an unknown one finds nothing. A
 * load is also recorded with the SAM service, which can then give the use back when it unwinds.
 */
#include "script/services/library_service.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "platform/system/code_page.h"
#include "script/services/sam.h"

namespace vss {
namespace {

LibraryService& libraries(LibraryService* handle) {
    return resolveService(handle, VAS_LIBRARY);
}

// The SAM service calls this to release a load. Its address is also the key that finds the record,
// so loading and freeing must both pass this function.
void freeOneUse(uintptr_t library) {
    if (taskService(VAS_LIBRARY)) libraries(nullptr).free(reinterpret_cast<void*>(library));
}

// Zero counts as failure as well as null, so an empty string raises too unless the flags are
// quiet.
template <class Result>
Result checked(Result result, uint16_t flags) {
    if (!result && !asset::isQuiet(flags)) _VASSAMEXCEPTION(nullptr, libraryFailureCode);
    return result;
}

}  // namespace

void* LibraryService::load(const char* name) {
    const auto library = platform::Library::loadFromProgramDirectory(platform::Path::fromStored(name));
    if (!library) return nullptr;
    // Entries are matched by library, not by name: a second name for the same library shares the
    // entry, and find knows only the first name.
    auto entry =
        std::find_if(entries.begin(), entries.end(), [&](const Entry& known) { return known.library == *library; });
    if (entry == entries.end()) entry = entries.insert(entry, {*library, name, 0});
    ++entry->uses;
    return &*entry;
}

std::list<LibraryService::Entry>::iterator LibraryService::entryOf(const void* library) {
    return std::find_if(entries.begin(), entries.end(), [&](const Entry& entry) { return &entry == library; });
}

void LibraryService::free(const void* library) {
    const auto entry = entryOf(library);
    if (entry != entries.end() && --entry->uses == 0) entries.erase(entry);
}

void* LibraryService::find(const char* name) {
    for (Entry& entry : entries) {
        if (platform::equalsIgnoringCase(entry.name, name)) return &entry;
    }
    return nullptr;
}

void* LibraryService::procedure(const void* library, const char* name) {
    const auto entry = entryOf(library);
    // An ordinal is a number in place of a pointer, so it must not be read as text.
    const bool isOrdinal = reinterpret_cast<uintptr_t>(name) <= std::numeric_limits<uint16_t>::max();
    return entry == entries.end() || isOrdinal ? nullptr : entry->library.symbol(name);
}

uint16_t LibraryService::string(const void* library, uint16_t id, char* buffer, uint16_t size) {
    auto* table = reinterpret_cast<StringTable*>(procedure(library, "VasStringTable"));
    const char* text = table ? table(id) : nullptr;
    if (!text || size == 0) return 0;
    // One byte is kept for the terminator: with a size of 4, "Hello" gives "Hel" and 3. A size of
    // 0 had to be refused above, because size - 1 would become a huge count.
    const size_t length = std::string_view(text).copy(buffer, size - 1);
    buffer[length] = '\0';
    return static_cast<uint16_t>(length);
}

VasService* createLibraryService(VasService*) {
    return new LibraryService;
}

void* _VASLMLOADLIB(LibraryService* service, const char* name, uint16_t flags) {
    void* library = checked(libraries(service).load(name), flags);
    if (library) recordAsset(reinterpret_cast<uintptr_t>(library), freeOneUse, flags);
    return library;
}

void _VASLMFREELIB(LibraryService* service, void* library) {
    // Retires the newest record of this handle, or a later unwinding would give back the same use
    // twice.
    moveAsset(reinterpret_cast<uintptr_t>(library), 0, freeOneUse);
    libraries(service).free(library);
}

void* _VASLMGETMOD(LibraryService* service, const char* name, uint16_t flags) {
    return checked(libraries(service).find(name), flags);
}

void* _VASLMGETPROC(LibraryService* service, void* library, const char* name, uint16_t flags) {
    return checked(libraries(service).procedure(library, name), flags);
}

uint16_t _VASLMGETSTRING(LibraryService* service, void* library, uint16_t id, char* buffer, uint16_t size,
                         uint16_t flags) {
    return checked(libraries(service).string(library, id, buffer, size), flags);
}

}  // namespace vss
