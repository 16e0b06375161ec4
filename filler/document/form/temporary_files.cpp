#include "filler/document/form/temporary_files.h"

#include "fcore/object/strings/text.h"
#include "platform/system/files.h"
#include "platform/system/folders.h"

namespace vireo {

platform::Path GETATEMPORARYFILENAME(std::string_view extension) {
    constexpr int highestNumber = 16382;
    static int lastNumber = 0;

    const platform::Path folder = platform::temporaryFolder();
    if (folder.empty()) return {};
    // The numbers go round, so that a filler which runs for months does not run out of them.
    for (int tries = 0; tries < highestNumber; ++tries) {
        lastNumber = lastNumber % highestNumber + 1;
        platform::Path name = folder / fillIn("tmp%d.%s", lastNumber, extension);
        if (!platform::exists(name)) return name;
    }
    return {};
}

void DELETETEMPORARYFILENAME(const platform::Path& name) {
    if (!name.empty()) platform::removeFile(name);
}

}  // namespace vireo
