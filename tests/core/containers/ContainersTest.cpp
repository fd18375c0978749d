/*
 * Pins down how three containers treat duplicates, missing entries and removal. DoubleMap and
 * MultiMap are filled with clashing entries and then emptied step by step, and BinaryInsert is
 * compared with std::upper_bound.
 */
#include "core/containers/DoubleMap.h"
#include "core/containers/ListExtesion.h"
#include "core/containers/MultiMap.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(ContainersTest, ADoubleMapStaysOneToOne) {
    DoubleMap<int, std::string> map;
    map.Add(1, "a");
    // Refused because "a" already belongs to 1, and the next Add is refused because 1 has a value.
    // The map ends up as 1-a and 2-b.
    map.Add(2, "a");
    map.Add(1, "c");
    map.Add(2, "b");
    EXPECT_EQ(map.GetKeyByValue("a"), 1);
    // True although 1 and "b" come from different pairs, so this does not prove that they belong
    // together.
    EXPECT_TRUE(map.Contains(1, "b"));

    map.RemoveByValue("a");
    EXPECT_EQ(map.Keys(), std::vector{2});
    map.RemoveByKey(2);
    EXPECT_TRUE(map.Values().empty());
    EXPECT_EQ(map.GetValueByKey(2), "");

    DoubleMap<int, const int*> pointers;
    // A null value is not stored, so its key is absent too.
    pointers.Add(1, nullptr);
    EXPECT_FALSE(pointers.ContainsKey(1));
}

TEST(ContainersTest, AMultiMapKeyGoesWithItsLastValue) {
    MultiMap<int, char> map;
    for (const int key : {3, 1, 1})
        map.Add(key, 'x');
    EXPECT_FALSE(map.Remove(1, 'y'));
    // Takes one of the two equal values, so the key stays until the second removal.
    EXPECT_TRUE(map.Remove(1, 'x'));
    EXPECT_EQ(map.FirstKey(), 1);
    EXPECT_TRUE(map.Remove(1, 'x'));
    EXPECT_EQ(map.FirstKey(), 3);

    EXPECT_TRUE(map.Remove(3));
    EXPECT_THROW(map.First(), std::out_of_range);
    map.Add(7, 'z');
    map.Add(8, 'z');
    EXPECT_EQ(map.GetAll(8), std::vector{'z'});
}

TEST(ContainersTest, BinaryInsertPutsAValueBehindItsEquals) {
    const std::vector<int> all{1, 3, 5, 5, 5, 7, 7, 9};
    // Tries every shorter run from the front, starting with the empty list. For 1, 3, 5, 5, 5 and
    // the value 5 the index is 5, behind the last equal.
    for (auto end = all.begin(); end != all.end(); ++end) {
        for (int value = 0; value <= 10; ++value) {
            std::vector<int> list(all.begin(), end);
            const int index = ListExtesion::BinaryInsert(list, value, std::minus());
            EXPECT_EQ(index, std::upper_bound(all.begin(), end, value) - all.begin());
            EXPECT_EQ(list.at(static_cast<size_t>(index)), value);
        }
    }
}

} // namespace
} // namespace qv
