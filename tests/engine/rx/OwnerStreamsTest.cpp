// Streams on the engine runtime: they end with the runtime, and with the component or game object
// that owns them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TestRuntime.h"
#include "engine/rx/Rx.h"

namespace engine {
namespace {

// A component that listens to a shared subject for as long as it lives.
class Listener : public Component {
public:
    // Both pointers are borrowed from the test. They must be set after AddComponent and before the
    // first frame, because Start uses source at once.
    Subject<int>* source = nullptr;
    std::vector<int>* heard = nullptr;

protected:
    void Start() override {
        // The handler uses this, so the subscription must not outlive the component; AddTo ties
        // the two together.
        source->Subscribe([this](int v) { heard->push_back(v); }).AddTo(*this);
    }
};

// A component that only owns things.
class Owner : public Component {};

struct RuntimeFixture : ::testing::Test {
    // GoogleTest builds a new fixture for each test, so every test gets its own runtime and
    // nothing scheduled carries over.
    TestRuntime runtime;
};

using EngineStreams = RuntimeFixture;

// This test controls the runtime's lifetime itself, so it does without the fixture. GoogleTest
// does not allow TEST and TEST_F under one suite name, hence the separate name.
TEST(EngineStreamsLifetime, StreamsEndWithTheirRuntime) {
    int ticks = 0;
    {
        TestRuntime runtime;
        rx::Interval(0.1).Subscribe([&] { ++ticks; });
        runtime.StepFrames(2, 0.1f);
    }
    EXPECT_EQ(ticks, 2);
    // Checked before the next runtime exists, so the old one must have removed its streams while
    // going away.
    EXPECT_EQ(FrameScheduler::Main().ActiveCount(), 0u);
    TestRuntime next;
    next.StepFrames(2, 0.1f);
    // Two more frames of the interval's length would have raised this to 4 had the old stream
    // survived.
    EXPECT_EQ(ticks, 2);
}

TEST_F(EngineStreams, AddToEndsTheSubscriptionWhenTheOwnerIsDestroyed) {
    struct Case {
        const char* how;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*destroy)(GameObject&, Listener&);
        bool endsWithinTheFrame;  // false: at the end of the frame (deferred destroy)
    };
    const Case cases[] = {
        {"Destroy(object)", [](GameObject& o, Listener&) { Object::Destroy(o); }, false},
        {"DestroyImmediate(object)", [](GameObject& o, Listener&) { Object::DestroyImmediate(o); }, true},
        {"Destroy(component)", [](GameObject&, Listener& l) { Object::Destroy(l); }, false},
        {"DestroyImmediate(component)", [](GameObject&, Listener& l) { Object::DestroyImmediate(l); }, true},
    };
    for (const auto& c : cases) {
        Subject<int> source;
        std::vector<int> heard;
        auto& object = GameObject::Create("listener");
        auto& listener = object.AddComponent<Listener>();
        listener.source = &source;
        listener.heard = &heard;
        runtime.StepFrame(0.1f);  // Start subscribes
        source.OnNext(1);
        c.destroy(object, listener);
        // Sent in the same frame as the destroy. A deferred destroy leaves the listener alive
        // until the frame ends, so it still hears 2; an immediate one has already cut it off.
        source.OnNext(2);
        runtime.StepFrame(0.1f);
        // By now both kinds of destroy have taken effect, so 3 must reach nobody.
        source.OnNext(3);
        const std::vector<int> want = c.endsWithinTheFrame ? std::vector<int>{1} : std::vector<int>{1, 2};
        EXPECT_EQ(heard, want) << c.how;
        EXPECT_FALSE(source.HasObservers()) << c.how;
    }
}

TEST_F(EngineStreams, AnObjectThatNeverWokeStillEndsItsSubscriptions) {
    Subject<int> source;
    auto& object = GameObject::Create("asleep");
    object.SetActive(false);
    auto& owner = object.AddComponent<Owner>();  // never awake: it gets no OnDestroy
    int heard = 0;
    source.Subscribe([&] { ++heard; }).AddTo(owner);
    // The subscription has to end without help from OnDestroy, or the source would go on calling a
    // handler whose owner is gone.
    Object::DestroyImmediate(object);
    source.OnNext(1);
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(source.HasObservers());
}

TEST_F(EngineStreams, GroupsPropertiesAndSubscriptionsEndWithTheirOwner) {
    auto& object = GameObject::Create("owner");
    auto& owner = object.AddComponent<Owner>();
    int ended = 0;
    CompositeDisposable group;
    // The group is tied to its owner while still empty; members added later must end with it all
    // the same.
    group.AddTo(owner);
    group.Add(Disposable::Create([&] { ++ended; }));
    ReactiveProperty<int> level(1);
    level.AddTo(owner);
    Disposable::Create([&] { ++ended; }).AddTo(object);  // a game object owns things too
    Disposable dropped = Disposable::Create([&] { ended += 100; });
    dropped.AddTo(owner);
    dropped.Dispose();  // ended early: not ended again with the owner
    Object::DestroyImmediate(object);
    // 100 from the handle ended early plus 1 from the group's member and 1 from the object's.
    // Ending the early one again would give 202.
    EXPECT_EQ(ended, 102);
    EXPECT_TRUE(level.IsDisposed());
}

TEST_F(EngineStreams, TakeUntilDestroyCompletesWhenTheOwnerGoes) {
    Subject<int> source;
    auto& object = GameObject::Create("owner");
    auto& owner = object.AddComponent<Owner>();
    std::vector<std::string> heard;
    source.AsObservable().TakeUntilDestroy(owner).Subscribe([&](int v) { heard.push_back(std::to_string(v)); },
                                                            [&] { heard.push_back("done"); });
    source.OnNext(1);
    Object::Destroy(object);
    // Destroy is deferred, so the completion arrives only once this frame has run.
    runtime.StepFrame(0.1f);
    source.OnNext(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"1", "done"}));
    EXPECT_FALSE(source.HasObservers());
}

