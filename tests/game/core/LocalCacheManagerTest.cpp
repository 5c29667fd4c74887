/*
 * Exercises a static store that keeps values of differing types under text tags, as a way to hand
 * input from one screen to the next. Save writes or replaces an entry, Load reads it back by exact
 * type with an optional default, and Remove ends its life.
 */
#include <gtest/gtest.h>

#include "core/LocalCacheManager.h"

using popshop::LocalCacheManager;

class LocalCache : public ::testing::Test {
protected:
    // The store outlives a single test, so it is emptied here; a leftover X would change the
    // result of the next one.
    void TearDown() override { LocalCacheManager::Clear(); }
};

TEST_F(LocalCache, ALaterSaveReplacesTheValue) {
    LocalCacheManager::Save("X", 1);
    LocalCacheManager::Save("X", 2);
    EXPECT_EQ(LocalCacheManager::Load<int>("X"), 2);
    EXPECT_EQ(LocalCacheManager::Load<int>("Y", 7), 7);
}

TEST_F(LocalCache, AStoredNullIsAnEntryThatLoadsAsNull) {
    LocalCacheManager::Save("X", nullptr);
    EXPECT_TRUE(LocalCacheManager::Exists("X"));
    bool defaultRan = false;
    // The default only stands in for a missing tag. A stored null is found, so it comes back as an
    // empty function, and for int, which cannot be null, the load throws even with a default.
    auto callback = LocalCacheManager::Load<std::function<void()>>("X", [&] { defaultRan = true; });
    EXPECT_FALSE(callback);  // null, not the default
    EXPECT_THROW(LocalCacheManager::Load<int>("X"), popshop::NullReferenceError);
    EXPECT_THROW(LocalCacheManager::Load<int>("X", 3), popshop::NullReferenceError);
}

TEST_F(LocalCache, TypesMustMatchExactly) {
    LocalCacheManager::Save("X", 1);
    // There is no widening from int to long, so both sides must name the same type.
    EXPECT_THROW(LocalCacheManager::Load<long>("X"), popshop::InvalidCastError);
    EXPECT_THROW(LocalCacheManager::Load<std::string>("missing"), popshop::MissingKeyError);
    LocalCacheManager::Save("Pair", std::make_tuple(2, std::string("two")));
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // template list.
    EXPECT_EQ((LocalCacheManager::Load<std::tuple<int, std::string>>("Pair")), std::make_tuple(2, std::string("two")));
}

TEST_F(LocalCache, RemoveSaysWhetherTheTagWasThere) {
    LocalCacheManager::Save("X", std::string("a"));
    EXPECT_TRUE(LocalCacheManager::Remove("X"));
    EXPECT_FALSE(LocalCacheManager::Remove("X"));
    EXPECT_FALSE(LocalCacheManager::Exists("X"));
}

TEST_F(LocalCache, ADialogOpenedTwiceReadsTheSecondInput) {
    std::vector<int> seen;
    auto openDialog = [](int input) { LocalCacheManager::Save("BulkOrderData", input); };
    auto dialogStarts = [&] {
        seen.push_back(LocalCacheManager::Load<int>("BulkOrderData", -1));
        // Removing the entry after reading makes the input good for one opening: the third start
        // finds nothing and gets -1.
        LocalCacheManager::Remove("BulkOrderData");
    };
    openDialog(4);
    dialogStarts();
    openDialog(9);
    dialogStarts();
    dialogStarts();
    EXPECT_EQ(seen, (std::vector<int>{4, 9, -1}));
}
