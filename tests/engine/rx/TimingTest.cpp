// Timed streams on the test frame clock: when timers tick, what throttles let through, what delays
// and buffers hand on, and which clock they read.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "RxTestClock.h"
#include "engine/base/Log.h"
#include "engine/rx/FrameStreams.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"

namespace engine {
namespace {

using testing::RxTestClock;

// Times are compared in whole milliseconds so that float sums of frame steps compare exactly.
int Ms(double seconds) { return static_cast<int>(std::lround(seconds * 1000)); }

// Steps frames of `dt` up to `until`; after each step, emits the inputs due at that time.
struct Timeline {
    // A fresh Timeline per case starts its clock at zero, so expected times count from the start
    // of that case.
    RxTestClock clock;
    // Runs parallel to `heard`: Record adds one entry to each, so index i in both describes the
    // same delivery.
    std::vector<int> heardAt;  // ms of each delivered value
    std::vector<std::string> heard;

    void Record(const std::string& what) {
        // The clock is read at delivery, not when the input was sent, so a delayed value is
        // stamped with the frame that let it out.
        heardAt.push_back(Ms(clock.Time()));
        heard.push_back(what);
    }
    // The frame is stepped before its input is sent, so an input due at 100 ms reaches the
    // operator after that frame's own timer checks, with the clock already showing 100. A key of 0
    // would never be sent, because the first lookup follows the first step.
    template <class Emit>
    void Run(double dt, double until, const std::map<int, int>& inputsAtMs, Emit emit) {
        // The small margin absorbs rounding in the summed steps. A sum that ends a hair below
        // `until` would otherwise run one extra frame.
        while (clock.Time() < until - 1e-9) {
            clock.StepFrame(dt);
            // Only an exact millisecond matches, so input times must be multiples of `dt`. With
            // 0.05 s frames a key of 75 would be skipped without any failure.
            auto it = inputsAtMs.find(Ms(clock.Time()));
            if (it != inputsAtMs.end()) emit(it->second);
        }
    }
};

TEST(TimedOperators, ThrottleFirstPassesTheFirstOfEachWindow) {
    struct Case {
        double window;
        std::map<int, int> taps;  // ms -> tap id
        std::vector<int> passedAt;
    };
    // The window runs from the last value that passed, not from the last one seen. In the first
    // case 50 passes and 100 is dropped; 250 comes 200 ms after 50 and passes, 300 is dropped, and
    // 500 comes 250 ms after 250 and passes. In the last case 1050 is only 950 ms after 100.
    const Case cases[] = {
        {0.2, {{50, 1}, {100, 2}, {250, 3}, {300, 4}, {500, 5}}, {50, 250, 500}},
        {0.2, {{50, 1}, {200, 2}}, {50}},             // 0.15 s later: still inside the window
        {1.0, {{100, 1}, {1050, 2}, {1100, 3}}, {100, 1100}},  // exactly one second later passes
    };
    for (const auto& c : cases) {
        // Declared before the subject and so destroyed after it, which keeps the callback's
        // reference to `t` valid for as long as the subject exists.
        Timeline t;
        Subject<int> taps;
        // The handle Subscribe returns is dropped, yet the values still arrive: letting go of it
        // does not end the subscription.
        taps.AsObservable().ThrottleFirst(c.window).Subscribe([&](int id) { t.Record(std::to_string(id)); });
        t.Run(0.05, 1.5, c.taps, [&](int id) { taps.OnNext(id); });
        EXPECT_EQ(t.heardAt, c.passedAt) << "window " << c.window;
    }
}

TEST(TimedOperators, ThrottleHandsOnTheLastValueAfterAQuietSpell) {
    struct Case {
        double quiet;
        std::map<int, int> values;
        std::vector<std::string> heard;
        std::vector<int> heardAt;
    };
    // In the first case 2 replaces 1 at 200 and goes out at 200 + 300 = 500, then 4 replaces 3 and
    // goes out at 700 + 300 = 1000. In the second case the gaps are 250 ms, shorter than the quiet
    // spell, so 1 and 2 are lost and only 3 comes out, at 600 + 300 = 900.
    const Case cases[] = {
        {0.3, {{100, 1}, {200, 2}, {600, 3}, {700, 4}}, {"2", "4"}, {500, 1000}},
        {0.3, {{100, 1}, {350, 2}, {600, 3}}, {"3"}, {900}},  // each value restarts the quiet spell
    };
    for (const auto& c : cases) {
        Timeline t;
        Subject<int> values;
        values.AsObservable().Throttle(c.quiet).Subscribe([&](int v) { t.Record(std::to_string(v)); });
        // The run has to outlast the last input plus the quiet spell, here 1000 ms at most, or the
        // final value would still be pending when the lists are compared.
        t.Run(0.05, 1.5, c.values, [&](int v) { values.OnNext(v); });
        EXPECT_EQ(t.heard, c.heard);
        EXPECT_EQ(t.heardAt, c.heardAt);
    }
}

TEST(TimedOperators, ThrottleDeliversThePendingValueWhenTheSourceCompletes) {
    RxTestClock clock;
    Subject<int> values;
    std::vector<std::string> heard;
    values.AsObservable().Throttle(1.0).Subscribe([&](int v) { heard.push_back(std::to_string(v)); },
                                                  [&] { heard.push_back("done"); });
    // No frame is stepped in this test, so the one-second quiet spell cannot end by itself. The 7
    // can only come out because completion flushes it, and it has to arrive before "done".
    values.OnNext(7);
    values.OnCompleted();
    EXPECT_EQ(heard, (std::vector<std::string>{"7", "done"}));
}

TEST(FrameTimers, TickWhenTheirTimeIsReached) {
    struct Case {
        const char* name;
        // The table is built before the loop makes its clocks, so the tick times count from
        // Subscribe and not from the moment the timer was built.
        Observable<std::int64_t> timer;
        double dt;
        std::vector<int> tickAt;  // ms; 0 = inside Subscribe
        bool completes;
    };
    // A tick lands on the first frame at or past its due time: on 0.3 s frames a 0.5 s timer
    // misses 300 and fires at 600. On 0.5 s frames a 0.2 s interval has two ticks due by 500 but
    // gives one. The loop below stops at the first frame reaching 1.6 s, which is why 0.5 s frames
    // still show a tick at 2000 and 0.25 s frames one at 1750.
    const Case cases[] = {
        {"Timer 0.5", rx::Timer(0.5), 0.1, {500}, true},
        {"Timer 0.5 on 0.3 frames", rx::Timer(0.5), 0.3, {600}, true},
        {"Timer 0 inside Subscribe", rx::Timer(0), 0.1, {0}, true},
        {"Timer 0 then every 0.5", rx::Timer(0, 0.5), 0.1, {0, 500, 1000, 1500}, false},
        {"Timer 0.3 then every 0.5", rx::Timer(0.3, 0.5), 0.1, {300, 800, 1300}, false},
        {"Interval 0.4", rx::Interval(0.4), 0.1, {400, 800, 1200, 1600}, false},
        {"Interval 1 at 60 frames a second", rx::Interval(1), 1.0 / 60, {1000}, false},
        {"Interval 0.2 on 0.5 frames: one a frame, missed ticks dropped", rx::Interval(0.2), 0.5, {500, 1000, 1500, 2000}, false},
        {"Interval 0: every frame", rx::Interval(0), 0.25, {250, 500, 750, 1000, 1250, 1500, 1750}, false},
    };
    for (const auto& c : cases) {
        RxTestClock clock;
        std::vector<int> at;
        std::vector<std::int64_t> counts;
        bool completed = false;
        c.timer.Subscribe(
            [&](std::int64_t n) {
                // A tick sent from inside Subscribe records 0, since no frame has been stepped by
                // then.
                at.push_back(Ms(clock.Time()));
                counts.push_back(n);
            },
            [&] { completed = true; });
        while (clock.Time() < 1.6 - 1e-9) clock.StepFrame(c.dt);
        EXPECT_EQ(at, c.tickAt) << c.name;
        EXPECT_EQ(completed, c.completes) << c.name;
        // The counter numbers delivered ticks, not elapsed periods: the 0.2 s interval on 0.5 s
        // frames still counts 0, 1, 2, 3 although periods were missed.
        for (std::size_t i = 0; i < counts.size(); ++i) EXPECT_EQ(counts[i], static_cast<std::int64_t>(i)) << c.name;
    }
}

TEST(FrameTimers, ScaledTimersStopWithTheTimeScaleAndUnscaledOnesGoOn) {
    RxTestClock clock;
    // The scale is set before either timer is subscribed, so the scaled one sees no time pass at
    // all during the first ten frames.
    clock.SetTimeScale(0);
    bool scaled = false, unscaled = false;
    rx::Timer(0.5).Subscribe([&] { scaled = true; });
    rx::Timer(0.5, StreamTime::Unscaled).Subscribe([&] { unscaled = true; });
    clock.StepFrames(10, 0.1);
    EXPECT_FALSE(scaled);
    EXPECT_TRUE(unscaled);
    clock.SetTimeScale(1);
    // Five frames of 0.1 s supply just the 0.5 s the scaled timer waits for; the full second
    // stepped at scale 0 added nothing to it.
    clock.StepFrames(5, 0.1);
    EXPECT_TRUE(scaled);
}

TEST(FrameTimers, DisposingATimerStopsItAndFreesItsFrameCheck) {
    RxTestClock clock;
    int ticks = 0;
    Disposable d = rx::Interval(0.1).Subscribe([&] { ++ticks; });
    clock.StepFrames(3, 0.1);
    d.Dispose();
    // These three frames would bring the count to 6 if the disposed interval were still being
    // checked.
    clock.StepFrames(3, 0.1);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(FrameScheduler::Main().ActiveCount(), 0u);

    // This one is never disposed by hand, so the empty scheduler shows that reaching its end
    // removes the timer's check.
    rx::Timer(0.1).Subscribe();
    clock.StepFrame(0.1);
    EXPECT_EQ(FrameScheduler::Main().ActiveCount(), 0u) << "a completed timer leaves no frame check behind";
}

TEST(FrameTimers, ASubscriberThatThrowsIsLoggedAndTheTimerGoesOn) {
    LogCapture log;
    RxTestClock clock;
    int ticks = 0, others = 0;
    // A second stream on the same scheduler shows that the throw does not keep other subscribers
    // from their frames.
    rx::EveryUpdate().Subscribe([&] { ++others; });
    rx::Interval(0.1).Subscribe([&] {
        // Counted before the throw, so reaching 3 means the subscription outlived the first two
        // exceptions.
        ++ticks;
        throw std::runtime_error("tick handler broke");
    });
    clock.StepFrames(3, 0.1);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(others, 3);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "tick handler broke"));
}

