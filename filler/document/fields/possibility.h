#pragma once

#include <string>
#include <vector>

#include "fcore/object/values/value.h"

namespace vireo {

/// One entry of a list or a combo box. Choosing one without a value clears the field.
struct Possibility {
    std::string label;
    Ref<Value> value;
};

using Possibilities = std::vector<Possibility>;

}  // namespace vireo
