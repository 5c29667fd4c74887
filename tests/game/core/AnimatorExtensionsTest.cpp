/*
 * Checks that a behaviour attached to an animator state can be looked up by type through the
 * animator and is handed to a callback, with the returned bool telling whether one was found.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/AnimatorExtensions.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestRuntime.h"

namespace popshop {
namespace {

struct SoundOnEnter : engine::StateMachineBehaviour {
    int id = 0;
    explicit SoundOnEnter(int i = 0) : id(i) {}
};
struct Unused : engine::StateMachineBehaviour {};

TEST(AnimatorExtensions, FindBehaviourHandsOverTheFirstOfItsType) {
    engine::TestRuntime rt;
    auto controller = std::make_shared<engine::AnimatorController>();
    auto& layer = controller->AddLayer("Base Layer");
    // Both states carry the same behaviour type, so the ids 1 and 2 are what tells the first match
    // from a later one.
    layer.AddState("Idle").AddBehaviour<SoundOnEnter>(1);
    layer.AddState("Open").AddBehaviour<SoundOnEnter>(2);
    auto& animator = engine::GameObject::Create("Box").AddComponent<engine::Animator>();
    animator.SetController(controller);

    int found = 0, calls = 0;
    EXPECT_TRUE(AnimatorExtensions::FindBehaviour<SoundOnEnter>(animator, [&](SoundOnEnter& b) {
        found = b.id;
        ++calls;
    }));
    EXPECT_EQ(found, 1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(AnimatorExtensions::FindBehaviour<Unused>(animator, [&](Unused&) { ++calls; }));
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace popshop