TEST(FrameTimers, ARestartedPollUsesTheNewPeriod) {
    RxTestClock clock;
    ReactiveProperty<double> checkInterval(0.2);
    std::vector<int> pollAt;
    // Select turns each period into its own interval, and Switch drops the running one when a new
    // one arrives. The property hands over its current value on subscription, which starts the 0.2
    // s poll at time zero.
    checkInterval.AsObservable()
        .Select([](double period) { return rx::Interval(period); })
        .Switch()
        .Subscribe([&] { pollAt.push_back(Ms(clock.Time())); });
    clock.StepFrames(5, 0.1);  // polls at 0.2, 0.4
    // Set at 0.5 s, when the old interval was due again at 0.6. No poll at 600 in the result means
    // the old interval was dropped rather than left running beside the new one.
    checkInterval.SetValue(0.3);
    clock.StepFrames(7, 0.1);  // restarted at 0.5: 0.8, 1.1
    EXPECT_EQ(pollAt, (std::vector<int>{200, 400, 800, 1100}));
}

TEST(FrameTimers, VipSeriesFiresAtOnceAndThenAFixedNumberOfTimes) {
    RxTestClock clock;
    std::vector<int> at;
    bool done = false;
    // The timer alone would repeat without end; Take completes the stream after the sixth tick.
    // The first tick comes inside Subscribe, so the sixth falls at 5 x 5 = 25 s, and the 40 s run
    // leaves room for a seventh to show up if Take let it through.
    rx::Timer(0, 5).Take(6).Subscribe([&] { at.push_back(Ms(clock.Time())); }, [&] { done = true; });
    clock.StepFrames(40, 1);
    EXPECT_EQ(at, (std::vector<int>{0, 5000, 10000, 15000, 20000, 25000}));
    EXPECT_TRUE(done);
}

