#pragma once

// The forms of an imaginary company, which the build writes into the program directory.

#include "samples/template_builder.h"

namespace vireo::samples {

Template expenseReport();
Template purchaseOrder();
Template leaveRequest();

}  // namespace vireo::samples
