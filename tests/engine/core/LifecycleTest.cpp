// Object lifecycle: callback order, activation, deferred and immediate destruction, weak
// handles, templates and the component queries.
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "engine/base/Log.h"
#include "engine/core/Handle.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/TestRuntime.h"
#include "engine/core/Transform.h"

namespace {

using coretest::Journal;
using coretest::Recorder;
using engine::GameObject;
using engine::Handle;
using engine::Object;

class LifecycleTest : public ::testing::Test {
protected:
    Journal journal;  // outlives the runtime, whose teardown still writes to it
    engine::TestRuntime runtime;
};

TEST_F(LifecycleTest, CallbacksRunInOrderAcrossFrames) {
    auto& recorder = coretest::AddRecorder("a", journal);
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable"})) << "Awake and OnEnable inside AddComponent";
    // The recorder has not started yet, so this frame holds Start as well, and it comes before the
    // fixed step: no FixedUpdate, Update or LateUpdate reaches a component that has not started.
    runtime.StepFrame(0.02f);  // one fixed step
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
    journal.clear();
    Object::Destroy(recorder.gameObject());
    EXPECT_TRUE(journal.empty()) << "Destroy waits for the end of the frame";
    // The object still gets its Update and LateUpdate in the frame that removes it. The short
    // frame leaves out a fixed step, which would add a FixedUpdate to the list.
    runtime.StepFrame(0.001f);
    EXPECT_EQ(journal, (Journal{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesWhenActivated) {
    auto& object = GameObject::Create("a");
    object.SetActive(false);
    // On an active object Awake and OnEnable would run inside this call. Here they are held back,
    // and frames that pass meanwhile do not trigger them.
    object.AddComponent<Recorder>(&journal);
    runtime.StepFrame();
    EXPECT_TRUE(journal.empty());
    object.SetActive(true);
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable"}));
    // Switching off and on before the first active frame repeats OnDisable and OnEnable but not
    // Awake. Start is still owed and runs once, in the next frame.
    object.SetActive(false);
    object.SetActive(true);
    runtime.StepFrame(0.001f);
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable", "a.Start", "a.Update",
                                "a.LateUpdate"}));
}

TEST_F(LifecycleTest, ActivationFollowsTheParentChain) {
    auto& parent = GameObject::Create("parent");
    auto& child = GameObject::Create("child", &parent.transform());
    child.AddComponent<Recorder>(&journal);
    // Drops the child's Awake and OnEnable so that only the effects of the switches below are
    // compared.
    journal.clear();
    parent.SetActive(false);
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_EQ(journal, Journal{"child.OnDisable"});
    // The child is already inactive through its parent, so changing its own flag calls nothing.
    // Callbacks follow changes of the effective state, which is the object's own flag combined
    // with those of its ancestors.
    child.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(journal, Journal{"child.OnDisable"}) << "its own flag still holds it back";
    child.SetActive(true);
    EXPECT_EQ(journal, (Journal{"child.OnDisable", "child.OnEnable"}));

    // Moving under an inactive parent deactivates too.
    auto& off = GameObject::Create("off");
    off.SetActive(false);
    // The child's own flag is still on at this point, so the new parent alone makes it inactive.
    child.transform().SetParent(&off.transform());
    EXPECT_FALSE(child.activeInHierarchy());
}

TEST_F(LifecycleTest, DisabledComponentStartsOnlyOnceEnabled) {
    auto& recorder = coretest::AddRecorder("a", journal);
    // OnEnable has already run inside AddRecorder, so this adds OnDisable. Start is then held back
    // until the component is enabled again, however many frames pass.
    recorder.SetEnabled(false);
    // The three short frames in this test add up to 0.003 s, too little for a fixed step, so no
    // FixedUpdate mixes into the lists.
    runtime.StepFrames(2, 0.001f);
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "a.OnDisable"}));
    recorder.SetEnabled(true);
    runtime.StepFrame(0.001f);
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable", "a.Start", "a.Update",
                                "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyedObjectReadsAsNoneThroughItsHandles) {
    auto& parent = GameObject::Create("parent");
    auto& child = GameObject::Create("child", &parent.transform());
    auto& recorder = child.AddComponent<Recorder>(&journal);
    Handle<GameObject> parentHandle(parent), childHandle(child);
    Handle<Recorder> componentHandle(recorder);
    // A handle converts to one of a base type and goes empty together with the one it was made
    // from.
    Handle<engine::Component> asBase = componentHandle;

    Object::Destroy(parent);
    EXPECT_TRUE(parentHandle && childHandle && componentHandle) << "still there until the frame ends";
    runtime.StepFrame();
    EXPECT_FALSE(parentHandle);
    EXPECT_FALSE(childHandle) << "children go with their parent";
    EXPECT_FALSE(componentHandle);
    EXPECT_FALSE(asBase);
    EXPECT_TRUE(componentHandle == nullptr);
    // Access through an expired handle throws instead of reaching freed memory, so a caller that
    // may hold a dead object has to test the handle first.
    EXPECT_THROW(componentHandle->Note("x"), engine::MissingObjectError);

    // A new object in the freed slot is not the old one.
    auto& next = GameObject::Create("next");
    EXPECT_FALSE(parentHandle);
    EXPECT_NE(Handle<GameObject>(next), parentHandle.get());
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForScaledTime) {
    struct Case { float delay; float timeScale; int wantFrame; };
    // Frames last 0.25 s, so a 1 s delay ends in frame 4. At half scale a frame counts for 0.125 s
    // and the same delay takes 8 frames. A zero delay still lasts until the end of the first
    // frame.
    for (auto c : {Case{1.f, 1.f, 4}, Case{0.f, 1.f, 1}, Case{1.f, 0.5f, 8}}) {
        engine::Time::SetTimeScale(c.timeScale);
        Handle<GameObject> effect(GameObject::Create("harvestEffect"));
        Object::Destroy(effect.get(), c.delay);
        int frame = 0;
        // The handle goes empty once the object is destroyed, which ends the loop. The limit of 20
        // turns an object that never goes into a failed comparison instead of an endless loop.
        while (effect && frame < 20) {
            runtime.StepFrame(0.25f);
            ++frame;
        }
        EXPECT_EQ(frame, c.wantFrame) << c.delay << " s at scale " << c.timeScale;
    }
}