TEST(FrameStreams, EveryUpdateAndLateUpdateCountFramesFromTheNextPass) {
    RxTestClock clock;
    std::vector<std::string> order;
    // The late stream is subscribed first, yet "update" comes first in each frame: the order
    // follows the passes of the frame, not the subscriptions. The third frame adds nothing because
    // both streams took their two values.
    rx::EveryLateUpdate().Take(2).Subscribe([&](std::int64_t n) { order.push_back("late " + std::to_string(n)); });
    rx::EveryUpdate().Take(2).Subscribe([&](std::int64_t n) { order.push_back("update " + std::to_string(n)); });
    EXPECT_TRUE(order.empty());
    clock.StepFrames(3, 0.1);
    EXPECT_EQ(order, (std::vector<std::string>{"update 0", "late 0", "update 1", "late 1"}));
}

TEST(FrameStreams, AStreamStartedDuringAPassWaitsForTheNextPass) {
    RxTestClock clock;
    std::vector<std::int64_t> inner;
    // The inner stream is added while the scheduler is walking its update pass. If that walk
    // picked up new entries, `inner` would already hold a value after the first frame. Its count
    // starts at 0 on its own first frame.
    rx::EveryUpdate().Take(1).Subscribe([&] { rx::EveryUpdate().Take(1).Subscribe([&](std::int64_t n) { inner.push_back(n); }); });
    clock.StepFrame(0.1);
    EXPECT_TRUE(inner.empty());
    clock.StepFrame(0.1);
    EXPECT_EQ(inner, std::vector<std::int64_t>{0});
}

