#pragma once

// What the database library and the program that uses it tell each other.

#include <cstdint>
#include <memory>
#include <string_view>

#include "fcore/object/values/value.h"
#include "platform/system/path.h"

namespace platform {
struct Menu;
class Window;
}  // namespace platform

namespace vireo {

class DBATTRIBUTE;
class DisplayState;
class Stream;

/// The program's hold on the form field that a column is linked to. The library does not look into it.
class FieldLink {
public:
    virtual ~FieldLink() = default;
};

/// How the library reaches form fields. They must be set before links are read, written, copied or used.
struct FieldAccessors {
    /// The field with this id in the form being read; null when there is none.
    std::unique_ptr<FieldLink> (*_GETMATCHINGFIELD)(uint32_t fieldId) = nullptr;
    uint32_t (*_GETFIELDID)(const FieldLink& field) = nullptr;
    /// The value of the field that the column fills in a row of the form; null for none.
    Ref<Value> (*_GETFIELDLINKVALUE)(const DBATTRIBUTE& attribute, int row) = nullptr;
    /// A linked column has been read, and has its table.
    void (*_ADDATTRIBUTETOFIELDPROC)(DBATTRIBUTE& attribute) = nullptr;
    /// Links the copy of a column, given the field of its original.
    void (*_COPYFIELDLINKFIELDPROC)(DBATTRIBUTE& copy, const FieldLink& field) = nullptr;
};

/// How the library reaches the user. Any of these may be missing.
struct WindowAccessors {
    void (*_BEGINWAITPROC)(std::string_view status) = nullptr;
    void (*_ENDWAITPROC)() = nullptr;
    platform::Path helpFile;
    platform::Window* _DBMAINWND = nullptr;

    // For a window of the library's own that takes the place of the active form's.
    DisplayState* (*_GETSTATE)() = nullptr;
    void (*_SETSTATE)(DisplayState* state) = nullptr;
    /// Leaves the program without an active form, and with the menu bar of the empty frame.
    void (*_DLLDESELECTSTATE)() = nullptr;
    void (*_SETCURRENTMENU)(std::shared_ptr<platform::Menu> bar) = nullptr;
};

void SETDATABASEFIELDACCESSORS(const FieldAccessors& accessors);
void SETDATABASEFIELDACCESSORS2(const WindowAccessors& accessors);
const FieldAccessors& fieldAccessors();
const WindowAccessors& windowAccessors();

/// What the program and the library are in the middle of. Nothing in the library depends on it.
struct DatabaseLibraryState {
    uint8_t _DBSAVEDVERSION = 0;
    bool _CLOSINGAPPLICATION = false;
    bool _CLOSEAPPLICATIONP = false;
    bool _PROCESSINGDBQUERY = false;
};
DatabaseLibraryState& databaseLibraryState();

/// Tells the library the minor version of the file being read.
void SETDBDLLSAVEDVERSION(uint8_t minor);
void CLOSINGAPPLICATION(bool closing);
void CLOSEAPPLICATIONP(bool asking);

/// A shared stream, emptied by each call.
Stream& GETDATABASESTREAM();
void DESTROYDBDATA();

}  // namespace vireo
