/*
 * Kills a filler that saves without pause and checks that the file on disk is still one complete
 * save. The form's script raises Head, copies it to Tail and saves, while the test keeps reopening
 * the file and compares the two. After several saves have been seen, the process is killed at a
 * random moment and the file is read once more.
 */
#include <chrono>
#include <random>
#include <thread>

#include "fcore/object/settings/private_ini.h"
#include "platform/system/process.h"
#include "tests/filler/document/form/form_folder.h"

namespace vireo {
namespace {

using namespace std::chrono_literals;

// Head and Tail differ only between saves, so a file in which they differ mixes two saves.
constexpr const char* saveForEver = R"script(Dim This As Form
Set This = FindFormWithTemplate("Counter")
Do
    Head.Value = Head.Value + 1
    Tail.Value = Head.Value
    This.Save
Loop)script";

class KilledSave : public test::FormFolder {
protected:
    /// Looks at the file as often as it can, since whatever a reader can see, a kill could leave.
    void watchSaves(platform::Process& filler, int count) {
        const auto deadline = std::chrono::steady_clock::now() + 2min;
        for (std::string last = savedNumber(); count > 0 && !HasFailure();) {
            ASSERT_FALSE(filler.poll()) << "The filler has ended";
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "The filler does not save";
            const std::string number = savedNumber();
            // Counts changes seen, not saves: several saves between two looks count as one.
            if (std::exchange(last, number) != number) --count;
            std::this_thread::sleep_for(1ms);
        }
    }

    /// Checks that the file is whole, and all of one save.
    std::string savedNumber() const {
        const Owned<Form> form = openFilled();
        EXPECT_EQ(shown(*form, "Head"), shown(*form, "Tail"));
        EXPECT_EQ(shown(*form, "Body"), body);
        return shown(*form, "Head");
    }

    const std::string body = "Minutes of the meeting";
};

TEST_F(KilledSave, LeavesTheOldFileOrTheNewOne) {
    WriteToPrivateIni("FormsSearchPath", platform::Path(folder.path()).stored());
    const Owned<Form> form = newForm(samples::Template("Counter")
                                         .field("Head", samples::integer())
                                         .field("Body")
                                         .field("Tail", samples::integer())
                                         .script(FormScript::open, saveForEver));
    // Head and Tail start out equal, so the check also holds before the filler's first save.
    enter(*form, "Head", "0");
    enter(*form, "Body", body);
    enter(*form, "Tail", "0");
    ASSERT_TRUE(form->NEWSAVEEXECUTIONFORMNF());

    constexpr int kills = 6;
    constexpr unsigned longestDelay = 30'000;
    // A fixed seed gives the same delays in every run.
    std::mt19937 random(1);
    for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
        platform::Process filler({test::programPath("vireoformsfiller"), folder.path("filled.VFM")});
        EXPECT_NO_THROW(watchSaves(filler, 3));
        // Up to 30 ms more, so that the kills fall at different points of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % longestDelay));
        filler.kill();
        // Called for its checks; the number itself does not matter.
        savedNumber();
    }

    // The next save clears away what a killed one left.
    ASSERT_TRUE(openFilled()->NEWSAVEEXECUTIONFORMNF());
    // A leftover temporary file would be a third name.
    EXPECT_THAT(folder.names(), testing::ElementsAre("Counter.VTM", "filled.VFM"));
}

}  // namespace
}  // namespace vireo
