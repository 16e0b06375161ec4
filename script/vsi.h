#pragma once

// The interface of the VireoScript interpreter (libvrosiw20.so) for hosts. Plain C.
//
// A host starts the services (vas.h), opens a session, registers its names, and compiles or loads modules and runs
// them. While a run gives VSI_SUSPENDED, it lets its messages through and calls VSIRESUME. The interpreter is
// re-entrant: the client procedure may compile and run. No function lets an exception or a jump out.
//
// Texts are Windows-1252. A function whose result is an int gives one of the VSI_ result codes unless its comment
// says otherwise.

#include <stdint.h>

#include "script/vas.h"
#include "script/vsi_requests.h"
#include "script/vsi_types.h"

#ifdef __cplusplus
extern "C" {
#endif

// Sessions.

int VSIOPEN(const char* applicationName, const char* documentName, VSSCLIENTPROC clientProc, VSSINSTANCE* session);
/// Must not be called from the client procedure.
int VSICLOSE(VSSINSTANCE session);
/// Gives the version number.
int VSIVERSION(void);
/// Each setter of a value gives the previous one.
void* VSIREFCONGET(VSSINSTANCE session);
void* VSIREFCONSET(VSSINSTANCE session, void* value);
VSSCLIENTPROC VSICLIENTPROCGET(VSSINSTANCE session);
VSSCLIENTPROC VSICLIENTPROCSET(VSSINSTANCE session, VSSCLIENTPROC clientProc);
/// How many runs may be under way inside each other, at first 20. One more gives VSI_TOO_DEEP.
uint16_t VSINESTINGSET(VSSINSTANCE session, uint16_t runs);
/// The directories, separated by semicolons, in which included files and module files are looked for.
int VSISOURCEPATHSET(VSSINSTANCE session, const char* path);
VSSSTRING VSISOURCEPATHGET(VSSINSTANCE session);
/// Gives the token number of a word of the language, else 0.
int VSIISKEYWORD(VSSINSTANCE session, const char* word);

// Strings.

/// A string with one reference, or null. A length of -1 measures the text.
VSSSTRING VSISTRINGCREATE(VSSINSTANCE session, const char* text, int32_t length);
/// Gives the length of a string; 0 for plain text.
int VSISTRINGLENGTH(VSSINSTANCE session, VSSSTRING string);
/// Adds a reference. Plain text is copied into a new string.
VSSSTRING VSISTRINGREF(VSSINSTANCE session, const char* string);
void VSISTRINGDEREF(VSSINSTANCE session, VSSSTRING string);

// Values. A cell has no room for a pointer, so these stand between the two.

/// The string of a STRING cell, with no reference added; null for any other cell.
VSSSTRING VSIVALUESTRING(VSSINSTANCE session, const VSSVALUE* value);
/// Makes the cell a STRING that takes over the caller's reference. Plain text is copied; null is the empty string.
int VSIVALUESETSTRING(VSSINSTANCE session, VSSVALUE* value, const char* string);
/// The storage that a cell with VSS_REFERENCE designates: a cell for a VARIANT, else the bytes of the declared type.
void* VSIVALUEADDRESS(VSSINSTANCE session, const VSSVALUE* reference);

// Running. These use the current context.

/// Calls a procedure; symbol 0 initialises the module. The arguments stay the caller's.
int VSIRUN(VSSINSTANCE session, VSSMODULE module, VSSSYMBOL symbol, uint16_t count, const VSSVALUE* arguments);
int VSIRESUME(VSSINSTANCE session);
/// The result of the last FUNCTION that was run, valid until the next run.
const VSSVALUE* VSIRETURNVALUEGET(VSSINSTANCE session);
/// Runs the handlers of an object's event, newest first. VSI_NOT_AVAILABLE when it has none.
int VSIRAISEEVENT(VSSINSTANCE session, VSSHANDLE object, uint16_t event, uint16_t count, const VSSVALUE* arguments);
/// Notes a run-time error, which is raised in the script when the client procedure returns. The message may be null.
int VSIRAISEERROR(VSSINSTANCE session, VSSTHREAD context, uint16_t error, const char* message);
/// Gives 1 when an ON ERROR statement would take the error, else 0.
int VSIISERRORTRAPPED(VSSINSTANCE session, VSSTHREAD context, uint16_t error, int innermostOnly);
/// Notes "Overflow" as VSIRAISEERROR does, when script code runs. Gives 0.
int VSIFLOATSIGNALHANDLER(VSSINSTANCE session, int signal, int code);

// Execution contexts.

int VSITHREADCREATE(VSSINSTANCE session, VSSTHREAD* context);
/// A suspended run of the context is given up. VSI_REFUSED for the first context and for one that is running.
int VSITHREADDELETE(VSSINSTANCE session, VSSTHREAD context);
/// Makes a context the current one and gives the one before.
VSSTHREAD VSITHREADSET(VSSINSTANCE session, VSSTHREAD context);
void* VSITHREADREFCONGET(VSSINSTANCE session, VSSTHREAD context);
void* VSITHREADREFCONSET(VSSINSTANCE session, VSSTHREAD context, void* value);
int VSITHREADINFO(VSSINSTANCE session, VSSTHREAD context, VSSTHREADINFO* info);

// Compiling, saving and loading.

/// With VSS_READ_FILE the source is a file name. Otherwise it is the module's name, and the text comes from the read
/// procedure or, when that is null, from the descriptor. `uses` is null, or a null-terminated list of modules that
/// the source sees as if it USEd them. The flags are VSS_COMPILE_ flags.
int VSICOMPILE(VSSINSTANCE session, const char* source, VSSSOURCE* descriptor, const char* const* uses,
               VSSREADPROC read, VSSERRORPROC reportError, uint16_t flags, VSSMODULE* module);
/// Without a procedure, the context of both is a file name, which gets ".vso" if it has no extension.
int VSISAVE(VSSINSTANCE session, VSSMODULE module, VSSSAVEPROC write, void* context);
int VSILOAD(VSSINSTANCE session, VSSLOADPROC read, void* context, void* refCon, uint16_t flags, VSSMODULE* module);

// Modules. Names that these give stay valid until their module changes or is unloaded.

void* VSIMODULEREFCONGET(VSSINSTANCE session, VSSMODULE module);
void* VSIMODULEREFCONSET(VSSINSTANCE session, VSSMODULE module, void* value);
const char* VSIMODULENAMEPTR(VSSINSTANCE session, VSSMODULE module);
int VSIMODULESETNAME(VSSINSTANCE session, VSSMODULE module, const char* name);
VSSMODULE VSIMODULEFIND(VSSINSTANCE session, const char* name);
/// Gives 48, and leaves the module loaded, while calls run in it.
int VSIMODULEUNLOAD(VSSINSTANCE session, VSSMODULE module);
int VSIMODULEUNLOADBYNAME(VSSINSTANCE session, const char* name);
int VSIMODULEPROCFIND(VSSINSTANCE session, VSSMODULE module, const char* name, VSSSYMBOL* symbol);
int VSIMODULEPROCINFO(VSSINSTANCE session, VSSMODULE module, VSSSYMBOL symbol, VSSPROCINFO* info);
/// The flags are VSS_FIND_ flags. The module is where to look, and then where the type was found.
int VSIMODULETYPEFIND(VSSINSTANCE session, VSSMODULE* module, uint16_t flags, const char* name, VSSSYMBOL* symbol);
int VSIMODULETYPEINFOGET(VSSINSTANCE session, VSSMODULE module, VSSSYMBOL symbol, VSSTYPEINFO* info);

// Enumerations. Each lists what there was when it began; NEXT gives VSI_END after the last.

int VSIMODULEENUMBEGIN(VSSINSTANCE session, VSSENUM* enumeration);
int VSIMODULEENUMNEXT(VSSENUM enumeration, VSSMODULEINFO* info);
int VSIMODULEENUMEND(VSSENUM enumeration);
/// The kind is VSS_USED_MODULES or VSS_USING_MODULES.
int VSIMODULEUSEENUMBEGIN(VSSINSTANCE session, VSSMODULE module, VSSENUM* enumeration, int kind);
int VSIMODULEUSEENUMNEXT(VSSENUM enumeration, VSSMODULEINFO* info);
int VSIMODULEUSEENUMEND(VSSENUM enumeration);
/// The procedures of a class, or with class 0 those of the module.
int VSIMODULEPROCENUMBEGIN(VSSINSTANCE session, VSSMODULE module, VSSSYMBOL classSymbol, VSSENUM* enumeration);
int VSIMODULEPROCENUMNEXT(VSSINSTANCE session, VSSENUM enumeration, VSSPROCINFO* info);
int VSIMODULEPROCENUMEND(VSSINSTANCE session, VSSENUM enumeration);
int VSIMODULETYPEENUMBEGIN(VSSINSTANCE session, VSSMODULE module, VSSENUM* enumeration);
int VSIMODULETYPEENUMNEXT(VSSINSTANCE session, VSSENUM enumeration, VSSTYPEINFO* info);
int VSIMODULETYPEENUMEND(VSSINSTANCE session, VSSENUM enumeration);
/// The kind is one of VSS_MODULE_VARIABLES, VSS_LOCAL_VARIABLES (of the procedure `symbol`, with values when there is
/// a frame) and VSS_MEMBER_VARIABLES (of the TYPE or class `symbol`, with values when there is an instance; or the
/// statics of a procedure). The instance is the `members` of a variable's description.
int VSIMODULEVARENUMBEGIN(VSSINSTANCE session, VSSMODULE module, VSSSYMBOL symbol, VSSFRAME frame, void* instance,
                          int kind, VSSENUM* enumeration);
int VSIMODULEVARENUMNEXT(VSSINSTANCE session, VSSENUM enumeration, VSSVARINFO* info);
int VSIMODULEVARENUMEND(VSSINSTANCE session, VSSENUM enumeration);

// Arrays of described variables.

int VSIARRAYINFO(const VSSVARINFO* variable, VSSARRAYINFO* info);
int VSIARRAYBOUNDS(const VSSVARINFO* variable, VSSBOUNDS* bounds, uint16_t count);
int VSIARRAYELEMENTGET(const VSSVARINFO* variable, const int16_t* subscripts, uint16_t count, void** element);

// Registration. Every script of the session sees these names.

/// The value is a number of the type, a VSSTEXT for VSS_TYPE_STRING, or the text itself for VSS_TYPE_TEXT.
int VSICONSTREGISTER(VSSINSTANCE session, const char* name, uint16_t type, uint16_t flags, const void* value);
int VSIVARREGISTER(VSSINSTANCE session, const char* name, uint16_t type, uint16_t flags);
/// The flags hold the calling type. The entry of a VSS_CALL_HOST procedure is the id that VSS_REQUEST_CALL gives
/// back; that of a library's is the address of its exported name, 0 for its own name, or with VSS_BY_ORDINAL a
/// number. The signature is the result, then `count` arguments.
int VSIPROCREGISTER(VSSINSTANCE session, const char* name, const char* library, uintptr_t entry, uint16_t flags,
                    uint16_t count, const VSSSIGNATURE* signature);
/// Requests about the objects of the class go to the control procedure that the library exports. Without one that
/// can be found, they go to the client procedure.
int VSICLASSREGISTER(VSSINSTANCE session, const char* name, uint16_t classId, uint16_t parentId, uintptr_t classValue,
                     uint16_t flags, uint16_t propertyCount, const VSSPROPERTY* properties, uint16_t methodCount,
                     const VSSMETHOD* methods, uint16_t eventCount, const VSSEVENT* events, const char* library,
                     const char* controlProcedure);
/// Gives the id of the class of `[name]` and `.member`, or 0.
int VSIDEFAULTCLASSGET(VSSINSTANCE session);
int VSIDEFAULTCLASSSET(VSSINSTANCE session, uint16_t classId);

// Host objects that scripts hold.

int VSIADTGETPROPERTY(VSSINSTANCE session, const ADTINSTDESC* object, uint16_t property, VSSVALUE* value);
int VSIADTSETPROPERTY(VSSINSTANCE session, const ADTINSTDESC* object, uint16_t property, const VSSVALUE* value);
/// From now on, scripts that use the object get "Object variable not set".
int VSIADTDESTROYED(VSSINSTANCE session, const VSSHANDLE* object);

// Debugging.

/// Sets the VSS_DEBUG_ mode of the following runs and resumes, and gives the mode before.
int VSIDEBUGMODESET(VSSINSTANCE session, int mode);
/// Gives the executor's own number for the mode of the current context.
int VSIDEBUGMODEGET(VSSINSTANCE session);
int VSIBREAKPOINTSET(VSSINSTANCE session, uint16_t id, VSSMODULE module, uint16_t line, uint16_t flags);
int VSIBREAKPOINTCLEAR(VSSINSTANCE session, uint16_t id);
int VSIBREAKPOINTINFO(VSSINSTANCE session, uint16_t id, VSSBREAKPOINT* info);
int VSIBREAKPOINTENABLE(VSSINSTANCE session, uint16_t id, int enable);
/// Gives the id, or VSS_NO_BREAKPOINT.
int VSIBREAKPOINTFIND(VSSINSTANCE session, VSSMODULE module, uint16_t line);
/// Innermost first. NEXT gives VSI_NOT_AVAILABLE after the outermost.
int VSICALLFRAMEENUMBEGIN(VSSINSTANCE session, VSSTHREAD context, VSSENUM* enumeration);
int VSICALLFRAMEENUMNEXT(VSSINSTANCE session, VSSENUM enumeration, VSSCALLFRAME* frame);
int VSICALLFRAMEENUMEND(VSSINSTANCE session, VSSENUM enumeration);
/// The flags are the kinds of VSIMODULEVARENUMBEGIN; frame 0 is the innermost of the current context.
int VSIDEBUGVARINFO(VSSINSTANCE session, VSSMODULE module, const char* name, uint16_t flags, uint16_t frameIndex,
                    VSSVARINFO* info);
/// A new string with the text of a value, or null. With a VSS_TYPE_ other than VARIANT the cell is read as that type.
VSSSTRING VSIDEBUGVALUEFORMAT(VSSINSTANCE session, const VSSVALUE* value, uint16_t type);

// The keys of SENDKEYS.

/// Takes the next event off the queue, or gives VSI_END. A script that waits for its keys goes on with the call that
/// follows their last event.
int VSIKEYSNEXTEVENT(VSSINSTANCE session, VSSKEYEVENT* event);
/// Drops the keys that are still queued.
void VSIKEYSCANCEL(VSSINSTANCE session);

// Dates and the locale.

int VSISTRINGTODATE(VSSINSTANCE session, const char* text, double* date, int32_t length, int allowSecondReading);
/// A null format gives the general date.
int VSIDATETOSTRING(VSSINSTANCE session, double date, const char* format, uint16_t size, char* buffer);
int VSIDATESPLIT(double date, int16_t* year, int16_t* month, int16_t* day, int16_t* weekday);
int VSITIMESPLIT(double date, int16_t* hour, int16_t* minute, int16_t* second);
int VSIDATESERIAL(int16_t year, int16_t month, int16_t day, double* date);
int VSITIMESERIAL(int16_t hour, int16_t minute, int16_t second, double* date);
/// The value of a setting is a number or the address of a text.
int VSISETPROFILE(VSSINSTANCE session, uint16_t setting, intptr_t value);
int VSIGETPROFILE(VSSINSTANCE session, uint16_t setting, intptr_t* value);

#ifdef __cplusplus
}
#endif
