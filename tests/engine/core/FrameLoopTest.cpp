// The frame loop: the order of phases and systems within a frame, fixed steps and the time
// scale, the frame clock values, and the platform message queue.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "CoreTestSupport.h"
#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/MessageQueue.h"
#include "engine/core/StartupHooks.h"
#include "engine/core/TestRuntime.h"
#include "engine/core/Time.h"

namespace {

using coretest::Journal;
using engine::FrameLoop;
using engine::FramePhase;
using engine::GameObject;
using engine::Time;

// Each of these three routines suspends once and writes a single journal line when it resumes, so
// the position of that line shows where in the frame that kind of wait is served. The journal is
// held by pointer and must outlive the routine.
engine::Routine WaitsForFixedStep(Journal* journal) {
    co_await engine::WaitForFixedUpdate();
    journal->push_back("routine.AfterFixedStep");
}

engine::Routine WaitsForEndOfFrame(Journal* journal) {
    co_await engine::WaitForEndOfFrame();
    journal->push_back("routine.EndOfFrame");
}

engine::Routine WaitsOneFrame(Journal* journal) {
    co_await engine::WaitForFrames(1);
    journal->push_back("routine.Frame");
}

class FrameLoopTest : public ::testing::Test {
protected:
    // Declared before the runtime because members are destroyed in reverse order: recorders and
    // systems still alive at teardown need a journal to write to.
    Journal journal;
    engine::TestRuntime runtime;
    // Registers one system per listed phase, which writes "system." and its name when it runs. The
    // lambda keeps its own std::string copy of the name but reaches the journal through the
    // fixture, so the fixture must be alive whenever a frame is stepped.
    void AddSystems() {
        struct Named { FramePhase phase; const char* name; };
        for (auto [phase, name] : {Named{FramePhase::Input, "Input"}, Named{FramePhase::FixedStep, "Physics"},
                                   Named{FramePhase::Update, "EveryUpdate"}, Named{FramePhase::LateUpdate, "AfterFrame"},
                                   Named{FramePhase::Render, "Render"}, Named{FramePhase::AfterRender, "AfterRender"}})
            FrameLoop::AddSystem(phase, name, [this, n = std::string(name)] { journal.push_back("system." + n); });
    }
};

TEST_F(FrameLoopTest, PhasesRunInTheFrameOrder) {
    auto& recorder = coretest::AddRecorder("c", journal);
    AddSystems();
    // Without this frame "c.Start" would show up in the compared list. 0.001 s is far below the
    // 0.02 s step, so it triggers no FixedUpdate, and the 0.021 s gathered after the next frame
    // still gives just one.
    runtime.StepFrame(0.001f);  // settle Start
    recorder.StartCoroutine(WaitsForFixedStep(&journal));
    recorder.StartCoroutine(WaitsForEndOfFrame(&journal));
    recorder.StartCoroutine(WaitsOneFrame(&journal));
    journal.clear();
    runtime.StepFrame(0.02f);  // exactly one fixed step
    // Within a phase the component callbacks come before the systems. The fixed-step wait resumes
    // after the physics system, the frame wait between Update and LateUpdate, and the end-of-frame
    // wait after everything else.
    EXPECT_EQ(journal, (Journal{"system.Input", "c.FixedUpdate", "system.Physics", "routine.AfterFixedStep",
                                "c.Update", "system.EveryUpdate", "routine.Frame", "c.LateUpdate", "system.AfterFrame",
                                "system.Render", "system.AfterRender", "routine.EndOfFrame"}));
}

TEST_F(FrameLoopTest, FixedStepsFollowScaledTimeAndCatchUpOnlySoFar) {
    struct Case { float timeScale; float dt; int frames; int wantSteps; };
    // Steps come from the scaled time added up over the frames: 60 frames of 1/60 s make 1 s, or
    // 50 steps of 0.02 s, and 10 frames of 0.02 s at half scale make 0.1 s, or 5 steps. The last
    // case holds time for 500 steps in a single frame, but a frame runs 16 at most.
    for (auto c : {Case{1.f, 0.02f, 10, 10}, Case{1.f, 1.f / 60.f, 60, 50}, Case{0.5f, 0.02f, 10, 5},
                   Case{0.f, 0.02f, 10, 0}, Case{1.f, 10.f, 1, 16}}) {
        // Every case builds its own runtime before it sets the scale and adds the counting system,
        // which captures that case's counter by reference.
        engine::TestRuntime local;
        Time::SetTimeScale(c.timeScale);
        int steps = 0;
        FrameLoop::AddSystem(FramePhase::FixedStep, "count", [&] { ++steps; });
        local.StepFrames(c.frames, c.dt);
        EXPECT_EQ(steps, c.wantSteps) << "scale " << c.timeScale << ", " << c.frames << " frames of " << c.dt;
    }
}

TEST_F(FrameLoopTest, FrameClockValues) {
    runtime.StepFrame(0.25f);
    EXPECT_EQ(Time::frameCount(), 1);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.25f);
    // After a single frame there is just one delta to smooth, so the smoothed value equals it.
    EXPECT_FLOAT_EQ(Time::smoothDeltaTime(), 0.25f);
    Time::SetTimeScale(0.5f);
    runtime.StepFrame(0.5f);
    // The 0.5 s frame counts for 0.25 s at half scale. Scaled time is then 0.25 + 0.25 = 0.5 s,
    // while unscaled time is 0.25 + 0.5 = 0.75 s.
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.5f);
    EXPECT_FLOAT_EQ(Time::time(), 0.5f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.75f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    // The fixed step keeps its length in scaled time, so at half scale it spans twice as much real
    // time: 0.02 / 0.5 = 0.04 s.
    EXPECT_FLOAT_EQ(Time::fixedUnscaledDeltaTime(), 0.04f);

    // No frame is stepped here, yet the real-time clock moves on from 0.75 s to 1.75 s. The tick
    // count is the same moment in milliseconds.
    runtime.AdvanceRealTime(1.0);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 1.75f) << "live, between frames too";
    EXPECT_EQ(Time::tickCount(), 1750);
    runtime.AdvanceRealTime(4294967.296);  // 2^32 ms later the tick wraps back
    EXPECT_EQ(Time::tickCount(), 1750);

    std::int64_t now = runtime.clock().UtcNowTicks();
    // The offset is given in ticks, here nine hours. It changes what the local offset reports and
    // leaves UTC as it was.
    runtime.clock().SetLocalOffset(9 * 3600 * engine::kTicksPerSecond);
    EXPECT_EQ(Time::UtcNowTicks(), now);
    EXPECT_EQ(Time::LocalOffsetTicks(), 9 * 3600 * engine::kTicksPerSecond);
}