TEST_F(LifecycleTest, DestroyImmediateRunsInsideTheCall) {
    auto& recorder = coretest::AddRecorder("a", journal);
    Handle<Recorder> handle(recorder);
    journal.clear();
    // Unlike Destroy, this finishes before it returns: both callbacks have run and the handle is
    // already empty, with no frame in between. The recorder reference must not be used afterwards.
    Object::DestroyImmediate(recorder.gameObject());
    EXPECT_EQ(journal, (Journal{"a.OnDisable", "a.OnDestroy"}));
    EXPECT_FALSE(handle);
    runtime.StepFrame();  // nothing left to call
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(LifecycleTest, DestroyListenersRunOnceAfterOnDestroy) {
    auto& recorder = coretest::AddRecorder("a", journal);
    auto& other = GameObject::Create("b").AddComponent<Recorder>(&journal);
    // Listeners are attached to the component and to its object to show their order: first the
    // component's OnDestroy, then its own listener, then the object's.
    recorder.AddDestroyListener([this] { journal.push_back("component listener"); });
    recorder.gameObject().AddDestroyListener([this] { journal.push_back("object listener"); });
    other.AddDestroyListener([this] { journal.push_back("b listener"); });
    journal.clear();
    Object::Destroy(recorder.gameObject());
    Object::Destroy(other);  // the component alone
    // Neither recorder has been through a frame, so both get Start, Update and LateUpdate before
    // the removals. These follow in the order of the Destroy calls, each one completed with its
    // listeners before the next begins.
    runtime.StepFrame(0.001f);
    EXPECT_EQ(journal, (Journal{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate",
                                "a.OnDisable", "a.OnDestroy",
                                "component listener", "object listener", "b.OnDisable", "b.OnDestroy", "b listener"}));
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
    auto& recorder = coretest::AddRecorder("a", journal);
    // The object is taken from the recorder before the recorder is destroyed, since the component
    // cannot be asked for it afterwards.
    GameObject& object = recorder.gameObject();
    Object::Destroy(recorder);
    runtime.StepFrame();
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(object.components().size(), 1u) << "only the transform is left";
    engine::LogCapture log;
    Object::Destroy(object.transform());  // refused: a transform goes with its object
    runtime.StepFrame();
    // The transform still leads back to its object, so the refusal left the pair intact. The error
    // text is checked as well because the call itself returns nothing to test.
    EXPECT_EQ(&object.transform().gameObject(), &object);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "a Transform cannot be destroyed on its own"));
}

TEST_F(LifecycleTest, ObjectsMadeDuringUpdateStartNextFrame) {
    class Spawner : public engine::Component {
    public:
        Journal* journal = nullptr;
    protected:
        void Update() override {
            // Limits the test to one spawned object. Without it the second frame would create
            // another recorder, whose Awake and OnEnable would also land in the journal.
            if (!spawned_) {
                spawned_ = true;
                // The journal goes in through the constructor because the new recorder's Awake
                // writes to it before AddComponent returns.
                GameObject::Create("spawned").AddComponent<Recorder>(journal);
            }
        }
    private:
        bool spawned_ = false;
    };
    // Setting the journal after AddComponent is early enough here: the spawner first reads it in
    // Update, which needs a frame.
    GameObject::Create("spawner").AddComponent<Spawner>().journal = &journal;
    runtime.StepFrame(0.001f);
    EXPECT_EQ(journal, (Journal{"spawned.Awake", "spawned.OnEnable"})) << "no Update or LateUpdate before Start";
    runtime.StepFrame(0.001f);
    EXPECT_EQ(journal, (Journal{"spawned.Awake", "spawned.OnEnable", "spawned.Start", "spawned.Update",
                                "spawned.LateUpdate"}));
}

