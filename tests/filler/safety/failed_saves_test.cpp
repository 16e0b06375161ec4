// Saves that the system refuses, as the user meets them. The refusals are the kernel's own, also for the superuser.

#include <csignal>
#include <filesystem>

#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "filler/document/form/form.h"
#include "tests/support/filler.h"

namespace vireo {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

/// While it lives, writing stops in the middle of any file that outgrows a few bytes.
class FullDisk {
public:
    FullDisk() {
        constexpr rlim_t room = 100;
        getrlimit(RLIMIT_FSIZE, &before);
        // Only the soft limit is lowered. With the hard limit untouched, the destructor may raise
        // it again without privileges.
        const rlimit full{room, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        // The limit goes before the handler comes back; the other way round, a write in between
        // could end the process.
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }

private:
    // As a member initializer this runs before the constructor's body, so the signal is ignored by
    // the time the limit holds. A write beyond the limit then fails with an error instead of
    // killing the test.
    sighandler_t handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit before{};
};

/// While it lives, nothing can be made in the folder: this thread gives up any right to override permissions.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(fs::path name) : folder(std::move(name)) {
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
        syscall(SYS_capget, &header, rights.data());
        Rights fewer = rights;
        // Only the effective right is dropped. It stays permitted, which lets the destructor take
        // it back.
        fewer[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &header, fewer.data());
    }
    ~ReadOnlyFolder() {
        syscall(SYS_capset, &header, rights.data());
        fs::permissions(folder, fs::perms::owner_all);
    }

private:
    using Rights = std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3>;

    fs::path folder;
    // Process id 0 means the calling thread.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    Rights rights{};
};

class FailedSave : public test::FillerTest {
protected:
    // Leaves "old" in the file and "new" unsaved in the open form, so a test can tell which of
    // them survived.
    FailedSave() {
        app.newForm(samples::Template("Memo").field("Text").field("More"));
        app.enter("Text", "old");
        app.saveAndReopen();
        oldBytes = app.folder.read("Saved.VFM");
        app.enter("Text", "new");
    }

    // Call this after the obstacle is gone, since it ends with a save that must succeed.
    void expectNothingLost() {
        ASSERT_TRUE(app.hasForm());
        EXPECT_TRUE(app.form().modified);
        EXPECT_EQ(app.folder.read("Saved.VFM"), oldBytes);
        // Any half-written file left beside the old one would show up here.
        EXPECT_THAT(app.folder.names(), ElementsAre("Memo.VTM", "Saved.VFM"));
        app.saveAndReopen();
        EXPECT_EQ(app.value("Text"), "new");
    }

    std::string oldBytes;
};

TEST_F(FailedSave, FullDiskIsReportedAndKeepsTheFormOpen) {
    {
        const FullDisk full;
        app.command(command::save);
        // The answer is given before the command, because closing a modified form asks at once.
        app.answer("Yes");
        app.command(command::closeForm);
    }
    constexpr const char* message = "Unsuccessful File Write (Probably ran out of disk space)";
    // The save fails, closing asks whether to save, and the "Yes" leads to a second failure.
    EXPECT_THAT(app.takeMessages(), ElementsAre(message, testing::HasSubstr("before closing"), message));
    expectNothingLost();
}

TEST_F(FailedSave, ReadOnlyFolderIsReportedAndAnotherNameOffered) {
    {
        const ReadOnlyFolder readOnly(app.folder.path());
        // Registered before the command, which opens the dialog when the folder refuses the file.
        app.onDialog("Save As", [&](platform::Dialog&) { app.press("Esc"); });
        app.command(command::save);
    }
    EXPECT_THAT(app.takeMessages(), ElementsAre("Unable to open specified File Name for write"));
    expectNothingLost();
}

}  // namespace
}  // namespace vireo
