/*
 * Tests how a manager class finds its one instance, with a manager that calls CheckInstance in
 * Awake and one that does not. Each test makes two managers in a fresh runtime, then checks which
 * one Instance returns once one of them has been destroyed.
 */
#include <gtest/gtest.h>

#include "core/SingletonBehaviour.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestRuntime.h"

namespace popshop {

// A manager that checks for duplicates, and one that does not.
class CheckedManager : public SingletonBehaviour<CheckedManager> {
public:
    bool setUp = false;

protected:
    void Awake() override {
        // A true result means another instance already holds the place, so setup stops here and
        // setUp stays false.
        if (CheckInstance()) return;
        setUp = true;
    }
};

class PlainManager : public SingletonBehaviour<PlainManager> {};

}  // namespace popshop

using namespace popshop;

TEST(SingletonBehaviour, ADuplicateDestroysItselfAndTheFirstStays) {
    engine::TestRuntime runtime;
    auto& first = engine::GameObject::Create("First").AddComponent<CheckedManager>();
    EXPECT_EQ(&CheckedManager::Instance(), &first);
    auto& second = engine::GameObject::Create("Second").AddComponent<CheckedManager>();
    EXPECT_TRUE(first.setUp);
    EXPECT_FALSE(second.setUp);
    // The survivors are counted only after a frame has run, so that the duplicate's destruction
    // has taken effect.
    runtime.StepFrame();
    EXPECT_EQ(&CheckedManager::Instance(), &first);
    EXPECT_EQ(engine::Object::FindObjectsOfType<CheckedManager>().size(), 1u);
}

TEST(SingletonBehaviour, ADestroyedManagerIsReplacedByTheNextFound) {
    engine::TestRuntime runtime;
    auto& first = engine::GameObject::Create("First").AddComponent<PlainManager>();
    auto& second = engine::GameObject::Create("Second").AddComponent<PlainManager>();
    EXPECT_EQ(&PlainManager::Instance(), &first);
    engine::Object::DestroyImmediate(first.gameObject());
    EXPECT_EQ(&PlainManager::Instance(), &second);
    engine::Object::DestroyImmediate(second.gameObject());

    // ExistsInstance must stay silent when nothing is found, so the empty log is checked before
    // Instance logs its error and throws.
    engine::LogCapture log;
    EXPECT_FALSE(PlainManager::ExistsInstance());
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_THROW(PlainManager::Instance(), MissingSingletonError);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "PlainManager is nothing."));
}
