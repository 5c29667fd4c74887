// Routine timing: the first step inside the start call, each kind of wait, scaled and real
// time, and how routines end (stop, deactivation, destruction, errors).
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "engine/base/Log.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/TestRuntime.h"
#include "engine/core/Time.h"

namespace {

using engine::Coroutine;
using engine::Routine;
using coretest::Host;

// Frame numbers are counted from the frame in which the routine started (0 = inside the call).
struct Steps {
    std::vector<int> frames;
    // Has to be set before the routine starts, because the first Mark already runs inside the
    // start call. A routine started in frame 6 that resumes in frame 8 then records 2.
    int startFrame = 0;
    void Mark() { frames.push_back(engine::Time::frameCount() - startFrame); }
};

// Marks once before and once after the wait, so a finished run leaves two entries and one that was
// ended early leaves one. The Steps object is held by pointer and must outlive the routine.
Routine AfterFrames(Steps* steps, int n) {
    steps->Mark();
    co_await engine::WaitForFrames(n);
    steps->Mark();
}

Routine AfterSeconds(Steps* steps, float s) {
    steps->Mark();
    co_await engine::WaitForSeconds(s);
    steps->Mark();
}

// Same shape as the scaled version, but the wait runs on real time, which the time scale does not
// touch.
Routine AfterRealSeconds(Steps* steps, float s) {
    steps->Mark();
    co_await engine::WaitForSecondsRealtime(s);
    steps->Mark();
}

class RoutineTest : public ::testing::Test {
protected:
    engine::TestRuntime runtime;
    // The initializer creates an object, so it relies on the runtime declared above it being ready
    // first.
    Host& host = engine::GameObject::Create("host").AddComponent<Host>();

