/*
 * Tests a pool that clones an object template under a parent transform and hands out one component
 * of each clone. The fixture supplies the runtime, the parent and a template that adds Coin; each
 * test builds its own pool and follows clones through Rent, Return, Clear and outside destruction.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/SimpleObjectPool.h"
#include "engine/core/TestRuntime.h"

namespace popshop {
namespace {

struct Coin : engine::Component {};

class SimpleObjectPoolTest : public ::testing::Test {
protected:
    engine::TestRuntime rt;
    // Declared after the runtime because members initialise in declaration order, and Create needs
    // the runtime up.
    engine::GameObject& parent = engine::GameObject::Create("Coins");
    engine::ObjectTemplate coinTemplate{"Effects/Coin", "Coin", [](engine::GameObject& root) { root.AddComponent<Coin>(); }};
};

TEST_F(SimpleObjectPoolTest, RentsReturnedClonesBeforeMakingNewOnes) {
    SimpleObjectPool<Coin> pool(coinTemplate, &parent.transform());
    Coin& first = pool.Rent();
    EXPECT_EQ(first.transform().parent(), &parent.transform());
    EXPECT_EQ(first.gameObject().name(), "Coin(Clone)");
    pool.Return(first);
    EXPECT_FALSE(first.gameObject().activeSelf()) << "hidden while it waits";
    EXPECT_EQ(pool.Count(), 1);
    Coin& again = pool.Rent();
    EXPECT_EQ(&again, &first);
    EXPECT_TRUE(again.gameObject().activeSelf());
    Coin& second = pool.Rent();
    EXPECT_NE(&second, &first);
    EXPECT_EQ(parent.transform().childCount(), 2);
}

TEST_F(SimpleObjectPoolTest, SkipsClonesDestroyedWhileWaiting) {
    SimpleObjectPool<Coin> pool(coinTemplate, &parent.transform());
    Coin& coin = pool.Rent();
    pool.Return(coin);
    // Destroying the waiting clone behind the pool's back leaves its entry stale. Rent must pass
    // over it and build a new clone, which leaves Count at 0.
    engine::Object::DestroyImmediate(&coin.gameObject());
    Coin& fresh = pool.Rent();
    EXPECT_TRUE(fresh.gameObject().activeSelf());
    EXPECT_EQ(pool.Count(), 0);
    pool.Return(fresh);
    pool.Clear();
    EXPECT_EQ(pool.Count(), 0);
}

TEST_F(SimpleObjectPoolTest, TemplateWithoutThePooledTypeIsAnError) {
    // The empty setup gives the clone no Coin.
    const engine::ObjectTemplate plain{"Effects/Plain", "Plain", [](engine::GameObject&) {}};
    SimpleObjectPool<Coin> pool(plain, &parent.transform());
    EXPECT_THROW(pool.Rent(), std::logic_error);
    EXPECT_EQ(parent.transform().childCount(), 0) << "the stray clone is gone";
}

}  // namespace
}  // namespace popshop
