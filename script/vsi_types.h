#pragma once

// The handles, codes and records of vsi.h.

#include <stdint.h>

typedef struct TAG_VSSINSTANCE* VSSINSTANCE;
typedef struct TAG_VSSMODULE* VSSMODULE;
typedef struct TAG_VSSTHREAD* VSSTHREAD;
typedef struct TAG_VSSENUM* VSSENUM;
typedef const void* VSSFRAME;
typedef uint16_t VSSSYMBOL;
/// The host's own name for one of its objects; 0 for none.
typedef uint32_t VSSHANDLE;
/// A counted string. It points at its NUL-terminated text, which may hold further NULs and must not be changed.
typedef const char* VSSSTRING;

#define VSS_CURRENT_THREAD ((VSSTHREAD)0)
#define VSS_FIRST_THREAD ((VSSTHREAD)1)

enum {
    VSI_OK = 0,
    VSI_SUSPENDED = 2,
    VSI_BREAK = 3,
    VSI_STOPPED = 10,
    /// A run ended with an error that nothing handled.
    VSI_ABORTED = 11,
    VSI_NO_MEMORY = 12,
    VSI_NO_RESOURCE = 13,
    VSI_REFUSED = 14,
    VSI_DUPLICATE = 15,
    VSI_NOT_AVAILABLE = 16,
    VSI_BAD_ARGUMENT = 17,
    VSI_COMPILE_FAILED = 18,
    VSI_STREAM_ERROR = 19,
    VSI_TOO_DEEP = 20,
    VSI_END = 22,
    VSI_BAD_SYMBOL = 33,
    VSI_ARGUMENT_COUNT = 35,
    VSI_FILE_FORMAT = 36,
    VSI_FILE_REVISION = 37,
    VSI_CLIENT_IO = 38,
    VSI_CANNOT_OPEN = 39,
    VSI_ARGUMENT_TYPE = 40,
    VSI_MODULE_EXISTS = 41,
    VSI_NOT_FOUND = 45,
    VSI_NO_STATEMENT = 46
};

/// The type word of a cell: a data type in the low byte, and flags.
enum {
    VSS_EMPTY = 0,
    VSS_NULL = 1,
    VSS_INTEGER = 2,
    VSS_LONG = 3,
    VSS_SINGLE = 4,
    VSS_DOUBLE = 5,
    VSS_CURRENCY = 6,
    VSS_DATE = 7,
    VSS_STRING = 8,
    VSS_OBJECT = 32,
    VSS_DATA_TYPE_MASK = 0x00FF,
    VSS_HOST_HELD = 0x0100,
    VSS_REFERENCE = 0x4000,
    VSS_FROM_VARIANT = 0x8000
};

#pragma pack(push, 1)
/// A value cell, 12 bytes.
typedef struct TAG_VSSVALUE {
    union {
        /// Ten-thousandths.
        int64_t currency;
        int16_t integer;
        int32_t longInteger;
        float single;
        /// DOUBLE, and DATE as days since 30 December 1899.
        double real;
        VSSHANDLE object;
    } value;
    /// The class of an object. The host may leave it 0 for the class that was declared.
    uint16_t classId;
    uint16_t type;
} VSSVALUE;
#pragma pack(pop)

/// Declared types.
enum {
    VSS_TYPE_VARIANT = 0,
    VSS_TYPE_INTEGER = 1,
    VSS_TYPE_LONG = 2,
    VSS_TYPE_SINGLE = 3,
    VSS_TYPE_DOUBLE = 4,
    VSS_TYPE_CURRENCY = 5,
    VSS_TYPE_STRING = 6,
    VSS_TYPE_ANY = 8,
    VSS_TYPE_NONE = 10,
    /// An object of the host class whose id stands beside the type; 0 is the class that is being registered.
    VSS_TYPE_OBJECT = 0x8209,
    /// For constants: a NUL-terminated text.
    VSS_TYPE_TEXT = 0x0806,
    VSS_TYPE_BASE_MASK = 0x000F,
    VSS_TYPE_RECORD = 0x0100,
    VSS_TYPE_HOST_CLASS = 0x0200,
    VSS_TYPE_SCRIPT_CLASS = 0x0400,
    VSS_TYPE_BYVAL = 0x0800,
    VSS_TYPE_FIXED_LENGTH = 0x1000,
    VSS_TYPE_ARRAY = 0x2000,
    VSS_TYPE_LIST = 0x4000
};

