#pragma once

// What the interpreter asks of its host.
//
// Strings and cells in a request stay the interpreter's. A string that the host puts into a result passes to the
// interpreter with its reference.

#include <stdint.h>

#include "script/vsi_types.h"

/// The client procedure, and the control procedure of a class. A number in the place of a pointer is cast from
/// uintptr_t. It answers 0 to a request that it does not know, and must not throw.
typedef int (*VSSCLIENTPROC)(VSSINSTANCE session, int request, void* first, void* second);

/// Each comment names the first and the second argument.
enum {
    VSS_REQUEST_PRINT_LINE = 1,  ///< The text; its length.
    VSS_REQUEST_PRINT = 2,       ///< As above, but the line stays open.
    VSS_REQUEST_ERROR = 3,       ///< The text; the error number. VSS_REPLY_KEEP_FILES leaves files open.
    VSS_REQUEST_ALERT = 4,       ///< The text.
    VSS_REQUEST_BEEP = 5,
    VSS_REQUEST_INPUT_BOX = 6,      ///< Null; VSSINPUTBOX.
    VSS_REQUEST_MESSAGE_BOX = 7,    ///< Null; VSSMESSAGEBOX.
    VSS_REQUEST_COMPILE_START = 8,  ///< The new module.
    VSS_REQUEST_MODULE_GONE = 9,    ///< The reference value of a module that is unloaded or did not compile.
    VSS_REQUEST_RUN = 10,           ///< Null; VSSRUN. Any answer but 0 is a failure.
    VSS_REQUEST_COMMAND_LINE = 11,  ///< Null; a VSSSTRING to fill.
    VSS_REQUEST_SEND_KEYS = 12,     ///< Null; VSSSENDKEYS. Any answer but 0 means that nothing is to be queued.
    VSS_REQUEST_CONSTANT = 20,      ///< The name; VSSHOSTCONSTANT.
    VSS_REQUEST_VALUE_TEXT = 21,    ///< Null; a cell with VSS_HOST_HELD, to be made a STRING.

    // Null; the VSSTHREAD. The answer is one of the VSS_REPLY_ values.
    VSS_REQUEST_POLL = 22,
    VSS_REQUEST_STOP = 23,
    VSS_REQUEST_BREAKPOINT = 24,
    VSS_REQUEST_STEP = 25,
    VSS_REQUEST_YIELD = 26,

    VSS_REQUEST_CALL = 30,        ///< The id of a registered procedure; VSSCALL. Any answer but 0 is a failure.
    VSS_REQUEST_REFERENCE = 31,   ///< Null; VSSREFERENCE.
    VSS_REQUEST_USE = 32,         ///< The module's name; VSSUSE.
    VSS_REQUEST_ERROR_TEXT = 33,  ///< The error number; a VSSSTRING to fill.

    // The first argument of the rest is the ADTINSTDESC.
    VSS_REQUEST_CREATE = 41,        ///< VSSCREATE. The host stores the new handle in the description.
    VSS_REQUEST_DELETE = 42,        ///< A script DELETEs the object.
    VSS_REQUEST_BIND = 43,          ///< The cell with the name. The host stores the handle in the description.
    VSS_REQUEST_ATTACHED = 45,      ///< Scripts now hold the object.
    VSS_REQUEST_RELEASED = 46,      ///< Scripts hold it no longer.
    VSS_REQUEST_GET_PROPERTY = 47,  ///< VSSPROPERTYACCESS.
    VSS_REQUEST_SET_PROPERTY = 48,  ///< VSSPROPERTYACCESS.
    VSS_REQUEST_METHOD = 49,        ///< VSSMETHODCALL.
    VSS_REQUEST_EVENT_ON = 52,      ///< The id of an event that has got its first handler.
    VSS_REQUEST_EVENT_OFF = 53      ///< The id of an event that has lost its last.
};

enum {
    VSS_REPLY_GO_ON = 0,
    VSS_REPLY_SUSPEND = 2,
    VSS_REPLY_BREAK = 3,
    VSS_REPLY_STOP = 11,
    VSS_REPLY_KEEP_FILES = 47
};

/// A text that was left out is null, a position -1.
typedef struct VSSINPUTBOX {
    VSSSTRING prompt;
    VSSSTRING title;
    VSSSTRING defaultText;
    int16_t x;
    int16_t y;
    VSSSTRING result;
} VSSINPUTBOX;

typedef struct VSSMESSAGEBOX {
    VSSSTRING text;
    VSSSTRING title;
    int16_t buttons;
    int16_t result;
} VSSMESSAGEBOX;

typedef struct VSSRUN {
    VSSSTRING first;
    VSSSTRING second;
} VSSRUN;

typedef struct VSSKEYEVENT {
    /// A virtual-key code of the US keyboard: 16, 17 and 18 are Shift, Ctrl and Alt; 231 is a character without a key.
    uint8_t key;
    /// The character that the script wrote, or 0 for a named key.
    char character;
    uint8_t down;
    /// Alt is down and Ctrl is not.
    uint8_t systemKey;
} VSSKEYEVENT;

typedef struct VSSSENDKEYS {
    VSSSTRING keys;
    int16_t wait;
    /// A host that can play keys sets this. It is called when the queue stops being empty; the host then fetches
    /// events with VSIKEYSNEXTEVENT, whenever it likes, until there are no more.
    void (*startPlayback)(VSSINSTANCE session);
    /// 1 as asked. A host that will play no key before the running scripts have ended sets it to 0: the script then
    /// goes on at once, whether it asked to wait or the queue is full.
    int16_t mayWait;
} VSSSENDKEYS;

/// The host sets `known` and the value of a `$name` that it knows.
typedef struct VSSHOSTCONSTANT {
    int16_t known;
    VSSVALUE value;
} VSSHOSTCONSTANT;

enum {
    VSS_REFERENCE_EVENT = 1,
    VSS_REFERENCE_MEMBER = 2,
    /// The variable, or a member of it, is assigned to.
    VSS_REFERENCE_TARGET = 0x1000
};

/// A procedure that is being compiled refers to a variable of a host class.
typedef struct VSSREFERENCE {
    uint16_t flags;
    const char* procedure;
    const char* variable;
    uint16_t classId;
    uint16_t memberId;
} VSSREFERENCE;

typedef struct VSSUSE {
    VSSMODULE module;
    /// The host may clear this to allow PUBLIC names that the using module already sees.
    int16_t checkNames;
} VSSUSE;

// In the cells of a call the result comes first, if there is one, and is counted. An object is its handle, with the
// type VSS_OBJECT. An argument that is not declared BYVAL may be a reference.
// The result cell of a call or of a property starts as the zero of the declared type. The host may give it any type.

typedef struct VSSCALL {
    uint16_t count;
    VSSVALUE* cells;
} VSSCALL;

typedef struct VSSMETHODCALL {
    VSSVALUE* cells;
    uint16_t count;
    uint16_t id;
} VSSMETHODCALL;

/// The cells are the constructor's arguments, with no result before them.
typedef struct VSSCREATE {
    uint16_t count;
    VSSVALUE* cells;
    uintptr_t classValue;
} VSSCREATE;

typedef struct VSSPROPERTYACCESS {
    VSSVALUE* value;
    uint16_t id;
} VSSPROPERTYACCESS;