    // Calling a routine function runs none of its body, so the start frame can still be set here
    // before StartCoroutine performs the first step. This helper starts on the host only; tests
    // that use another component set the start frame themselves.
    Coroutine Start(Steps& steps, Routine r) {
        steps.startFrame = engine::Time::frameCount();
        return host.StartCoroutine(std::move(r));
    }
};

TEST_F(RoutineTest, FrameWaitsEndInTheNthFrameAfterTheStart) {
    struct Case { int frames; std::vector<int> want; };
    // A wait of zero or fewer frames does not suspend at all, so both marks fall inside the start
    // call. The six frames stepped below are enough for the longest wait of five.
    for (const auto& c : {Case{0, {0, 0}}, Case{-3, {0, 0}}, Case{1, {0, 1}}, Case{2, {0, 2}}, Case{5, {0, 5}}}) {
        Steps steps;
        Start(steps, AfterFrames(&steps, c.frames));
        runtime.StepFrames(6, 0.1f);
        EXPECT_EQ(steps.frames, c.want) << c.frames << " frames";
    }
}

TEST_F(RoutineTest, ScaledSecondsEndInTheFirstFrameAtOrPastTheTime) {
    struct Case { float seconds; float dt; int wantFrame; };
    // With frames of 0.3 s a 1 s wait has 0.9 s behind it after the third and 1.2 s after the
    // fourth, so it ends in frame 4. Zero and negative times still wait for the next frame, unlike
    // a wait of zero frames, and a single long frame can cover the whole wait.
    for (auto c : {Case{0.f, 0.25f, 1}, Case{-1.f, 0.25f, 1}, Case{1.f, 0.25f, 4}, Case{1.f, 0.3f, 4},
                   Case{0.5f, 0.1f, 5}, Case{1.f, 2.5f, 1}}) {
        Steps steps;
        Start(steps, AfterSeconds(&steps, c.seconds));
        EXPECT_EQ(steps.frames, std::vector<int>{0}) << "nothing after the wait runs inside the start call";
        runtime.StepFrames(12, c.dt);
        EXPECT_EQ(steps.frames, (std::vector<int>{0, c.wantFrame})) << c.seconds << " s in frames of " << c.dt;
    }
}

TEST_F(RoutineTest, TimeScaleStretchesScaledWaitsButNotRealOnes) {
    engine::Time::SetTimeScale(0.5f);
    Steps scaled, real;
    Start(scaled, AfterSeconds(&scaled, 1.f));
    Start(real, AfterRealSeconds(&real, 1.f));
    // At half scale a 0.25 s frame moves scaled time by 0.125 s, so 1 s takes 8 frames. The real
    // wait needs 4, and ten frames leave room for both.
    runtime.StepFrames(10, 0.25f);
    EXPECT_EQ(scaled.frames, (std::vector<int>{0, 8}));
    EXPECT_EQ(real.frames, (std::vector<int>{0, 4}));
}

TEST_F(RoutineTest, ZeroTimeScaleFreezesScaledWaits) {
    engine::Time::SetTimeScale(0.f);
    Steps scaled, real;
    Start(scaled, AfterSeconds(&scaled, 0.5f));
    Start(real, AfterRealSeconds(&real, 0.5f));
    runtime.StepFrames(100, 0.1f);
    // Scaled time stands still, so only the mark from the start call exists even after 100 frames.
    // The real wait still ends after 0.5 / 0.1 = 5 frames.
    EXPECT_EQ(scaled.frames.size(), 1u);
    EXPECT_EQ(real.frames, (std::vector<int>{0, 5}));
}

TEST_F(RoutineTest, RealTimeWaitSeesTimePassedBetweenFrames) {
    Steps steps;
    Start(steps, AfterRealSeconds(&steps, 3.f));
    // The stall alone outlasts the 3 s wait, but time passing resumes nothing by itself. The
    // routine goes on in the next frame's pass, although that frame adds just 0.01 s.
    runtime.AdvanceRealTime(5.0);  // a stall with no frame
    runtime.StepFrame(0.01f);
    EXPECT_EQ(steps.frames, (std::vector<int>{0, 1}));
}

// A routine started from Update that waits zero seconds resumes in the next frame, not in the
// routine pass that follows the same Update.
class StartsInUpdate : public engine::Component {
public:
    // Used without a check in Update, so it must be set before the first frame.
    Steps* steps = nullptr;
    bool started = false;

protected:
    void Update() override {
        if (started) return;
        started = true;
        // Taken here and not at creation, because frames are to be counted from the Update that
        // starts the routine.
        steps->startFrame = engine::Time::frameCount();
        StartCoroutine(AfterSeconds(steps, 0.f));
    }
};

TEST_F(RoutineTest, RoutineStartedInUpdateWaitsForTheNextFrame) {
    Steps steps;
    auto& starter = engine::GameObject::Create("starter").AddComponent<StartsInUpdate>();
    starter.steps = &steps;
    runtime.StepFrames(3);
    EXPECT_EQ(steps.frames, (std::vector<int>{0, 1}));
}

// A routine resumed in a pass that starts another routine: the new one is not stepped again in
// that pass.
Routine StartsAnother(Host* host, Steps* inner) {
    co_await engine::WaitForFrames(1);
    // The inner count starts in the pass that resumes this routine, so a second step within that
    // same pass would be recorded as 0 instead of 1.
    inner->startFrame = engine::Time::frameCount();
    host->StartCoroutine(AfterFrames(inner, 1));
}

TEST_F(RoutineTest, RoutineStartedDuringAPassIsNotSteppedAgainInThatPass) {
    Steps inner;
    host.StartCoroutine(StartsAnother(&host, &inner));
    runtime.StepFrames(3);
    EXPECT_EQ(inner.frames, (std::vector<int>{0, 1}));
}

// Takes two frames from its first line to its last. The outer routine runs it twice, which shows
// what a nested call costs in time.
Routine Inner(std::vector<std::string>* log) {
    log->push_back("inner first");
    co_await engine::WaitForFrames(2);
    log->push_back("inner last");
}

Routine Outer(std::vector<std::string>* log) {
    log->push_back("outer first");
    // The outer routine suspends together with the inner one and goes on in the frame in which the
    // inner one ends. No frame is lost in between: the first call ends in frame 2, the second
    // begins in that frame and ends in frame 4.
    co_await Inner(log);
    log->push_back("outer after inner @" + std::to_string(engine::Time::frameCount()));
    co_await Inner(log);
    log->push_back("outer end @" + std::to_string(engine::Time::frameCount()));
}

TEST_F(RoutineTest, NestedRoutineRunsItsFirstStepAtOnceAndTheOuterGoesOnWhenItEnds) {
    std::vector<std::string> log;
    host.StartCoroutine(Outer(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"outer first", "inner first"}));
    runtime.StepFrames(5);
    // The frame numbers in the text are absolute. They fit because the runtime is new for this
    // test and the routine starts before its first frame.
    EXPECT_EQ(log, (std::vector<std::string>{"outer first", "inner first", "inner last", "outer after inner @2",
                                             "inner first", "inner last", "outer end @4"}));
}

