/*
 * Keeps one Desktop for the whole program, made at the first call, and copies the environment up
 * to its null end.
 */
#include "platform/system/desktop.h"

#include <unistd.h>

#include "platform/system/code_page.h"

namespace platform {

Desktop& desktop() {
    static Desktop instance;
    return instance;
}

std::vector<std::string> environmentEntries() {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) entries.push_back(packUtf8(*entry));
    return entries;
}

}  // namespace platform
