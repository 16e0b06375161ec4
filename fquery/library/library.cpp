/*
 * Holds the accessors, state flags and scratch stream that the whole library shares. The setters
 * copy the program's function pointers in, and readers get references to that one copy, so a later
 * setter call shows through references already taken.
 */
#include "fquery/library/library.h"

#include "fcore/object/strings/stream.h"

namespace vireo {
namespace {

FieldAccessors fields;
WindowAccessors windows;
DatabaseLibraryState state;
Owned<Stream> _DBSTREAM;

}  // namespace

void SETDATABASEFIELDACCESSORS(const FieldAccessors& accessors) {
    fields = accessors;
}

void SETDATABASEFIELDACCESSORS2(const WindowAccessors& accessors) {
    windows = accessors;
}

const FieldAccessors& fieldAccessors() {
    return fields;
}

const WindowAccessors& windowAccessors() {
    return windows;
}

DatabaseLibraryState& databaseLibraryState() {
    return state;
}

void SETDBDLLSAVEDVERSION(uint8_t minor) {
    state._DBSAVEDVERSION = minor;
}

void CLOSINGAPPLICATION(bool closing) {
    state._CLOSINGAPPLICATION = closing;
}

void CLOSEAPPLICATIONP(bool asking) {
    state._CLOSEAPPLICATIONP = asking;
}

Stream& GETDATABASESTREAM() {
    if (!_DBSTREAM) _DBSTREAM = makeOwned<Stream>();
    // Every caller gets the same object, so a text must be taken out before anyone asks for the
    // stream again.
    _DBSTREAM->reset();
    return *_DBSTREAM;
}

void DESTROYDBDATA() {
    _DBSTREAM.reset();
}

}  // namespace vireo
