#pragma once

// The Library Manager: loads the libraries of DECLAREd procedures and control procedures, and counts their uses.

#include <cstdint>
#include <list>
#include <string>

#include "platform/system/library.h"
#include "script/services/service.h"

namespace vss {

/// A library's string table: it exports a function of this type under the name VasStringTable, which gives the text
/// of an id, or null.
using StringTable = const char*(uint16_t id);

/// A handle is the address of an entry. Each operation gives null or 0 on failure.
class LibraryService : public VasService {
public:
    LibraryService() : VasService(VAS_LIBRARY) {}

    /// Only a bare name is accepted, and only the program directory is searched.
    virtual void* load(const char* name);
    void free(const void* library);
    /// The handle of a library that is loaded, without counting a use.
    void* find(const char* name);
    void* procedure(const void* library, const char* name);
    /// The text is cut to fit the buffer.
    uint16_t string(const void* library, uint16_t id, char* buffer, uint16_t size);

private:
    struct Entry {
        platform::Library library;
        std::string name;
        int uses;
    };

    std::list<Entry>::iterator entryOf(const void* library);

    std::list<Entry> entries;
};

// The flags are those of namespace asset. Unless they are quiet, a failure raises libraryFailureCode.
extern "C" {
void* _VASLMLOADLIB(LibraryService* service, const char* name, uint16_t flags);
void _VASLMFREELIB(LibraryService* service, void* library);
void* _VASLMGETMOD(LibraryService* service, const char* name, uint16_t flags);
/// Libraries have no ordinals here: a name below 0x10000 is one, and is never found.
void* _VASLMGETPROC(LibraryService* service, void* library, const char* name, uint16_t flags);
uint16_t _VASLMGETSTRING(LibraryService* service, void* library, uint16_t id, char* buffer, uint16_t size,
                         uint16_t flags);
}

}  // namespace vss
