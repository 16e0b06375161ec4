#include <cstring>
#include <latch>
#include <thread>

#include <gtest/gtest.h>

#include "script/services/memory.h"
#include "script/services/sam.h"

namespace {

using namespace vss;

TEST(Services, StartOncePerTaskOnTopOfTheMemoryService) {
    VasService* sam = _VASSERVICEINIT(VAS_SAM);
    EXPECT_EQ(VasLiveCount(), 2);
    EXPECT_EQ(_VASSERVICEINIT(VAS_SAM), sam);
    EXPECT_EQ(_VASSERVICEINIT(VAS_TAG('M', 'E', 'M', ' ')), nullptr);
    EXPECT_EQ(_VASSERVICETERM(VAS_SAM), 1);
    EXPECT_EQ(_VASGETSAMHANDLE(), sam);
    EXPECT_EQ(_VASSERVICETERM(VAS_SAM), 0);
    EXPECT_EQ(_VASGETSAMHANDLE(), nullptr);
    _VASSERVICETERM(VAS_MEMORY);
    EXPECT_EQ(VasLiveCount(), 0);

    VasServiceDesc descriptor{};
    EXPECT_EQ(_VASSERVICEIMPLEMENTS(VAS_LIBRARY, &descriptor), 1);
    EXPECT_STREQ(descriptor.name, "Library Manager");
}

TEST(Services, TheEleventhTaskGetsNoneUntilAllHaveEnded) {
    constexpr int tasks = 10;
    std::latch started(tasks), mayEnd(1);
    std::vector<std::thread> threads;
    for (int task = 0; task < tasks; ++task)
        threads.emplace_back([&] {
            EXPECT_NE(_VASSERVICEINIT(VAS_MEMORY), nullptr);
            started.count_down();
            mayEnd.wait();
            _VASSERVICETERM(VAS_MEMORY);
        });
    started.wait();
    EXPECT_EQ(_VASSERVICEINIT(VAS_MEMORY), nullptr);
    mayEnd.count_down();
    for (std::thread& thread : threads) thread.join();
    EXPECT_NE(_VASSERVICEINIT(VAS_MEMORY), nullptr);
    _VASSERVICETERM(VAS_MEMORY);
}

class Assets : public testing::Test {
protected:
    Assets() {
        _VASSERVICEINIT(VAS_SAM);
        heap = _VASMMHEAPCREATE(nullptr, "Test", asset::unrecorded);
    }
    ~Assets() override {
        _VASSERVICETERM(VAS_SAM);
        _VASSERVICETERM(VAS_MEMORY);
    }

    /// Saves the variable and changes it, and allocates one block of each kind.
    void acquire() {
        _VASSAMSAVEBEGIN(nullptr, 77);
        _VASSAMSAVELONG(nullptr, &variable, asset::scoped);
        variable = 2;
        _VASMMBLKALLOC(nullptr, heap, 10, asset::scoped);
        _VASMMBLKALLOC(nullptr, heap, 10, asset::onException);
    }

    uint32_t variable = 1;
    MemHeap* heap = nullptr;
};

TEST_F(Assets, AScopeThatEndsReleasesOnlyItsScopedEntries) {
    acquire();
    EXPECT_EQ(_VASSAMSAVEEND(nullptr, 0), 77u);
    EXPECT_EQ(variable, 1u);
    EXPECT_EQ(heap->blockCount(), 1u);
}

TEST_F(Assets, AnExceptionReleasesAllUpToTheInnermostHandler) {
    SamFrame outer, inner;
    _VASSAMHANDLERBEGIN(nullptr, &outer);
    void* moved = _VASMMBLKALLOC(nullptr, heap, 10, asset::onException);
    _VASMMBLKFREE(nullptr, _VASMMBLKALLOC(nullptr, heap, 500, asset::onException));
    EXPECT_NE(_VASMMBLKRESIZE(nullptr, moved, 5000, asset::onException), moved);

    _VASSAMHANDLERBEGIN(nullptr, &inner);
    acquire();
    EXPECT_THROW(_VASSAMEXCEPTION(nullptr, 0x200B8), Exception);
    _VASSAMHANDLEREND(nullptr);
    EXPECT_EQ(inner.code, 0x200B8u);
    EXPECT_EQ(outer.code, 0u);
    EXPECT_EQ(variable, 1u);
    EXPECT_EQ(heap->blockCount(), 1u);

    EXPECT_THROW(_VASSAMEXCEPTION(nullptr, 5), Exception);
    _VASSAMHANDLEREND(nullptr);
    EXPECT_EQ(outer.code, 5u);
    EXPECT_EQ(heap->blockCount(), 0u);
}

TEST_F(Assets, ABlockKnowsItsSizeAndHeapAndKeepsItsBytesWhenItGrows) {
    void* block = _VASMMBLKALLOC(nullptr, heap, 5, asset::unrecorded);
    std::memcpy(block, "abcde", 5);
    block = _VASMMBLKRESIZE(nullptr, block, 32774, asset::zeroFill);
    EXPECT_EQ(std::string(static_cast<char*>(block), 32774), "abcde" + std::string(32769, '\0'));
    EXPECT_EQ(_VASMMHEAPFROMBLK(nullptr, block), heap);
    EXPECT_EQ(_VASMMBLKFREE(nullptr, block), 32774);

    EXPECT_EQ(_VASMMBLKALLOC(nullptr, heap, 65533, asset::quiet), nullptr);
    EXPECT_THROW(_VASMMBLKALLOC(nullptr, heap, 65533, asset::unrecorded), Exception);
}

TEST_F(Assets, AFullHeapRefusesUntilABlockIsFreed) {
    void* last = nullptr;
    while (void* block = _VASMMBLKALLOC(nullptr, heap, 30000, asset::quiet)) last = block;
    _VASMMBLKFREE(nullptr, last);
    EXPECT_EQ(_VASMMBLKALLOC(nullptr, heap, 29000, asset::quiet), last);
}

}  // namespace
