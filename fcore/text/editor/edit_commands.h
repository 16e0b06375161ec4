#pragma once

/// The commands of the application's Edit menu that the library knows.
namespace vireo::editCommand {

constexpr int cut = 1100;
constexpr int paste = 1101;
constexpr int copy = 1102;
constexpr int undo = 1103;
constexpr int clear = 1104;

}  // namespace vireo::editCommand