TEST_F(EngineStreams, SubscribingAfterTheOwnerIsGoneEndsAtOnce) {
    auto& object = GameObject::Create("gone");
    // The stream is obtained while the owner is alive but subscribed to only after its end. Such a
    // late subscriber gets the notice and the completion at once instead of waiting for something
    // that has already happened.
    Observable<Unit> destroyed = rx::OnDestroyAsObservable(object.AddComponent<Owner>());
    Object::DestroyImmediate(object);
    int notices = 0;
    bool completed = false;
    destroyed.Subscribe([&] { ++notices; }, [&] { completed = true; });
    EXPECT_EQ(notices, 1);
    EXPECT_TRUE(completed);
}

TEST_F(EngineStreams, AWatchedValueCompletesWithItsOwner) {
    auto& object = GameObject::Create("counter");
    auto& owner = object.AddComponent<Owner>();
    int count = 0;
    std::vector<int> heard;
    bool completed = false;
    int reads = 0;
    rx::ObserveEveryValueChanged(owner, [&] {
        ++reads;
        return count;
    }).Subscribe([&](int v) { heard.push_back(v); }, [&] { completed = true; });
    count = 4;
    runtime.StepFrame(0.1f);
    Object::DestroyImmediate(object);
    EXPECT_TRUE(completed);
    // Counting the reads catches what the heard values cannot: a callback still being run for a
    // destroyed owner, even if its result were thrown away.
    const int readsAtDestroy = reads;
    count = 5;
    runtime.StepFrames(2, 0.1f);
    // 0 is the value at subscription and 4 the one found by the next frame; the later 5 is never
    // looked at.
    EXPECT_EQ(heard, (std::vector<int>{0, 4}));
    EXPECT_EQ(reads, readsAtDestroy) << "nothing reads a destroyed owner";
}

}  // namespace
}  // namespace engine