TEST_F(LifecycleTest, CallbackExceptionIsLoggedAndTheFrameGoesOn) {
    class Faulty : public engine::Component {
    protected:
        void Update() override { throw std::runtime_error("burnt kernels"); }
    };
    engine::LogCapture capture;
    GameObject::Create("faulty").AddComponent<Faulty>();
    // Created after the faulty component, so its callbacks would be the ones lost if the exception
    // cut the frame short. Its LateUpdate being the last entry shows that later phases ran too.
    coretest::AddRecorder("after", journal);
    runtime.StepFrame(0.001f);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "burnt kernels"));
    EXPECT_EQ(journal.back(), "after.LateUpdate");
}

// A template's builder sets the component up before Awake runs, as a saved object would be.
class Configured : public engine::Component {
public:
    int price = 0;
    // Starts at -1 so that an Awake that never ran can be told from one that read the default
    // price of 0.
    int priceAtAwake = -1;
protected:
    void Awake() override { priceAtAwake = price; }
};

TEST_F(LifecycleTest, InstantiateBuildsTheTemplateThenWakesIt) {
    engine::ObjectTemplates::Register("Popcorns/0001", [](GameObject& root) {
        // The price is set after AddComponent returns, and on an ordinary active object Awake
        // would by then have read 0. Reading 120 in Awake shows that waking is put off until the
        // whole builder has run.
        root.AddComponent<Configured>().price = 120;
        GameObject::Create("Topping", &root.transform());
    });
    auto& parent = GameObject::Create("Shelf");
    GameObject* clone = Object::Instantiate("Popcorns/0001", {1.f, 2.f, 0.f}, engine::Quaternion::identity(),
                                            &parent.transform());
    ASSERT_NE(clone, nullptr);
    // The clone is named after the last part of the template path, with "(Clone)" added.
    EXPECT_EQ(clone->name(), "0001(Clone)");
    EXPECT_EQ(clone->GetComponent<Configured>()->priceAtAwake, 120);
    EXPECT_EQ(clone->transform().parent(), &parent.transform());
    EXPECT_EQ(clone->transform().position(), (engine::Vector3{1.f, 2.f, 0.f}));
    EXPECT_NE(clone->transform().Find("Topping"), nullptr);

    engine::LogCapture capture;
    // An unknown path gives null and an error that names the path, not an exception, so callers
    // have to check the result.
    EXPECT_EQ(Object::Instantiate("Popcorns/9999"), nullptr);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Popcorns/9999"));
    // Templates are registered through a static call, so this one is taken out again rather than
    // left for other tests to find.
    engine::ObjectTemplates::Unregister("Popcorns/0001");
}

TEST_F(LifecycleTest, ComponentQueriesHonourInactiveObjectsWhenAsked) {
    auto& root = GameObject::Create("root");
    auto& middle = GameObject::Create("middle", &root.transform());
    auto& leaf = GameObject::Create("leaf", &middle.transform());
    // Added to the leaf before the middle object, so the expected order below can only come from
    // the hierarchy and not from creation order. With no journal these recorders write nothing.
    auto& onLeaf = leaf.AddComponent<Recorder>();
    auto& onMiddle = middle.AddComponent<Recorder>();
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(), &onMiddle) << "depth first, parents before children";
    // The search down from the root lists the middle object before the leaf, while the search up
    // from the leaf starts with the leaf itself and goes on to its ancestors.
    EXPECT_EQ(root.GetComponentsInChildren<Recorder>(), (std::vector<Recorder*>{&onMiddle, &onLeaf}));
    EXPECT_EQ(leaf.GetComponentInParent<Recorder>(), &onLeaf);
    EXPECT_EQ(leaf.GetComponentsInParent<Recorder>(), (std::vector<Recorder*>{&onLeaf, &onMiddle}));

    // This makes the leaf inactive too, although its own flag stays on. The searches judge by the
    // effective state, so by default neither recorder is found, not even from the leaf itself.
    middle.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(true), &onMiddle);
    EXPECT_EQ(leaf.GetComponentInParent<Recorder>(), nullptr);
    EXPECT_EQ(leaf.GetComponentInParent<Recorder>(true), &onLeaf);
    EXPECT_EQ(middle.GetComponent<Recorder>(), &onMiddle) << "on the object itself activity does not matter";
}

}  // namespace
