#pragma once

#include "samples/template_builder.h"

namespace test {

/// The small template "All", which has an object of every class that stands on a page.
vireo::samples::Template everyClass();

/// Gives a form of that template values, added rows, a comment page, annotations and a signature that is no good.
void fillWithEverything(vireo::Form& form);

}  // namespace test