Routine Throws(bool* after) {
    // Waiting first means the exception is thrown while a frame is resuming the routine, not
    // inside StartCoroutine.
    co_await engine::WaitForFrames(1);
    throw std::runtime_error("tank exploded");
    *after = true;
}

Routine CatchesNested(std::vector<std::string>* log) {
    bool unused = false;
    try {
        // An exception in the nested routine comes out of this co_await, so an ordinary try block
        // around it works. The local flag lives in this routine's own frame and stays valid while
        // the nested one is suspended.
        co_await Throws(&unused);
    } catch (const std::runtime_error& e) {
        log->push_back(std::string("caught ") + e.what());
    }
    // A further wait after the catch shows that the routine is still scheduled normally.
    co_await engine::WaitForFrames(1);
    log->push_back("went on");
}

TEST_F(RoutineTest, ExceptionEndsOnlyThatRoutineAndIsLogged) {
    engine::LogCapture capture;
    bool after = false;
    Steps other;
    host.StartCoroutine(Throws(&after));
    // Its wait of three frames reaches past frame 1, in which the other routine throws, so it
    // would miss its second mark if the exception stopped more than the routine that threw.
    Start(other, AfterFrames(&other, 3));
    runtime.StepFrames(4);
    EXPECT_FALSE(after);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "tank exploded"));
    EXPECT_EQ(other.frames, (std::vector<int>{0, 3})) << "the other routine carries on";
}

TEST_F(RoutineTest, ExceptionOfANestedRoutineReachesTheAwaitingOne) {
    std::vector<std::string> log;
    host.StartCoroutine(CatchesNested(&log));
    runtime.StepFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"caught tank exploded", "went on"}));
}

TEST_F(RoutineTest, StopEndsTheRoutineAndAStaleHandleIsANoOp) {
    Steps first, second;
    Coroutine a = Start(first, AfterFrames(&first, 1));
    runtime.StepFrame();
    // The mark from the start call and the one after the wait are both there, so the routine has
    // run to its end and its handle is stale from here on.
    ASSERT_EQ(first.frames.size(), 2u);
    EXPECT_FALSE(a.IsRunning());

    Coroutine b = Start(second, AfterFrames(&second, 2));
    EXPECT_EQ(b.slot, a.slot) << "the ended routine's slot is reused";
    // Both handles carry the same slot number, so the slot alone cannot identify a routine. If it
    // did, this call would end the second routine and its mark in frame 2 would be missing.
    host.StopCoroutine(a);          // ended: must not touch the routine now in its slot
    host.StopCoroutine(Coroutine{});  // empty: nothing
    runtime.StepFrames(2);
    EXPECT_EQ(second.frames, (std::vector<int>{0, 2}));

    Steps third;
    Coroutine c = Start(third, AfterFrames(&third, 1));
    // Stopped before its wait is over, the routine keeps only the mark from the start call.
    host.StopCoroutine(c);
    runtime.StepFrames(3);
    EXPECT_EQ(third.frames, std::vector<int>{0});
}

