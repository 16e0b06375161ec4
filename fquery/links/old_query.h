#pragma once

// The earliest form files hold their links as the drawing of a query designer. It is read only to get past it.

#include "fcore/object/core/object.h"

namespace vireo {

Owned<Object> OLDNEWDBQUERY();
Owned<Object> OLDNEWQUERYBINARYEXP();
Owned<Object> OLDNEWQUERYUNARYEXP();

}  // namespace vireo
