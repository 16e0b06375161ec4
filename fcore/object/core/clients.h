#pragma once

namespace vireo {

/// Counts a client of the library in.
void registerMemoryDLL();
/// Counts a client out. After the last one the library lets go of its caches and its unused pool blocks.
void unregisterMemoryDLL();

/// Names a function that empties one of the library's caches when the last client leaves.
/// Naming the same one again changes nothing.
void releaseWithLastClient(void (*release)());

}  // namespace vireo
