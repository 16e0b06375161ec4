#include "fcore/object/core/clients.h"

#include <algorithm>
#include <vector>

#include "fcore/object/core/pools.h"

namespace vireo {
namespace {

int _NumberExeUsingDLL = 0;

std::vector<void (*)()>& releases() {
    static std::vector<void (*)()> functions;
    return functions;
}

}  // namespace

void registerMemoryDLL() {
    ++_NumberExeUsingDLL;
}

void unregisterMemoryDLL() {
    if (_NumberExeUsingDLL == 0 || --_NumberExeUsingDLL > 0) return;
    for (void (*release)() : std::vector(releases())) release();
    freeUnusedBlocksFromSystem();
}

void releaseWithLastClient(void (*release)()) {
    if (std::find(releases().begin(), releases().end(), release) == releases().end()) releases().push_back(release);
}

}  // namespace vireo
