/*
 * Checks a list of object pointers, the bytes that it is stored as, and two hash tables keyed by
 * text and by number. The fixture owns five one-letter strings, and the tests put their addresses
 * into lists and tables, so an element is recognised by its address or by its letter. Most list
 * checks make one change and read the whole list back as text.
 */
#include "fcore/object/containers/collect.h"

#include <gmock/gmock.h>

#include "fcore/object/containers/hash_table.h"
#include "fcore/object/strings/string.h"
#include "fcore/object/values/number.h"
#include "tests/fcore/object/stored.h"

namespace vireo {
namespace {

class Lists : public test::Stored {
protected:
    /// The letters in the list. Appending one shows that the list still knows its end.
    std::string spell(Collect& list) {
        // The stop is still in the list when the size is compared with what the walk found, and
        // goes out again afterwards, so spelling leaves the list as it was. An empty list gives
        // "." and a null element gives "0".
        list.pushend(&stop);
        std::string letters;
        for (Object* object : list) letters += object ? as<String>(object)->getChars() : "0";
        EXPECT_EQ(letters.size(), list.size());
        list.removeLast();
        return letters;
    }

    // Both elements are read, so a list that is sorted or inserted into with this must hold no
    // null.
    static bool less(const Object* x, const Object* y) { return as<String>(x)->getChars() < as<String>(y)->getChars(); }

    String a{"a"}, b{"b"}, c{"c"}, d{"d"}, stop{"."};
};

TEST_F(Lists, EveryChangeKeepsOrderCountAndEnd) {
    // Each change starts from c, a, b. That list is not sorted, so insert shows its rule: b goes
    // before c, the first element greater than it, and d, greater than all, goes to the end.
    const std::pair<std::function<void(Collect&)>, const char*> changes[] = {
        {[&](Collect& list) { list.push(&d); }, "dcab."},
        {[&](Collect& list) { list.adjoin(&a); }, "cab."},
        {[&](Collect& list) { list.insert(&d, less); }, "cabd."},
        {[&](Collect& list) { list.insert(&b, less); }, "bcab."},
        {[&](Collect& list) { list.spliceafter(&b, &d); }, "cabd."},
        {[&](Collect& list) {
             // The added elements go to the front one after the other, so a, null, d end up as d,
             // 0, a. The inner null is kept, the last one is not.
             list.append(*makeCollection({&a, nullptr, &d, nullptr}));
         },
         "d0acab."},
        {[&](Collect& list) { list.replace(&d, 2); }, "cad."},
        {[&](Collect& list) { list.swap(&c, &b); }, "bac."},
        {[&](Collect& list) { list.sort(less); }, "abc."},
        {[&](Collect& list) { list.remove(&b); }, "ca."},
        {[&](Collect& list) { list.filter([&](Object* object) { return object != &a; }); }, "a."},
        {[&](Collect& list) { EXPECT_EQ(spell(*list.removeTail(1)), "ab."); }, "c."},
        {[&](Collect& list) { EXPECT_EQ(spell(*list.removeTail(5)), "."); }, "cab."},
        {[&](Collect& list) { EXPECT_EQ(spell(*list.removeTail(0)), "cab."); }, "."},
        {[&](Collect& list) { list.spliceafter(&d, &a); }, "cab."},
    };
    for (const auto& [change, expected] : changes) {
        const auto list = makeCollection({&c, &a, &b});
        change(*list);
        EXPECT_EQ(spell(*list), expected);
    }
    // Only the last change reports: it splices after d, which is not in the list, and the list
    // stays as it was.
    EXPECT_THAT(messages.take(), testing::ElementsAre("Error in Collect Splice"));
}

TEST_F(Lists, TheElementUnderTheCursorMayBeRemoved) {
    const auto list = makeCollection({&a, &b, &c});
    list->reset(1);
    // The cursor stands at b. It has to move on to c as b leaves, or next would follow an element
    // that is no longer in the list.
    list->remove(&b);
    EXPECT_EQ(list->next(), &c);
    EXPECT_EQ(list->next(), nullptr);
    // Positions count from 0 in what is now a, c, and the text is matched without regard to case.
    EXPECT_EQ(list->find("C"), 1);
    EXPECT_EQ(list->nth(-1), nullptr);
}

TEST_F(Lists, AreStoredWithTheirNulls) {
    const auto number = makeRef<Number>(2);
    File out;
    makeCollection({nullptr, number.get()})->newwrite(out, {});
    // A 16-bit count of 2, the type word 0 for the null with no length after it, then the number's
    // own record.
    ASSERT_EQ(out.contents(), test::fromHex("02 00 00 00") + recordOf(*number));

    File in(out.contents());
    TailCollect list;
    uddword flags;
    list.newread(in, flags);
    EXPECT_EQ(list.count(), 2);
    EXPECT_TRUE(Value::Eql(as<Value>(list.lastObject()), number.get()));
    list.freeContents();
}

TEST_F(Lists, HashTablesKeepEveryEntryAsTheyGrow) {
    StringHashTable names(1);
    IntHashTable ids(7);
    names.putHash("Name", &c);
    names.putHash("NAME", &b);
    names.putHash("Name", &d);
    for (uint16_t i = 0; i < 10'000; ++i) {
        names.putHash("Field" + std::to_string(i), i % 2 ? &a : &b);
        ids.putHash(i * 3, i % 2 ? &a : &b);
    }
    // Reading back starts only after the last put, so an entry that a later growth lost is
    // noticed.
    for (uint16_t i = 0; i < 10'000; ++i) {
        ASSERT_EQ(names.getHash("FIELD" + std::to_string(i)), i % 2 ? &a : &b);
        ASSERT_EQ(ids.getHash(i * 3), i % 2 ? &a : &b);
    }
    // The three puts under "Name" and "NAME" leave two entries beside the 10,000, and a third
    // spelling finds d, the last one put.
    EXPECT_EQ(names.count(), 10'002U);
    EXPECT_EQ(names.getHash("name"), &d);
    EXPECT_EQ(ids.getHash(1), nullptr);
}

}  // namespace
}  // namespace vireo
