#pragma once

#include <memory>
#include <string>

#include "platform/system/process.h"
#include "tests/support/scratch_folder.h"

namespace test {

/// A session bus of the test's own, which this process and those that it starts use while the object lives. The bus
/// starts only what is registered in the test's home; those registrations go with it.
class PrivateBus {
public:
    PrivateBus();
    ~PrivateBus();

    /// Has the bus notice the activation files that were written since it started.
    void reload() const;

private:
    ScratchFolder folder;
    std::unique_ptr<platform::Process> daemon;
};

}  // namespace test
