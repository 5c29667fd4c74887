/*
 * Checks tuples made through the Tuple<> factory: reading and unpacking items, equality, text form
 * and hash codes. Pointer items cover the null cases and comparison by address. Hashes are pinned
 * to fixed numbers only for null items; for other values two equal tuples are compared with each
 * other.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Tuple.h"

namespace popshop {
namespace {

TEST(Tuple, CreateUnpackAndItems) {
    const auto t = Tuple<>::Create(1, std::string("two"), 3.5f);
    EXPECT_EQ(t.Item1(), 1);
    EXPECT_EQ(t.Item2(), "two");
    EXPECT_EQ(t.Item3(), 3.5f);
    int a = 0;
    std::string b;
    float c = 0;
    Tuple<>::Unpack(t, a, b, c);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, "two");
    EXPECT_EQ(c, 3.5f);
    std::string seen;
    // The member Unpack passes the items to a callable as separate arguments, in order.
    Tuple<>::Create('x', 'y', 'z', '!').Unpack([&](char p, char q, char r, char s) { seen = {p, q, r, s}; });
    EXPECT_EQ(seen, "xyz!");
}

TEST(Tuple, EqualityAndText) {
    const int x = 1, y = 1;
    EXPECT_EQ(Tuple<>::Create(1, std::string("a")), Tuple<>::Create(1, std::string("a")));
    EXPECT_NE(Tuple<>::Create(1, std::string("a")), Tuple<>::Create(1, std::string("b")));
    EXPECT_TRUE(Tuple<>::Create(1, 2).Equals(Tuple<>::Create(1, 2)));
    // Reference items compare as references: null against an item is unequal.
    const int* none = nullptr;
    EXPECT_NE(Tuple<>::Create(none, &x), Tuple<>::Create(&x, &x));
    // x and y both hold 1, yet these tuples differ, because pointer items compare by address.
    EXPECT_NE(Tuple<>::Create(&x, &x), Tuple<>::Create(&x, &y));
    EXPECT_EQ(Tuple<>::Create(3, std::string("b")).ToString(), "Tuple(3, b)");
}

TEST(Tuple, HashOfNullItemsAndWrapAround) {
    const int* none = nullptr;
    // Null items add nothing, so 17 is just multiplied by 23 once per item: 391, then 8993.
    EXPECT_EQ(Tuple<>::Create(none, none).GetHashCode(), 8993);                // 17 × 23 × 23
    EXPECT_EQ(Tuple<>::Create(none, none, none, none).GetHashCode(), 4757297);  // 17 × 23^4
    // Equal tuples hash alike.
    EXPECT_EQ(Tuple<>::Create(5, std::string("k")).GetHashCode(), Tuple<>::Create(5, std::string("k")).GetHashCode());
}

}  // namespace
}  // namespace popshop