TEST(FrameStreams, ObserveEveryValueChangedGivesTheFirstValueThenChangesOncePerFrame) {
    RxTestClock clock;
    int field = 1;
    bool alive = true;
    std::vector<int> heard;
    bool completed = false;
    // The first callback reads the value and the second says whether its owner still lives. The
    // first value is given inside Subscribe, before any frame.
    rx::ObserveEveryValueChanged([&] { return field; }, [&] { return alive; })
        .Subscribe([&](int v) { heard.push_back(v); }, [&] { completed = true; });
    EXPECT_EQ(heard, std::vector<int>{1});
    clock.StepFrame(0.1);
    field = 2;
    field = 3;  // only the value seen at the frame's check counts
    clock.StepFrame(0.1);
    clock.StepFrame(0.1);
    // The end is noticed at the next frame's check, not at this assignment, and it brings a
    // completion without a further value.
    alive = false;
    clock.StepFrame(0.1);
    EXPECT_EQ(heard, (std::vector<int>{1, 3}));
    EXPECT_TRUE(completed);
}

TEST(TimedOperators, DelayShiftsValuesAndTheCompletion) {
    Timeline t;
    Subject<int> values;
    values.AsObservable().Delay(0.3).Subscribe([&](int v) { t.Record(std::to_string(v)); }, [&] { t.Record("done"); });
    // The map holds plain ints, so -1 stands for completion. Everything moves by 300 ms: 100 to
    // 400, 200 to 500, and the completion at 400 to 700, so it cannot overtake the values.
    t.Run(0.1, 1.0, {{100, 1}, {200, 2}, {400, -1}}, [&](int v) {
        if (v < 0)
            values.OnCompleted();
        else
            values.OnNext(v);
    });
    EXPECT_EQ(t.heard, (std::vector<std::string>{"1", "2", "done"}));
    EXPECT_EQ(t.heardAt, (std::vector<int>{400, 500, 700}));
}