// Samples the delta at two resume points of the same routine: right after a fixed step, then in
// the ordinary frame pass.
engine::Routine ReadsDeltaAfterFixedStep(std::vector<float>* deltas) {
    co_await engine::WaitForFixedUpdate();
    deltas->push_back(Time::deltaTime());
    co_await engine::WaitForFrames(1);
    deltas->push_back(Time::deltaTime());
}

TEST_F(FrameLoopTest, InsideAFixedStepDeltaTimeIsTheFixedStep) {
    std::vector<float> deltas;
    FrameLoop::AddSystem(FramePhase::FixedStep, "physics", [&] { deltas.push_back(Time::deltaTime()); });
    GameObject::Create("host").AddComponent<coretest::Host>().StartCoroutine(ReadsDeltaAfterFixedStep(&deltas));
    // 0.025 s allows one step and leaves 0.005 s over. The next frame raises that to 0.015 s,
    // still short of a step, so the physics system adds no second value and the last entry comes
    // from the routine alone.
    runtime.StepFrame(0.025f);
    runtime.StepFrame(0.01f);
    EXPECT_EQ(deltas, (std::vector<float>{0.02f, 0.02f, 0.01f})) << "physics, woken routine, then a frame wait";
    EXPECT_FALSE(Time::inFixedTimeStep());
}

TEST_F(FrameLoopTest, RemovedSystemStopsAndAThrowingOneIsLogged) {
    engine::LogCapture capture;
    int runs = 0;
    engine::SystemId id = FrameLoop::AddSystem(FramePhase::Update, "counter", [&] { ++runs; });
    // The name given at registration has to appear in the error log, since that is what tells a
    // reader which system threw.
    FrameLoop::AddSystem(FramePhase::Update, "broken", [] { throw std::runtime_error("no pan"); });
    runtime.StepFrame();
    // Removal goes by the id from AddSystem. The second frame would raise the count to 2 if the
    // system were still registered.
    FrameLoop::RemoveSystem(id);
    runtime.StepFrame();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "broken"));
}