TEST_F(RoutineTest, AnotherComponentsHandleDoesNotStopTheRoutine) {
    Host& other = engine::GameObject::Create("other").AddComponent<Host>();
    Steps steps;
    Coroutine c = Start(steps, AfterFrames(&steps, 1));
    // A routine belongs to the component it was started on, and a stop request through another
    // component is ignored.
    other.StopCoroutine(c);
    runtime.StepFrame();
    EXPECT_EQ(steps.frames, (std::vector<int>{0, 1}));
}

TEST_F(RoutineTest, DeactivatingTheObjectEndsItsRoutinesForGood) {
    Steps steps;
    Start(steps, AfterSeconds(&steps, 0.5f));
    runtime.StepFrame(0.25f);
    host.gameObject().SetActive(false);
    // With this frame the 0.5 s wait would be over, but the object is inactive. The four frames
    // after reactivation bring no second mark either, so the routine has ended and is not merely
    // paused.
    runtime.StepFrame(0.25f);
    host.gameObject().SetActive(true);
    runtime.StepFrames(4, 0.25f);
    EXPECT_EQ(steps.frames, std::vector<int>{0});
}

TEST_F(RoutineTest, DeactivatingAParentEndsTheChildsRoutines) {
    auto& parent = engine::GameObject::Create("parent");
    Host& child = engine::GameObject::Create("child", &parent.transform()).AddComponent<Host>();
    Steps steps;
    steps.startFrame = engine::Time::frameCount();
    child.StartCoroutine(AfterFrames(&steps, 1));
    // The child's own flag stays on; losing its active state through the parent is enough to end
    // its routines.
    parent.SetActive(false);
    runtime.StepFrames(2);
    EXPECT_EQ(steps.frames, std::vector<int>{0});
}

TEST_F(RoutineTest, DestroyingTheComponentAloneEndsItsRoutines) {
    Host& second = host.gameObject().AddComponent<Host>();
    Steps mine, theirs;
    Start(mine, AfterFrames(&mine, 2));
    theirs.startFrame = engine::Time::frameCount();
    // Both components sit on one object, so this tells routines tied to a component from routines
    // tied to its object.
    second.StartCoroutine(AfterFrames(&theirs, 2));
    // The removal takes place at the end of the first frame, after that frame's routine pass. A
    // wait of two frames is needed so that the routine is still waiting when its component goes.
    engine::Object::Destroy(host);
    runtime.StepFrames(3);
    EXPECT_EQ(mine.frames, std::vector<int>{0});
    EXPECT_EQ(theirs.frames, (std::vector<int>{0, 2})) << "the other component's routine is untouched";
}

TEST_F(RoutineTest, DisablingTheComponentAloneKeepsItsRoutines) {
    Steps steps;
    Start(steps, AfterFrames(&steps, 1));
    // Disabling the component is weaker than deactivating the object: the component's routines go
    // on as if nothing had changed.
    host.SetEnabled(false);
    runtime.StepFrame();
    EXPECT_EQ(steps.frames, (std::vector<int>{0, 1}));
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectRunsNothingAndGivesAnEmptyHandle) {
    host.gameObject().SetActive(false);
    Steps steps;
    // With a wait of zero frames a started routine would leave both marks at once, so an empty
    // list shows that not even the first step ran.
    Coroutine c = Start(steps, AfterFrames(&steps, 0));
    EXPECT_FALSE(c);
    EXPECT_TRUE(steps.frames.empty());
}

// Kept outside the routine and its object so that it can still be counted and read after both are
// gone.
int g_stepsAfterSelfDestroy = 0;

// With the immediate form the object is destroyed while its own routine is still running. The
// routine then continues to its next co_await and is never resumed. Nothing may use self after the
// destroy call.
Routine DestroysOwnObject(Host* self, bool immediately) {
    co_await engine::WaitForFrames(1);
    if (immediately)
        engine::Object::DestroyImmediate(self->gameObject());
    else
        engine::Object::Destroy(self->gameObject());
    co_await engine::WaitForFrames(1);
    ++g_stepsAfterSelfDestroy;
}

