/*
 * Points the environment into a scratch folder, then runs the tests.
 */
#include <gtest/gtest.h>

#include "tests/support/scratch_folder.h"

int main(int argc, char** argv) {
    const test::ScratchFolder home;
    test::moveInto(home);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