class Receiver : public engine::Component {
public:
    std::vector<std::string> got;
protected:
    void Awake() override {
        // Messages are matched by this name on the object they are addressed to. Registering in
        // Awake makes the receiver ready as soon as AddComponent returns on an active object.
        RegisterMessageReceiver("OnRewarded", [this](const std::string& arg) { got.push_back(arg); });
    }
};

TEST_F(FrameLoopTest, MessagesFromOtherThreadsArriveOnTheNextFrame) {
    auto& receiver = GameObject::Create("QuenlorManager").AddComponent<Receiver>();
    std::thread platform([] { engine::MessageQueue::Send("QuenlorManager", "OnRewarded", "SUCCESS"); });
    // Joining first means the message has surely been sent before the check below, so an empty
    // list shows queued delivery and not a thread that has yet to run. It also keeps the list free
    // of concurrent access.
    platform.join();
    EXPECT_TRUE(receiver.got.empty()) << "delivered by the frame loop, not by the sender";
    runtime.StepFrame();
    EXPECT_EQ(receiver.got, std::vector<std::string>{"SUCCESS"});

    // Two ways to miss: an object name nobody has, and a known object without a receiver of that
    // name. Both become warnings that carry the missing name, and neither reaches the registered
    // receiver.
    engine::LogCapture capture;
    engine::MessageQueue::Send("Nobody", "OnRewarded", "x");
    engine::MessageQueue::Send("QuenlorManager", "OnClosed", "x");
    runtime.StepFrame();
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "Nobody"));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "OnClosed"));
    EXPECT_EQ(receiver.got.size(), 1u);
}

TEST_F(FrameLoopTest, PauseAndQuitReachEveryActiveComponent) {
    class Listener : public engine::Component {
    public:
        // Both callbacks use this pointer without a check, so it has to be set before the first
        // pause or quit notice.
        Journal* journal = nullptr;
    protected:
        void OnApplicationPause(bool paused) override { journal->push_back(paused ? "pause" : "resume"); }
        void OnApplicationQuit() override { journal->push_back("quit"); }
    };
    GameObject::Create("listener").AddComponent<Listener>().journal = &journal;
    runtime.StepFrame();
    engine::Application::SetPaused(true);
    engine::Application::SetPaused(true);  // no change, no call
    engine::Application::SetPaused(false);
    engine::Application::Quit();
    EXPECT_TRUE(engine::Application::isQuitRequested());
    // One "quit" line is expected from the request and both notices together, so components hear
    // of quitting once even if the platform reports it again.
    runtime.NotifyQuit();
    runtime.NotifyQuit();
    EXPECT_EQ(journal, (Journal{"pause", "resume", "quit"}));
}

TEST(StartupHooks, RunOnceInOrderAndAFailingOneDoesNotStopTheRest) {
    // Hooks are kept in static state and the ones below capture locals by reference. Clearing at
    // both ends keeps earlier hooks out of this test and these from running after their captures
    // are gone.
    engine::StartupHooks::Clear();
    engine::LogCapture capture;
    std::vector<std::string> ran;
    engine::StartupHooks::Register("game", [&] {
        ran.push_back("game");
        // Registered while the hooks are already running, so it takes its place behind
        // "publisher", which was in the list before it.
        engine::StartupHooks::Register("late", [&] { ran.push_back("late"); });
    });
    engine::StartupHooks::Register("broken", [] { throw std::runtime_error("no root object"); });
    engine::StartupHooks::Register("publisher", [&] { ran.push_back("publisher"); });
    engine::StartupHooks::RunAll();
    // The second call must not repeat a hook that has run, and that includes the one that threw.
    engine::StartupHooks::RunAll();
    EXPECT_EQ(ran, (std::vector<std::string>{"game", "publisher", "late"}));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "broken"));
    engine::StartupHooks::Clear();
}

}  // namespace
