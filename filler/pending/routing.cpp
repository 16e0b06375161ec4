// Forms have no routes and no history yet.

#include "filler/document/host/routing.h"

#include "filler/document/form/form.h"

namespace vireo {

void registerRoutingConstructors() {}
void Form::ADDTRACKINGEVENT(TRACKINGACTION) {}

}  // namespace vireo
