/*
 * Fills a pool with 701 names, builds a second pool from its bytes and buckets, and checks that
 * both give each text the same offset.
 */
#include "script/compiler/strings/name_pool.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace test {
namespace {

// Enough texts to grow the index several times and to make every saved chain long.
TEST(NamePools, EveryTextKeepsItsOffsetInThePoolAndInTheSavedCopy) {
    constexpr int count = 700;
    vss::NamePool pool;
    std::vector<std::string> texts;
    std::vector<vss::NameOffset> offsets;
    for (int i = 0; i < count; ++i) {
        texts.push_back("NAME" + std::to_string(i));
        offsets.push_back(pool.NameIntern(texts.back()));
    }
    // Differs from NAME0 only in case, so it must get an offset of its own.
    texts.push_back("name0");  // the case counts
    offsets.push_back(pool.NameIntern(texts.back()));
    EXPECT_NE(offsets.front(), offsets.back());

    const vss::NamePool loaded(pool.bytes(), pool.buckets());
    for (size_t i = 0; i < texts.size(); ++i) {
        // Interning a known text again must give back its first offset instead of a new entry.
        EXPECT_EQ(pool.NameIntern(texts[i]), offsets[i]) << texts[i];
        EXPECT_EQ(loaded.NameFind(texts[i]), offsets[i]) << texts[i];
        EXPECT_EQ(loaded.text(offsets[i]), texts[i]);
    }
    EXPECT_EQ(pool.bytes(), loaded.bytes());
    // The loop stopped at NAME699, so NAME700 is unknown.
    EXPECT_FALSE(loaded.NameFind("NAME" + std::to_string(count)));
    EXPECT_FALSE(vss::NamePool().NameFind("NAME0"));
}

}  // namespace
}  // namespace test
