/*
 * Turns a request for a help topic into a call of the installed viewer, which gets the file, the
 * window and the topic; until both a file and a viewer are set, requests are dropped.
 */
#include "fcore/object/settings/help.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace vireo {
namespace {

/// Step-by-step instructions open in a window of their own, beside the work.
constexpr HelpId stepTopics[] = {200250, 200260, 200270, 200280, 200290, 200300, 200310,
                                 200320, 200330, 200340, 200350, 200400, 200500};

platform::Path _DLLMemoryHelpFileName;
HelpViewer helpViewer;

}  // namespace

void registerMemoryHelpFile(const platform::Path& file) {
    _DLLMemoryHelpFileName = file;
}

const platform::Path& memoryHelpFile() {
    return _DLLMemoryHelpFileName;
}

void showItemHelp(HelpId id, const platform::Path& helpFile) {
    if (helpFile.empty() || !helpViewer) return;
    // The binary search needs stepTopics in ascending order, so a new topic must go in its sorted
    // place.
    const bool steps = std::binary_search(std::begin(stepTopics), std::end(stepTopics), id);
    helpViewer(helpFile, steps ? "steps" : "", id ? id : generalHelp);
}

void setHelpViewer(HelpViewer viewer) {
    helpViewer = std::move(viewer);
}

}  // namespace vireo
