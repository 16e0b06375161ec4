#pragma once

#include "platform/system/path.h"

namespace vireo {

constexpr int mostRecentFiles = 5;

/// How many recent files the File menu shows.
int recentFilesShown();
/// False when the setting could not be written.
bool setRecentFilesShown(int count);

/// The recent file at a position, counted from 0; empty when there is none.
platform::Path GETNTHLASTFILE(int index);

}  // namespace vireo
