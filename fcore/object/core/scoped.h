#pragma once

#include "platform/system/scoped.h"

namespace vireo {

using platform::Scoped;

}  // namespace vireo
