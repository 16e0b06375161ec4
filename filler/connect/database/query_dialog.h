#pragma once

#include <string_view>
#include <vector>

#include "filler/connect/database/query_pair.h"

namespace vireo {

/// Lets the user change the conditions. True for Query, false for Cancel.
bool DBQUERYDLGPROC(std::string_view tableName, std::vector<QUERYPAIR>& pairs);

}  // namespace vireo
