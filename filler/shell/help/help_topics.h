#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vireo {

/// Topics of the help file that no menu command leads to.
namespace topic {
constexpr uint32_t contents = 100;
constexpr uint32_t tileBar = 232;
constexpr uint32_t usingHelp = 4020;
constexpr uint32_t howDoI = 4030;
constexpr uint32_t docInfo = 1070;
constexpr uint32_t routeStopProperties = 200170;
constexpr uint32_t roleProperties = 200200;
constexpr uint32_t printing = 200300;
constexpr uint32_t printOptions = 200310;
constexpr uint32_t preferences = 200320;
}  // namespace topic

/// The views of a form for which some commands have topics of their own.
enum class HelpView { form, routing, menuEditor, other };

/// The topic that explains a menu command, if it has one.
std::optional<uint32_t> topicOfCommand(int command, HelpView view);

/// The one line that says what a command does; empty for a command without one.
std::string_view helpLineOfCommand(int command);

}  // namespace vireo
