// No form is embedded in another program's document yet.

#include "filler/document/form/form.h"
#include "filler/document/host/ole.h"

namespace vireo {

bool OMSVRREGISTERDOC(Form&, const platform::Path&) {
    return true;
}

bool OMSVRCLOSEDOC(Form&) {
    return true;
}

bool OMSVRUPDATE(Form&) {
    return false;
}

bool Form::OLEQUERYUPDATEDIRTYOBJECT() {
    return true;
}

}  // namespace vireo