typedef struct VSSTEXT {
    const char* text;
    uint16_t length;
} VSSTEXT;

// Compiling, saving and loading.

enum {
    VSS_COMPILE_INTO_CURRENT = 0x02,
    VSS_COMPILE_REPLACE = 0x04,
    /// Asks for VSS_REQUEST_REFERENCE.
    VSS_COMPILE_REFERENCES = 0x08,
    VSS_COMPILE_MODULE_CODE = 0x10,
    VSS_COMPILE_NO_PUBLIC = 0x20,
    VSS_LOAD_DUPLICATE = 0x02,
    VSS_LOAD_REPLACE = 0x04
};

/// A NUL-terminated source text in memory. A null position is the start.
typedef struct VSSSOURCE {
    const char* start;
    const char* position;
} VSSSOURCE;

/// Gives the next character of the source that VSICOMPILE was given, and 0 at its end.
typedef int (*VSSREADPROC)(const char* source);
#define VSS_READ_FILE ((VSSREADPROC)1)

/// Takes one compile error. The file is the included one that holds it, or null. Gives 0 to go on compiling.
typedef int (*VSSERRORPROC)(VSSINSTANCE session, VSSMODULE module, uint16_t position, uint16_t id, uint16_t line,
                            const char* message, const char* includedFile);

enum { VSS_RECORD_BUFFER_SIZE = 4096 };
/// Writes a record of that type from the buffer that it gave last (type 0 writes nothing), and gives the buffer for
/// the next. Null is a failure.
typedef void* (*VSSSAVEPROC)(void* context, uint16_t type, uint16_t length);
/// Gives the data of the next record. `first` is set for the first. Null is a failure.
typedef const void* (*VSSLOADPROC)(void* context, int first, uint16_t* type, uint16_t* length);

// Registration.

enum {
    VSS_PUBLIC = 0x01,
    VSS_CALL_HOST = 0,
    VSS_CALL_LEFT_TO_RIGHT = 1,
    VSS_CALL_RIGHT_TO_LEFT = 2,
    VSS_CALL_VARIADIC = 3,
    VSS_CALL_ARGUMENT_ARRAYS = 4,
    VSS_CALL_MASK = 0x0F,
    VSS_CONSTRUCTOR = 0x10,
    VSS_BY_ORDINAL = 0x20,
    VSS_CLASS_MARK = 0x01,
    VSS_CLASS_DEFAULT = 0x02
};

typedef struct VSSSIGNATURE {
    uint16_t type;
    uint16_t classId;
} VSSSIGNATURE;

typedef struct VSSPROPERTY {
    const char* name;
    uint16_t reserved;
    uint16_t type;
    uint16_t classId;
    uint16_t id;
} VSSPROPERTY;

typedef struct VSSMETHOD {
    const char* name;
    /// The result, the object itself, then the arguments.
    const VSSSIGNATURE* signature;
    /// The calling type and VSS_CONSTRUCTOR.
    uint16_t flags;
    /// The arguments and the object.
    uint16_t count;
    uint16_t id;
} VSSMETHOD;

typedef struct VSSEVENT {
    const char* name;
    uint16_t id;
    /// The arguments that follow the object.
    uint16_t count;
    const VSSSIGNATURE* signature;
} VSSEVENT;

/// A host object, as every request about one describes it.
typedef struct TAG_ADTINSTDESC {
    VSSHANDLE handle;
    VSSINSTANCE session;
    uint16_t classId;
    uintptr_t classValue;
    void* library;
} ADTINSTDESC;

// Descriptions.

enum {
    VSS_FIND_ALL_MODULES = 0x0002,
    VSS_FIND_PUBLIC_ONLY = 0x8000,
    VSS_USED_MODULES = 1,
    VSS_USING_MODULES = 2,
    VSS_MODULE_VARIABLES = 1,
    VSS_LOCAL_VARIABLES = 4,
    VSS_MEMBER_VARIABLES = 8
};

