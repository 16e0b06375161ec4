#pragma once

#include <string>

namespace vireo::install {

/// Thrown by the step that cannot go on. The preloader shows the message, if there is one, and cleans up.
struct Failure {
    std::string message;
};

namespace message {
constexpr const char* caption = "Vireo Install";
constexpr const char* failed = "Install Initialization Failure";
constexpr const char* alreadyRunning = "Only one copy of Vireo Install can be run at a time";
constexpr const char* noListFile = "Cannot access required Install initialization file: %s";
constexpr const char* noMemory = "Insufficient memory";
constexpr const char* noDiskSpace = "Insufficient disk space";
constexpr const char* corruptedList = "Initialization list file has been corrupted";
constexpr const char* systemTooOld = "Vireo Install requires Microsoft Windows(TM) 3.10 or above!";
}  // namespace message

}  // namespace vireo::install
