// Value operators: what passes, when a stream completes, and that a finished operator lets go of
// its source.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Recorder.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"

namespace engine {
namespace {

using testing::Recorder;

// Pushes short sequences through the stream operators and checks three things: the values that
// pass, how the stream ends, and whether the source still has observers. Tests usually emit by
// hand from a Subject, collect through a Recorder, then ask HasObservers, since a subscription
// left behind would keep doing work unseen. A Subject has nothing to give on subscription, while a
// ReactiveProperty hands over its current value inside Subscribe; tests that need an operator to
// finish during subscription use the property.
TEST(Operators, FilterAndShapeASequence) {
    using Op = std::function<Observable<int>(Observable<int>)>;
    struct Case {
        const char* name;
        Op op;
        std::vector<int> want;
        // The source never completes in this test, so true means that the operator ended the
        // stream by itself.
        bool completesEarly;
    };
    // The repeated 2 and the fall from 3 back to 1 tell similar operators apart: SkipWhile lets
    // the later 1 through because its condition is not asked again, and DistinctUntilChanged drops
    // only neighbouring repeats. Pairwise turns the six values into five differences: 2-1, 2-2,
    // 3-2, 1-3 and 4-1.
    const std::vector<int> input = {1, 2, 2, 3, 1, 4};
    const Case cases[] = {
        {"Where", [](Observable<int> s) { return s.Where([](int v) { return v % 2 == 0; }); }, {2, 2, 4}, false},
        {"Select", [](Observable<int> s) { return s.Select([](int v) { return v * 10; }); }, {10, 20, 20, 30, 10, 40}, false},
        {"Skip", [](Observable<int> s) { return s.Skip(4); }, {1, 4}, false},
        {"Skip more than all", [](Observable<int> s) { return s.Skip(9); }, {}, false},
        {"SkipWhile", [](Observable<int> s) { return s.SkipWhile([](int v) { return v < 3; }); }, {3, 1, 4}, false},
        {"Take", [](Observable<int> s) { return s.Take(2); }, {1, 2}, true},
        {"Take 0", [](Observable<int> s) { return s.Take(0); }, {}, true},
        {"TakeWhile", [](Observable<int> s) { return s.TakeWhile([](int v) { return v < 3; }); }, {1, 2, 2}, true},
        {"First", [](Observable<int> s) { return s.First(); }, {1}, true},
        {"First with predicate", [](Observable<int> s) { return s.First([](int v) { return v > 2; }); }, {3}, true},
        {"DistinctUntilChanged", [](Observable<int> s) { return s.DistinctUntilChanged(); }, {1, 2, 3, 1, 4}, false},
        {"Pairwise",
         [](Observable<int> s) { return s.Pairwise().Select([](const Pair<int>& p) { return p.current - p.previous; }); },
         {1, 0, 1, -2, 3},
         false},
    };
    for (const auto& c : cases) {
        Subject<int> source;
        Recorder<int> r;
        r.Listen(c.op(source.AsObservable()));
        // All values are sent even when the operator finished early, so anything that leaks
        // through after the end shows up in r.values.
        for (int v : input) source.OnNext(v);
        EXPECT_EQ(r.values, c.want) << c.name;
        EXPECT_EQ(r.Completed(), c.completesEarly) << c.name;
        EXPECT_EQ(source.HasObservers(), !c.completesEarly) << c.name << ": a finished stream lets go of its source";
    }
}

TEST(Operators, FirstOfAnEmptyStreamFails) {
    Subject<int> source;
    Recorder<int> r;
    r.Listen(source.AsObservable().First());
    source.OnCompleted();
    // First promises one value, so a source that completes without any turns into an error, and
    // completion is not reported as well.
    EXPECT_TRUE(r.error);
    EXPECT_FALSE(r.Completed());
}

TEST(Operators, TakeGivesNoMoreThanAskedWhenTheSubscriberMakesTheSourceEmitAgain) {
    Subject<int> source;
    std::vector<int> heard;
    // The handler emits again while its own value is still being delivered. Take has to close
    // before passing the value on; otherwise each delivery would cause another and the calls would
    // never stop. The returned handle is dropped, which does not end the subscription.
    source.AsObservable().Take(1).Subscribe([&](int v) {
        heard.push_back(v);
        source.OnNext(v + 1);
    });
    source.OnNext(1);
    EXPECT_EQ(heard, std::vector<int>{1});
}

TEST(Operators, TakeOfAPropertyCompletesInsideSubscribeAndReleasesIt) {
    ReactiveProperty<int> p(3);
    Recorder<int> r;
    // The property delivers 3 before Subscribe has returned, so Take finishes before it could have
    // received the handle to its source. It must still let go of the property afterwards.
    r.Listen(p.AsObservable().Take(1));
    EXPECT_EQ(r.values, std::vector<int>{3});
    EXPECT_TRUE(r.Completed());
    EXPECT_FALSE(p.HasObservers());
}

TEST(Operators, DisposingStopsDeliveryAndReleasesTheSource) {
    Subject<int> source;
    Recorder<int> r;
    // Two operators are chained so that disposing the outer handle has to travel through both to
    // reach the source.
    Disposable d = r.Listen(source.AsObservable().Where([](int) { return true; }).Select([](int v) { return v; }));
    source.OnNext(1);
    d.Dispose();
    source.OnNext(2);
    EXPECT_EQ(r.values, std::vector<int>{1});
    EXPECT_FALSE(source.HasObservers());
}

TEST(Operators, TakeUntilEndsAtTheOtherStreamsFirstValue) {
    Subject<int> source;
    Subject<Unit> stop;
    Recorder<int> r;
    r.Listen(source.AsObservable().TakeUntil(stop.AsObservable()));
    source.OnNext(1);
    stop.OnNext();
    source.OnNext(2);
    EXPECT_EQ(r.values, std::vector<int>{1});
    EXPECT_TRUE(r.Completed());
    EXPECT_FALSE(source.HasObservers());
    // The stopper must be released too, or it would keep a finished stream registered.
    EXPECT_FALSE(stop.HasObservers());
}

TEST(Operators, TakeUntilAStopperThatHasAlreadyFiredNeverStartsTheSource) {
    Subject<int> source;
    ReactiveProperty<bool> stopped(true);
    Recorder<int> r;
    // The stopper gives its value during subscription, so the stream completes at once and the
    // source is left without an observer.
    r.Listen(source.AsObservable().TakeUntil(stopped.AsObservable()));
    EXPECT_TRUE(r.Completed());
    EXPECT_FALSE(source.HasObservers());
}

TEST(Operators, MergeInterleavesAndCompletesWhenAllHave) {
    Subject<std::string> a, b;
    Recorder<std::string> r;
    r.Listen(a.AsObservable().Merge(b.AsObservable()));
    a.OnNext("a1");
    b.OnNext("b1");
    a.OnCompleted();
    b.OnNext("b2");
    // One side is still running, so the end of a must not end the merged stream.
    EXPECT_FALSE(r.Completed());
    b.OnCompleted();
    EXPECT_EQ(r.values, (std::vector<std::string>{"a1", "b1", "b2"}));
    EXPECT_TRUE(r.Completed());
}

TEST(Operators, CombineLatestWaitsForBothThenFollowsEither) {
    Subject<bool> full;
    ReactiveProperty<bool> fertilizing(false);
    Recorder<bool> r;
    r.Listen(full.AsObservable().CombineLatest(fertilizing.AsObservable(), [](bool f, bool busy) { return f && !busy; }));
    // The property has already given false, but full has no value yet, so there is no pair to
    // combine.
    EXPECT_TRUE(r.values.empty());
    full.OnNext(true);
    fertilizing.SetValue(true);
    fertilizing.SetValue(false);
    full.OnNext(false);
    // The results in order: full true with busy false gives true, busy true gives false, busy
    // false gives true again, and full false gives false.
    EXPECT_EQ(r.values, (std::vector<bool>{true, false, true, false}));
}

TEST(Operators, CombineLatestCompletesAtOnceWhenASideEndsEmpty) {
    Subject<int> a, b;
    Recorder<int> r;
    r.Listen(a.AsObservable().CombineLatest(b.AsObservable(), [](int x, int y) { return x + y; }));
    a.OnNext(1);
    // b ends without ever giving a value, so no pair can be formed any more. The result completes
    // although a is still open and has a value waiting.
    b.OnCompleted();
    EXPECT_TRUE(r.Completed());
    EXPECT_FALSE(a.HasObservers());
}

TEST(Operators, SwitchFollowsOnlyTheLatestInnerStream) {
    Subject<Observable<int>> outer;
    Subject<int> first, second;
    Recorder<int> r;
    r.Listen(outer.AsObservable().Switch());
    outer.OnNext(first.AsObservable());
    first.OnNext(1);
    outer.OnNext(second.AsObservable());
    first.OnNext(2);  // dropped: replaced
    second.OnNext(3);
    EXPECT_EQ(r.values, (std::vector<int>{1, 3}));
    // The replaced stream is unsubscribed, not just ignored.
    EXPECT_FALSE(first.HasObservers());

    outer.OnCompleted();
    EXPECT_FALSE(r.Completed());  // the latest inner stream still runs
    second.OnCompleted();
    EXPECT_TRUE(r.Completed());
}

TEST(Operators, SwitchToAPropertyHandsOverItsCurrentValue) {
    ReactiveProperty<int> a(1), b(2);
    Subject<Observable<int>> outer;
    Recorder<int> r;
    r.Listen(outer.AsObservable().Switch());
    outer.OnNext(a.AsObservable());
    outer.OnNext(b.AsObservable());
    a.SetValue(10);
    b.SetValue(20);
    // 1 and 2 are the current values handed over at each switch. The 10 is missing because a was
    // already replaced when it changed.
    EXPECT_EQ(r.values, (std::vector<int>{1, 2, 20}));
    EXPECT_FALSE(a.HasObservers());
}

TEST(Operators, FinallyRunsOnceAfterTheEndWhateverItIs) {
    struct Case {
        const char* name;
        // Takes both the source and the handle so that all three ways of ending fit one signature.
        std::function<void(Subject<int>&, Disposable&)> end;
    };
    const Case cases[] = {
        {"completion", [](Subject<int>& s, Disposable&) { s.OnCompleted(); }},
        {"failure", [](Subject<int>& s, Disposable&) { s.OnError(std::make_exception_ptr(std::runtime_error("x"))); }},
        {"disposal", [](Subject<int>&, Disposable& d) { d.Dispose(); }},
    };
    for (const auto& c : cases) {
        Subject<int> source;
        std::vector<std::string> order;
        Disposable d = source.AsObservable()
                           .Finally([&] { order.push_back("finally"); })
                           .Subscribe([](int) {}, [&](std::exception_ptr) { order.push_back("error"); },
                                      [&] { order.push_back("completed"); });
        c.end(source, d);
        // Ends the subscription once more, whatever ended it before; the final action must not run
        // again.
        d.Dispose();
        const std::size_t finallies = static_cast<std::size_t>(std::count(order.begin(), order.end(), "finally"));
        EXPECT_EQ(finallies, 1u) << c.name;
        // With completion and failure the subscriber's own handler runs first. Disposal calls no
        // handler, so there "finally" is the only entry.
        EXPECT_EQ(order.back(), "finally") << c.name;
    }
}

TEST(Operators, AUnitStreamTakesAHandlerWithoutArguments) {
    Subject<int> taps;
    int heard = 0;
    // The values 5 and 6 are discarded and only the fact that something arrived is passed on.
    taps.AsObservable().AsUnitObservable().Subscribe([&] { ++heard; });
    taps.OnNext(5);
    taps.OnNext(6);
    EXPECT_EQ(heard, 2);
}

}  // namespace
}  // namespace engine
