#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vireo {

/// A letter, followed by letters, digits and '_'.
bool PROPERFIELDNAMEP(std::string_view name);
/// The nearest proper name; empty for an empty text.
std::string COERCETOPROPERFIELDNAME(std::string_view name);
/// The field id in a generated name such as "Field12".
std::optional<uint16_t> DECODEFIELDNAME(std::string_view name);

}  // namespace vireo
