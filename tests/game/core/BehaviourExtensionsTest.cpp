/*
 * Pins down the timing of the coroutine helpers: on which frame each progress value, tick and
 * callback arrives, and what happens on zero, negative, null or interrupted input. A test starts a
 * helper on the owner component, passing delegates made by Trace, then drives the engine through
 * Step, which numbers the frames. Trace records everything with its frame number, and the test
 * compares that record with the expected one. Since the delegates write to the one trace in the
 * fixture, tests that loop over cases stop the old routines before clearing it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/BehaviourExtensions.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/TestRuntime.h"
#include "engine/core/Time.h"

namespace popshop {
namespace {

using BE = BehaviourExtensions;

struct Owner : engine::Component {};

// What a routine reported, frame by frame: progress values, ticks and the callback.
struct Trace {
    std::vector<float> values;
    std::vector<int> ticks;
    std::vector<std::string> events;  // "act", "tick 2", "done" with the frame they came in
    // Counted by Step, not by the engine. Frame 0 means inside the starting call, before any step
    // has run.
    int frame = 0;
    // Stays -1 until the callback comes, which keeps "never" distinct from 0, "inside the call".
    int doneFrame = -1;
    int doneCount = 0;
    // The returned delegate holds a pointer to this Trace, so the Trace must outlive the routine.
    // Assigning a fresh Trace{} over it keeps the address, which means a routine still running
    // would go on writing into the new record.
    BE::Act Act() {
        return [this](float v) {
            values.push_back(v);
            events.push_back(std::to_string(frame) + " act");
        };
    }
    BE::TimerAction Tick() {
        return [this](int n) {
            ticks.push_back(n);
            events.push_back(std::to_string(frame) + " tick " + std::to_string(n));
        };
    }
    BE::Action Done() {
        return [this] {
            ++doneCount;
            doneFrame = frame;
            events.push_back(std::to_string(frame) + " done");
        };
    }
};

class BehaviourExtensionsTest : public ::testing::Test {
protected:
    void Step(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // Raised before the engine steps, so whatever runs during the first step is recorded
            // as frame 1.
            ++trace.frame;
            rt.StepFrame(dt);
        }
    }
    // Steps until the callback came (at most `limit` frames), then two more to show nothing follows.
    void StepUntilDone(float dt, int limit = 20) {
        // The limit keeps a callback that never comes from hanging the test; the caller's check on
        // doneCount then fails instead.
        for (int i = 0; i < limit && trace.doneCount == 0; ++i) Step(dt);
        Step(dt, 2);
    }

    // Member order matters here: object needs the runtime to exist, and owner is added to object,
    // so each initialiser relies on the ones above it.
    engine::TestRuntime rt;
    engine::GameObject& object = engine::GameObject::Create("Owner");
    Owner& owner = object.AddComponent<Owner>();
    Trace trace;
};

void ExpectValues(const std::vector<float>& got, const std::vector<float>& want, const std::string& what) {
    // A fatal assertion leaves only this helper, not the calling test, but it does keep the loop
    // below from reading past the end of the shorter vector.
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-5f) << what << " value " << i;
    if (!got.empty()) {
        // Middle values are sums of float steps and get a small tolerance. The last one is
        // compared exactly, because callers may rely on ending at precisely the final value.
        EXPECT_EQ(got.back(), want.back()) << what << ": the last value is exact";
    }
}

TEST_F(BehaviourExtensionsTest, LerpSteps) {
    struct Case { float dt, duration, timeScale; std::vector<float> values; const char* what; };
    // Progress is the summed scaled time over the duration, held at 1. With steps of 0.3 the sum
    // goes 0.9, then 1.2, which is reported as 1. At time scale 0.5 a 0.25 frame adds 0.125, so
    // eight steps are needed. A zero or negative duration still gives both 0 and 1, with the 1
    // arriving in the first step.
    const Case cases[] = {
        {0.25f, 1, 1, {0, 0.25f, 0.5f, 0.75f, 1}, "quarters"},
        {0.3f, 1, 1, {0, 0.3f, 0.6f, 0.9f, 1}, "never past 1"},
        {0.25f, 1, 0.5f, {0, 0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.75f, 0.875f, 1}, "scaled time"},
        {0.25f, 0, 1, {0, 1}, "no duration"},
        {0.f, 0, 1, {0, 1}, "no duration in a frame of no time"},
        {0.25f, -2, 1, {0, 1}, "negative duration"},
    };
    for (const auto& c : cases) {
        owner.StopAllCoroutines();  // nothing of the last case runs on
        trace = Trace{};
        engine::Time::SetTimeScale(c.timeScale);
        BE::CallLerp(owner, c.duration, trace.Act(), trace.Done());
        ASSERT_EQ(trace.values.size(), 1u) << c.what << ": act(0) runs inside the call";
        StepUntilDone(c.dt);
        ExpectValues(trace.values, c.values, c.what);
        EXPECT_EQ(trace.doneCount, 1) << c.what;
        EXPECT_EQ(trace.events.back(), std::to_string(trace.doneFrame) + " done") << c.what;
        EXPECT_EQ(trace.events[trace.events.size() - 2], std::to_string(trace.doneFrame) + " act")
            << c.what << ": act(1) and the callback share a step";
    }
}

TEST_F(BehaviourExtensionsTest, LerpFormsWithOtherClocks) {
    // Real time ignores the time scale.
    engine::Time::SetTimeScale(0);
    // With the time scale at 0 a lerp on scaled time would never advance, so reaching 1 shows that
    // the real clock is used.
    BE::CallLerpRealtime(owner, 1, trace.Act(), trace.Done());
    StepUntilDone(0.25f);
    ExpectValues(trace.values, {0, 0.25f, 0.5f, 0.75f, 1}, "real time");

    // A pause longer than the whole duration: straight to 1.
    trace = Trace{};
    engine::Time::SetTimeScale(1);
    BE::CallLerpRealtime(owner, 1, trace.Act(), trace.Done());
    // The clock jumps five seconds with no frame in between, so the single step that follows finds
    // the one-second lerp long over.
    rt.AdvanceRealTime(5);
    Step(0.01f);
    ExpectValues(trace.values, {0, 1}, "long pause");
    EXPECT_EQ(trace.doneCount, 1);

    // Fixed steps add the fixed step delta.
    trace = Trace{};
    // Fixed delta and frame time are equal, which gives one fixed step per frame and the same
    // quarters as before.
    engine::Time::SetFixedDeltaTime(0.25f);
    BE::CallFixedLerp(owner, 1, trace.Act(), trace.Done());
    StepUntilDone(0.25f);
    ExpectValues(trace.values, {0, 0.25f, 0.5f, 0.75f, 1}, "fixed steps");

    // The smoothed delta still ends on exactly 1.
    trace = Trace{};
    BE::CallLerpSmooth(owner, 1, trace.Act(), trace.Done());
    StepUntilDone(0.25f);
    EXPECT_EQ(trace.values.front(), 0);
    EXPECT_EQ(trace.values.back(), 1);
    EXPECT_EQ(trace.doneCount, 1);
    // Smoothed steps have no simple exact values, so the interior points are only required to rise
    // strictly and stay below 1. The first and last are checked above.
    for (std::size_t i = 1; i + 1 < trace.values.size(); ++i) {
        EXPECT_GT(trace.values[i], trace.values[i - 1]);
        EXPECT_LT(trace.values[i], 1);
    }
}

TEST_F(BehaviourExtensionsTest, UnstartedLerpRunsNested) {
    struct Nest {
        // A static function taking a pointer, not a capturing lambda: coroutine parameters are
        // copied into its frame, while a lambda's captures live in the lambda object and could be
        // gone when the coroutine resumes.
        static engine::Routine Run(Trace* trace) {
            engine::Routine lerp = BE::DoCallLerp(0.5f, trace->Act(), trace->Done());
            co_await std::move(lerp);
            trace->events.push_back(std::to_string(trace->frame) + " after");
        }
    };
    owner.StartCoroutine(Nest::Run(&trace));
    // Even nested, the lerp makes its act(0) call before StartCoroutine returns.
    ASSERT_EQ(trace.values.size(), 1u);
    StepUntilDone(0.25f);
    ExpectValues(trace.values, {0, 0.5f, 1}, "nested");
    ASSERT_GE(trace.events.size(), 2u);
    // Cuts off the frame number, so the test requires the outer routine to resume last but leaves
    // open in which frame.
    EXPECT_EQ(trace.events.back().substr(trace.events.back().find(' ')), " after");
}

TEST_F(BehaviourExtensionsTest, TimerSteps) {
    struct Case {
        float seconds, firstTime, interval;
        std::vector<float> frames;
        std::vector<std::string> events;
        const char* what;
    };
    // Ticks count from 2, and the remainder of an interval carries over. With 0.3 frames the
    // accumulator reaches 1.2 in frame 4, ticks and keeps 0.2, then reaches 1.1 in frame 7. A 2.5
    // frame ticks twice and keeps 0.5, so another 0.5 completes the next tick. The firstTime of
    // 0.75 brings the first tick forward to frame 1 but does not shorten the wait: the callback
    // still needs four frames of 0.25.
    const Case cases[] = {
        {3, 0, 1, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f},
         {"2 tick 2", "4 tick 3", "6 tick 4", "6 done"}, "a tick per whole interval, the callback after"},
        {2, 0, 1, {0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f},
         {"4 tick 2", "7 tick 3", "7 done"}, "frames that do not divide the interval"},
        {10, 0, 1, {2.5f, 0.5f}, {"1 tick 2", "1 tick 3", "2 tick 4"}, "a long frame ticks twice and keeps the rest"},
        {1, 0.75f, 1, {0.25f, 0.25f, 0.25f, 0.25f, 0.25f}, {"1 tick 2", "4 done"}, "the accumulator starts at firstTime"},
        {1, 0, 0, {0.5f, 0.5f, 0.5f}, {"2 done"}, "no interval: a plain wait"},
        {1, 0, -1, {0.5f, 0.5f, 0.5f}, {"2 done"}, "negative interval: a plain wait"},
    };
    for (const auto& c : cases) {
        owner.StopAllCoroutines();  // nothing of the last case runs on
        trace = Trace{};
        engine::LogCapture log;
        BE::CallTimer(owner, c.seconds, c.firstTime, c.interval, trace.Tick(), trace.Done());
        EXPECT_TRUE(trace.events.empty()) << c.what << ": no call at the start";
        // Plays a fixed list of frames instead of waiting for the callback, since the ten-second
        // case never gets that far. Frames after the expected end show that nothing more is
        // reported.
        for (float dt : c.frames) Step(dt);
        EXPECT_EQ(trace.events, c.events) << c.what;
        // The error is expected exactly when the interval is zero or negative, so the valid cases
        // also prove that no such error is logged.
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, "interval"), c.interval <= 0) << c.what;
    }
}

TEST_F(BehaviourExtensionsTest, RealtimeTimerTicksAtMostOncePerStep) {
    BE::CallTimerRealtime(owner, 3, 1, trace.Tick(), trace.Done());
    EXPECT_EQ(trace.ticks, std::vector<int>{1}) << "1 inside the call";
    // Two halves make one whole interval, and the count passed on is the whole intervals elapsed
    // plus one, here 2. After three seconds it is 4, so 3 is skipped, unlike CallTimer, which
    // makes a separate call for every interval.
    Step(0.5f, 2);
    EXPECT_EQ(trace.ticks, (std::vector<int>{1, 2}));
    Step(2.0f);  // two more intervals in one step: one call with the count reached
    EXPECT_EQ(trace.ticks, (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(trace.doneCount, 1);
    EXPECT_EQ(trace.events.back(), "3 done");

    // No interval: an error, no ticks, a plain wait.
    trace = Trace{};
    engine::LogCapture log;
    BE::CallTimerRealtime(owner, 1, 0, trace.Tick(), trace.Done());
    Step(0.5f, 3);
    // The tick that normally comes inside the call is left out too when there is no interval.
    EXPECT_TRUE(trace.ticks.empty());
    EXPECT_EQ(trace.doneFrame, 2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "interval"));
}

TEST_F(BehaviourExtensionsTest, Waits) {
    struct Case { const char* what; std::function<void(Trace&)> start; float dt; int firesInFrame; };
    // Zero means different things by unit: zero seconds still waits for the next frame, while zero
    // or negative frames call back before the helper returns. The real-time case rounds up to
    // whole frames: 0.4, 0.8, then 1.2 passes one second in frame 3.
    const Case cases[] = {
        {"0 seconds: the next frame", [&](Trace& t) { BE::CallWaitForSeconds(owner, 0, t.Done()); }, 0.25f, 1},
        {"half a second", [&](Trace& t) { BE::CallWaitForSeconds(owner, 0.5f, t.Done()); }, 0.25f, 2},
        {"0 frames: inside the call", [&](Trace& t) { BE::CallWaitForFrame(owner, 0, t.Done()); }, 0.25f, 0},
        {"-1 frames: inside the call", [&](Trace& t) { BE::CallWaitForFrame(owner, -1, t.Done()); }, 0.25f, 0},
        {"2 frames", [&](Trace& t) { BE::CallWaitForFrame(owner, 2, t.Done()); }, 0.25f, 2},
        {"one frame", [&](Trace& t) { BE::CallWaitForOneFrame(owner, t.Done()); }, 0.25f, 1},
        {"real seconds", [&](Trace& t) { BE::CallWaitForRealTimeSeconds(owner, 1, t.Done()); }, 0.4f, 3},
    };
    for (const auto& c : cases) {
        owner.StopAllCoroutines();  // nothing of the last case runs on
        trace = Trace{};
        c.start(trace);
        StepUntilDone(c.dt, 6);
        EXPECT_EQ(trace.doneCount, 1) << c.what;
        EXPECT_EQ(trace.doneFrame, c.firesInFrame) << c.what;
    }
}

TEST_F(BehaviourExtensionsTest, FixedStepWaitsCountFixedSteps) {
    struct Case { const char* what; float fixedDelta; int steps; int firesInFrame; };
    // Frames last 0.25 throughout. Five steps of 0.1 need 0.5 seconds, so that callback falls in
    // frame 2 even though five steps were asked for.
    const Case cases[] = {
        {"0 fixed steps: inside the call", 0.25f, 0, 0},
        {"one fixed step a frame", 0.25f, 3, 3},
        {"several fixed steps in one frame", 0.1f, 5, 2},  // 2 steps in frame 1, then 3 more in frame 2
    };
    for (const auto& c : cases) {
        owner.StopAllCoroutines();
        trace = Trace{};
        engine::Time::SetFixedDeltaTime(c.fixedDelta);
        Step(0.25f);  // settles the fixed-step clock on the new delta
        // The settling step above was counted as well, so the count starts over to make
        // firesInFrame relative to the call.
        trace.frame = 0;
        BE::CallWaitForFixedStep(owner, c.steps, trace.Done());
        StepUntilDone(0.25f, 6);
        EXPECT_EQ(trace.doneCount, 1) << c.what;
        EXPECT_EQ(trace.doneFrame, c.firesInFrame) << c.what;
    }
    trace = Trace{};
    engine::Time::SetFixedDeltaTime(0.25f);
    BE::CallWaitForOneFixedStep(owner, trace.Done());
    EXPECT_EQ(trace.doneCount, 0) << "never inside the call";
    StepUntilDone(0.25f, 6);
    EXPECT_EQ(trace.doneFrame, 1);
}

TEST_F(BehaviourExtensionsTest, WaitsWithProgress) {
    BE::CallWaitForSeconds(owner, 0.5f, trace.Act(), trace.Done());
    StepUntilDone(0.25f);
    // These waits report elapsed seconds, not a fraction: half of the 0.5 wait shows as 0.25,
    // where a lerp would report 0.5.
    ExpectValues(trace.values, {0, 0.25f, 0.5f}, "scaled seconds, unclamped");
    EXPECT_EQ(trace.doneFrame, 2);

    trace = Trace{};
    BE::CallWaitForRealTimeSeconds(owner, 1, trace.Act(), trace.Done());
    StepUntilDone(0.4f);
    // The third step reaches 1.2 real seconds, but the reported value is held at the duration of
    // 1.
    ExpectValues(trace.values, {0, 0.4f, 0.8f, 1}, "real seconds end on the duration");
    EXPECT_EQ(trace.doneFrame, 3);
}

TEST_F(BehaviourExtensionsTest, AMissingDelegateEndsItsRoutineWithAnError) {
    engine::LogCapture log;
    engine::Coroutine lerp;
    // The null delegate is hit during the call itself, as act(0) would be. The failure ends the
    // routine and goes to the log instead of reaching the caller, and the done callback is not
    // made.
    EXPECT_NO_THROW(lerp = BE::CallLerp(owner, 1, nullptr, trace.Done()));
    Step(0.25f, 8);
    EXPECT_FALSE(lerp.IsRunning());
    EXPECT_EQ(trace.doneCount, 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ended with an error"));

    // The act calls before the missing callback still came.
    BE::CallLerp(owner, 0.5f, trace.Act(), nullptr);
    EXPECT_NO_THROW(Step(0.25f, 4));
    // The full run up to act(1) comes first, so a null callback costs only the callback.
    ExpectValues(trace.values, {0, 0.5f, 1}, "values before the missing callback");
}

TEST_F(BehaviourExtensionsTest, StoppedOrOrphanedRoutinesMakeNoFurtherCall) {
    const engine::Coroutine lerp = BE::CallLerp(owner, 1, trace.Act(), trace.Done());
    Step(0.25f);
    BE::SafeStopRoutine(owner, lerp);
    Step(0.25f, 8);
    ExpectValues(trace.values, {0, 0.25f}, "stopped lerp");
    EXPECT_EQ(trace.doneCount, 0);
    // Stopping a routine that has ended, or an empty handle, must simply do nothing; these lines
    // pass by not failing.
    BE::SafeStopRoutine(owner, lerp);                // already ended
    BE::SafeStopRoutine(owner, engine::Coroutine{});  // null

    trace = Trace{};
    BE::CallWaitForSeconds(owner, 1, trace.Done());
    Step(0.25f);
    object.SetActive(false);
    Step(0.25f, 8);
    // Reactivating the object does not bring its routines back, so the eight frames that follow
    // would expose a wait that had merely been paused.
    object.SetActive(true);
    Step(0.25f, 8);
    EXPECT_EQ(trace.doneCount, 0) << "the routine died with its deactivated object";

    trace = Trace{};
    engine::GameObject& doomed = engine::GameObject::Create("Doomed");
    BE::CallLerp(doomed.AddComponent<Owner>(), 1, trace.Act(), trace.Done());
    Step(0.25f);
    engine::Object::Destroy(&doomed);
    Step(0.25f, 8);
    // The 0.5 arrives after Destroy was called: the object still gets one more step of its routine
    // before it is gone.
    ExpectValues(trace.values, {0, 0.25f, 0.5f}, "a lerp on a destroyed object");
    EXPECT_EQ(trace.doneCount, 0) << "no act(1) and no callback once its object is gone";

    trace = Trace{};
    object.SetActive(false);
    const engine::Coroutine none = BE::CallLerp(owner, 1, trace.Act(), trace.Done());
    // The handle converts to false, and even act(0), which otherwise runs inside the call, is not
    // made.
    EXPECT_FALSE(none);
    EXPECT_TRUE(trace.values.empty()) << "nothing starts on an inactive object";
}

}  // namespace
}  // namespace popshop