TEST_F(RoutineTest, RoutineMayDestroyItsOwnObject) {
    for (bool immediately : {false, true}) {
        // Reset for each round so that a late step in the first cannot show up in the second.
        g_stepsAfterSelfDestroy = 0;
        Host& victim = engine::GameObject::Create("victim").AddComponent<Host>();
        engine::Handle<Host> handle(victim);
        victim.StartCoroutine(DestroysOwnObject(&victim, immediately));
        runtime.StepFrames(3);
        EXPECT_FALSE(handle) << "immediately=" << immediately;
        EXPECT_EQ(g_stepsAfterSelfDestroy, 0) << "immediately=" << immediately;
    }
}

// Takes a pointer to the handle because the handle exists only once StartCoroutine has returned.
// The first wait makes sure it has been assigned by the time it is read.
Routine StopsItself(Host* self, Coroutine* me, int* after) {
    co_await engine::WaitForFrames(1);
    // Stopping does not cut the running step short. The routine runs on to its next co_await and
    // stays there for good, so the counter is never raised.
    self->StopCoroutine(*me);
    co_await engine::WaitForFrames(1);
    ++*after;
}

TEST_F(RoutineTest, RoutineMayStopItself) {
    Coroutine me;
    int after = 0;
    me = host.StartCoroutine(StopsItself(&host, &me, &after));
    runtime.StepFrames(3);
    EXPECT_EQ(after, 0);
    EXPECT_FALSE(me.IsRunning());
}

Routine WaitsOnPredicate(Steps* steps, bool* flag, bool until) {
    steps->Mark();
    // The WaitWhile condition is negated, so both forms end when the flag turns true and one set
    // of expectations fits both.
    if (until)
        co_await engine::WaitUntil([flag] { return *flag; });
    else
        co_await engine::WaitWhile([flag] { return !*flag; });
    steps->Mark();
}

TEST_F(RoutineTest, PredicateWaitsAreCheckedFromTheNextFrameOn) {
    for (bool until : {true, false}) {
        bool flag = true;  // already true: still waits one frame
        Steps steps;
        Start(steps, WaitsOnPredicate(&steps, &flag, until));
        EXPECT_EQ(steps.frames.size(), 1u);
        runtime.StepFrame();
        EXPECT_EQ(steps.frames, (std::vector<int>{0, 1})) << "until=" << until;

        flag = false;
        Steps later;
        Start(later, WaitsOnPredicate(&later, &flag, until));
        // Three frames pass with the flag false, then it turns true before the fourth, in which
        // the check succeeds. The expected second mark is therefore 4.
        runtime.StepFrames(3);
        flag = true;
        runtime.StepFrame();
        EXPECT_EQ(later.frames, (std::vector<int>{0, 4})) << "until=" << until;
    }
}

// The awaited handle is passed by value, so the routine holds its own copy while suspended.
Routine WaitsForOther(Steps* steps, Coroutine other) {
    steps->Mark();
    co_await other;
    steps->Mark();
}

TEST_F(RoutineTest, AwaitingAHandleGoesOnAfterThatRoutineEnds) {
    Steps first, waiter;
    Coroutine a = Start(first, AfterFrames(&first, 2));
    // Started after the awaited routine and so visited later in the pass. It sees the end in frame
    // 2 and goes on in that frame instead of the next.
    Start(waiter, WaitsForOther(&waiter, a));
    runtime.StepFrames(4);
    EXPECT_EQ(first.frames, (std::vector<int>{0, 2}));
    EXPECT_EQ(waiter.frames, (std::vector<int>{0, 2})) << "same pass: it was started after the awaited one";

    Steps ended;
    Start(ended, WaitsForOther(&ended, a));  // already over: no wait at all
    EXPECT_EQ(ended.frames, (std::vector<int>{0, 0}));
}

}  // namespace
