/*
 * Checks the memory pools behind the objects, the counting of holders, and the table of factories
 * by type number. Pool figures are compared with a reading taken at the start of the test, so
 * objects that are already alive do not matter.
 */
#include "fcore/object/core/pools.h"

#include <cstring>

#include <gmock/gmock.h>

#include "fcore/object/core/clients.h"
#include "fcore/object/core/registry.h"
#include "fcore/object/strings/string.h"
#include "fcore/object/values/number.h"
#include "platform/system/poison.h"
#include "tests/support/message_log.h"

namespace vireo {
namespace {

TEST(Pools, TheLastClientFreesOnlyWhatIsUnused) {
    // Empty blocks go back first. Counted in the first reading, they could be reused below and
    // hide the growth.
    freeUnusedBlocksFromSystem();
    const PoolUsage before = poolUsage();
    registerMemoryDLL();
    registerMemoryDLL();
    std::vector<Owned<String>> strings;
    for (int i = 0; i < 1000; ++i) strings.push_back(makeOwned<String>(std::to_string(i)));
    for (const size_t count : {0, 7, 8, 183, 184, 70000})
        deletechar(static_cast<char*>(std::memset(newchar(count), 1, count + 1)));
    const Owned<String> survivor = std::move(strings[500]);
    strings.clear();

    // Two clients registered, so the first to leave frees nothing. When the second leaves, the
    // survivor still keeps its slot and the block around it, hence the 1 in both limits.
    unregisterMemoryDLL();
    EXPECT_GT(poolUsage().blocks, before.blocks + 5);
    unregisterMemoryDLL();
    EXPECT_LE(poolUsage().blocks, before.blocks + 1);
    EXPECT_EQ(poolUsage().liveSlots, before.liveSlots + 1);
    EXPECT_EQ(survivor->getChars(), "500");
}

TEST(PoolsDeathTest, AStalePointerIsCaught) {
    if (!platform::poisonsMemory) GTEST_SKIP() << "needs AddressSanitizer";
    const Number* stale = makeRef<Number>(1).get();
    // The first number is already gone, as its only holder was a temporary. If this one took over
    // its slot at once, the stale read would hit live memory and go unnoticed.
    const auto successor = makeRef<Number>(2);
    EXPECT_DEATH(successor->add(*stale), "use-after-poison");
}

TEST(Objects, CountedOnesGoWithTheirLastHolder) {
    test::MessageLog messages;
    const size_t live = poolUsage().liveSlots;
    Ref<Number> first = makeRef<Number>(7);
    // Copying a counted object gives the same object one more holder, so the value outlives the
    // first reference.
    Owned<Number> second = Object::copy(first.get());
    EXPECT_EQ(first, second.get());
    first.reset();
    EXPECT_EQ(second->value(), 7);
    second.reset();
    EXPECT_EQ(poolUsage().liveSlots, live);
    EXPECT_THAT(messages.take(), testing::IsEmpty());

    { const Number onTheStack; }
    EXPECT_THAT(messages.take(), testing::ElementsAre("Programming Error"));
}

TEST(Objects, TheFirstFactoryStaysAndUnknownTypesAreReported) {
    test::MessageLog messages;
    EXPECT_FALSE(registerConstructor(construct<String>, type::font));
    EXPECT_EQ(typeOf(createObject(type::font).get()), type::font);
    // Type 0 gives null without a message, 511 has no factory, and 512 is outside the legal range:
    // three ids, two messages.
    for (const TypeId id : {0, 511, 512}) EXPECT_FALSE(createObject(id));
    EXPECT_THAT(messages.take(), testing::ElementsAre("Missing Constructor during Load", "Illegal Type for Loading"));
}

}  // namespace
}  // namespace vireo
