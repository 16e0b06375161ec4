#pragma once

// Makes the tables of classes/ known to the interpreter, and leads its requests to their bodies.

#include <cstdint>
#include <string>

#include "script/vsi_requests.h"

namespace vireo {

void REGISTERSCRIPTCLASSES();
void REGISTERSCRIPTFUNCTIONS();

/// Empty for a class that is not the filler's.
std::string scriptClassName(uint16_t classId);

// These do nothing for a class, a member or a function that is not the filler's.

/// Leaves the handle of the new object in the description, or 0.
void CREATESCRIPTOBJECT(ADTINSTDESC& description, const VSSCREATE& creation);
void GETOBJECTPROP(const ADTINSTDESC& description, const VSSPROPERTYACCESS& access);
void SETOBJECTPROP(const ADTINSTDESC& description, const VSSPROPERTYACCESS& access);
void WAMETHOD(const ADTINSTDESC& description, const VSSMETHODCALL& call);
void callScriptFunction(uintptr_t id, const VSSCALL& call);

}  // namespace vireo
