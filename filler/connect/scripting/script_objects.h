#pragma once

// The handles by which scripts hold the filler's objects. No handle is given out twice, so a stale one finds nothing.

#include <memory>

#include "fcore/object/core/object.h"
#include "script/vsi_types.h"

namespace vireo {

/// The handle of an object that stays its owner's. It is the same until `withdrawFromScripts`.
VSSHANDLE lendToScripts(Object& object);
/// The handle of an object that lives until `releaseScriptObject`.
VSSHANDLE giveToScripts(Owned<Object> object);

/// Null for a stale handle. An object that was given lasts as long as the result, even if it is released meanwhile.
std::shared_ptr<Object> scriptObject(VSSHANDLE handle);

/// Scripts hold an object no longer. One that was given to them is destroyed.
void releaseScriptObject(VSSHANDLE handle);
/// The same for all, when the session has been closed.
void forgetScriptObjects();

}  // namespace vireo