typedef struct VSSTHREADINFO {
    VSSINSTANCE session;
    /// Null when the context is idle.
    VSSFRAME frame;
    uint16_t runDepth;
    uint16_t callDepth;
    uint16_t error;
    uint16_t errorLine;
} VSSTHREADINFO;

typedef struct VSSMODULEINFO {
    VSSMODULE module;
    const char* name;
} VSSMODULEINFO;

/// The high byte of the kind word of a procedure or a type. The low byte holds the symbol's flags.
enum {
    VSS_PROC_SUB = 0x0000,
    VSS_PROC_RESULT = 0x0100,
    VSS_PROC_PROPERTY = 0x0200,
    VSS_PROC_METHOD = 0x0400,
    VSS_PROC_REGISTERED = 0x0800,
    VSS_KIND_TYPE = 0x0100,
    VSS_KIND_CLASS = 0x0200,
    VSS_KIND_HOST_CLASS = 0x0400,
    VSS_SYMBOL_PUBLIC = 0x0010
};

typedef struct VSSPROCINFO {
    const char* name;
    VSSMODULE module;
    VSSSYMBOL symbol;
    uint16_t kind;
    /// The result if there is one, then the parameters, then a zero entry. The second word is the id of a host
    /// class, the symbol of a TYPE or script class, or the length of a fixed string.
    VSSSIGNATURE types[33];
    uint16_t count;
} VSSPROCINFO;

typedef struct VSSTYPEINFO {
    const char* name;
    VSSMODULE module;
    VSSSYMBOL symbol;
    uint16_t kind;
    /// The size of a TYPE; the parent's symbol for a class.
    uint16_t parentOrSize;
} VSSTYPEINFO;

enum { VSS_STORAGE_MODULE = 1, VSS_STORAGE_LOCAL = 2, VSS_STORAGE_STATIC = 4, VSS_STORAGE_MEMBER = 8 };

/// A variable. Its addresses are valid until script code runs again.
typedef struct VSSVARINFO {
    const char* name;
    VSSMODULE module;
    /// Null without a frame or an instance.
    void* address;
    VSSFRAME frame;
    void* instance;
    uint16_t storage;
    VSSSIGNATURE type;
    /// The value of a number, a string or a VARIANT, with no reference added; else EMPTY.
    VSSVALUE value;
    /// The members of a TYPE record or of a live script object; else null.
    void* members;
    /// Of a host object.
    uintptr_t classValue;
    uint16_t classId;
    VSSHANDLE handle;
    /// The interpreter's own note of how the storage is laid out.
    const void* layout;
} VSSVARINFO;

typedef struct VSSARRAYINFO {
    uint16_t elementType;
    uint16_t dimensions;
    uint16_t elements;
    void* data;
} VSSARRAYINFO;

typedef struct VSSBOUNDS {
    int16_t lower;
    int16_t upper;
} VSSBOUNDS;

// Debugging.

enum {
    VSS_DEBUG_RUN = 0,
    VSS_DEBUG_STEP_INTO = 1,
    VSS_DEBUG_STEP_OVER = 2,
    VSS_DEBUG_STEP_OUT = 3,
    /// No polls, STOP statements, breakpoints or steps reach the host.
    VSS_DEBUG_OFF = 4,
    VSS_BREAK_AT_OR_AFTER = 1,
    VSS_NO_BREAKPOINT = 101
};

typedef struct VSSBREAKPOINT {
    VSSMODULE module;
    uint16_t line;
    uint16_t enabled;
    uint16_t id;
} VSSBREAKPOINT;

enum { VSS_FRAME_MODULE = 0, VSS_FRAME_SUB = 1, VSS_FRAME_FUNCTION = 2, VSS_FRAME_PROPERTY = 3 };

typedef struct TAG_VSSCALLFRAME {
    VSSMODULE module;
    VSSFRAME frame;
    /// 0 for module-level code.
    VSSSYMBOL procedure;
    uint16_t line;
    uint8_t kind;
    char name[41];
} VSSCALLFRAME;
