// The object pool reuses returned instances, makes new ones only when it has none, and never
// hands out an instance that was destroyed while pooled.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/TestRuntime.h"
#include "engine/rx/ObjectPool.h"

namespace engine {
namespace {

class Piece : public Component {};

class PiecePool final : public ObjectPool<Piece> {
public:
    int created = 0;

protected:
    Piece& CreateInstance() override {
        ++created;
        return GameObject::Create("piece").AddComponent<Piece>();
    }
};

struct ObjectPoolTest : ::testing::Test {
    TestRuntime runtime;
    PiecePool pool;
};

TEST_F(ObjectPoolTest, ReturnedInstancesAreReusedActiveAgain) {
    Piece& first = pool.Rent();
    EXPECT_EQ(pool.created, 1);
    pool.Return(first);
    EXPECT_FALSE(first.gameObject().activeSelf());
    EXPECT_EQ(pool.Count(), 1u);

    Piece& again = pool.Rent();
    EXPECT_EQ(&again, &first);
    EXPECT_TRUE(again.gameObject().activeSelf());
    EXPECT_EQ(pool.created, 1);
    pool.Rent();
    EXPECT_EQ(pool.created, 2);
}

TEST_F(ObjectPoolTest, AnInstanceDestroyedWhilePooledIsSkipped) {
    Piece& doomed = pool.Rent();
    pool.Return(doomed);
    Object::DestroyImmediate(doomed.gameObject());
    EXPECT_EQ(pool.Count(), 0u);
    pool.Rent();
    EXPECT_EQ(pool.created, 2);
}

TEST_F(ObjectPoolTest, ClearDestroysWhatThePoolHolds) {
    Piece& kept = pool.Rent();
    Piece& pooled = pool.Rent();
    Handle<Piece> pooledHandle(pooled), keptHandle(kept);
    pool.Return(pooled);
    pool.Clear();
    runtime.StepFrame(0.1f);  // destroys are deferred to the end of the frame
    EXPECT_FALSE(pooledHandle);
    EXPECT_TRUE(keptHandle);
    EXPECT_EQ(pool.Count(), 0u);
}

}  // namespace
}  // namespace engine
