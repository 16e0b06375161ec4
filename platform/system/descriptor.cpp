/*
 * Closes the descriptor, unless it was released or moved from.
 */
#include "platform/system/descriptor.h"

#include <unistd.h>

namespace platform {

Descriptor::~Descriptor() {
    if (number >= 0) close(number);
}

}  // namespace platform
