#pragma once

#include <string_view>

#include "fquery/browse/browse_info.h"

namespace vireo {

/// Lets the user choose each item's value, and whether to save it. False, with nothing changed, when cancelled.
bool BROWSEDBDLGPROC(std::string_view dataSource, BrowseItems& items);

}  // namespace vireo