TEST(TimedOperators, DelaySubscriptionStartsTheSourceLater) {
    RxTestClock clock;
    ReactiveProperty<int> level(7);
    std::vector<int> heardAt;
    // The property gives its current value when it is subscribed to, so one delivery at 400 ms
    // without any SetValue marks the moment the source was started.
    level.AsObservable().DelaySubscription(0.4).Subscribe([&] { heardAt.push_back(Ms(clock.Time())); });
    EXPECT_FALSE(level.HasObservers());
    clock.StepFrames(3, 0.1);
    EXPECT_FALSE(level.HasObservers());
    clock.StepFrame(0.1);
    EXPECT_EQ(heardAt, std::vector<int>{400});

    // Disposed before its time: the source is never started.
    Disposable d = level.AsObservable().DelaySubscription(0.4).Subscribe();
    d.Dispose();
    clock.StepFrames(10, 0.1);
    // The first subscription still observes `level`, so HasObservers could not tell the two apart
    // here. The empty scheduler shows that the cancelled wait left no check behind.
    EXPECT_EQ(FrameScheduler::Main().ActiveCount(), 0u);
}

TEST(TimedOperators, BatchFrameHandsOnEachFramesValuesTogether) {
    struct Case {
        int frames;
        std::vector<std::vector<int>> batches;
        std::vector<int> atFrame;
    };
    // The first value opens a batch, and the step right after it already counts. With 2 frames the
    // batch opened before step 1 goes out in step 2, and the one opened before step 3 in step 4.
    // With 3 frames, value 3 is sent just before step 3 closes the batch, so it still joins 1 and
    // 2.
    const Case cases[] = {
        {0, {{1, 2}, {3}}, {1, 3}},
        {2, {{1, 2}, {3}}, {2, 4}},
        {3, {{1, 2, 3}}, {3}},
    };
    for (const auto& c : cases) {
        RxTestClock clock;
        Subject<int> values;
        std::vector<std::vector<int>> batches;
        std::vector<int> atFrame;
        // Lives outside the loop because the callback reads it by reference to note the step in
        // which a batch came out.
        int frame = 0;
        values.AsObservable().BatchFrame(c.frames).Subscribe([&](const std::vector<int>& b) {
            batches.push_back(b);
            atFrame.push_back(frame);
        });
        // Values 1 and 2 arrive in frame 0, value 3 in frame 2; `frame` counts the frames stepped.
        for (frame = 1; frame <= 6; ++frame) {
            if (frame == 1) {
                values.OnNext(1);
                values.OnNext(2);
            }
            if (frame == 3) values.OnNext(3);
            clock.StepFrame(0.1);
        }
        EXPECT_EQ(batches, c.batches) << c.frames << " frames";
        EXPECT_EQ(atFrame, c.atFrame) << c.frames << " frames";
    }
}

TEST(TimedOperators, BufferUntilQuietCollectsEachBurst) {
    Timeline t;
    Subject<int> harvested;
    harvested.AsObservable().BufferUntilQuiet(0.6).Subscribe([&](const std::vector<int>& burst) {
        int sum = 0;
        for (int v : burst) sum += v;
        t.Record(std::to_string(burst.size()) + " pieces, " + std::to_string(sum));
    });
    // The gaps of 300 and 500 ms are shorter than 0.6 s, so 3 + 3 + 2 = 8 forms one burst, let out
    // at 900 + 600 = 1500. The 5 at 2000 opens a second burst, due at 2600; no empty list is
    // delivered in between.
    t.Run(0.1, 3.0, {{100, 3}, {400, 3}, {900, 2}, {2000, 5}}, [&](int v) { harvested.OnNext(v); });
    EXPECT_EQ(t.heard, (std::vector<std::string>{"3 pieces, 8", "1 pieces, 5"}));
    EXPECT_EQ(t.heardAt, (std::vector<int>{1500, 2600}));
}

}  // namespace
}  // namespace engine
