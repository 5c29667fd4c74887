// Subjects and reactive properties: who gets which value, and what a failing subscriber breaks.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Recorder.h"
#include "engine/base/Log.h"
#include "engine/rx/ReactiveCollection.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"

namespace engine {
namespace {

using testing::Recorder;

// Checks who receives which value from subjects, reactive properties and reactive collections,
// above all when subscribers come, go, throw or set values in the middle of a delivery. Recorders
// or small lambdas collect what arrives, and LogCapture catches errors that have no handler to go
// to. A Subject passes on only what is emitted after subscription. A ReactiveProperty first gives
// its current value, so its expected lists start with that value. Collections report each change
// through separate streams, whose order is checked in one shared list.
TEST(Subject, ASubscriberAddedDuringAnEmissionGetsOnlyLaterValues) {
    Subject<int> subject;
    Recorder<int> late;
    std::vector<Disposable> keep;
    subject.Subscribe([&](int v) {
        if (v == 1) keep.push_back(late.Listen(subject));
    });
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(late.values, std::vector<int>{2});
}

TEST(Subject, ASubscriberDisposedDuringAnEmissionGetsNothingMore) {
    Subject<int> subject;
    Disposable second;
    std::vector<std::string> heard;
    subject.Subscribe([&](int v) {
        heard.push_back("first " + std::to_string(v));
        // The first subscriber runs before the second and ends it before its turn comes, so even
        // the value being delivered must not reach it. The handle is assigned only after this
        // lambda is created, which works because it is captured by reference. Ending it again on
        // the next value does nothing.
        second.Dispose();
    });
    second = subject.Subscribe([&](int v) { heard.push_back("second " + std::to_string(v)); });
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"first 1", "first 2"}));
}

TEST(Subject, AThrowingSubscriberIsLoggedAndTheOthersGoOn) {
    LogCapture log;
    Subject<int> subject;
    Recorder<int> before, after;
    before.Listen(subject);
    int thrower = 0;
    subject.Subscribe([&](int) {
        ++thrower;
        throw std::runtime_error("handler broke");
    });
    // Subscribed after the thrower, so its values show that the exception does not cut the
    // delivery short.
    after.Listen(subject);

    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(before.values, (std::vector<int>{1, 2}));
    EXPECT_EQ(after.values, (std::vector<int>{1, 2}));
    EXPECT_EQ(thrower, 2);  // it stays subscribed
    EXPECT_TRUE(log.Contains(LogLevel::Error, "handler broke"));
}

TEST(Subject, AThrowInsideAnOperatorIsIsolatedToo) {
    LogCapture log;
    Subject<int> subject;
    Recorder<int> good;
    // Here the mapping function throws, not the final handler. The return type is written out
    // because a lambda that only throws would otherwise return void.
    subject.AsObservable().Select([](int v) -> int { throw std::invalid_argument("bad " + std::to_string(v)); }).Subscribe();
    good.Listen(subject);
    subject.OnNext(7);
    EXPECT_EQ(good.values, std::vector<int>{7});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "bad 7"));
}

TEST(Subject, CompletionReachesCurrentAndLaterSubscribersAndStopsValues) {
    Subject<int> subject;
    Recorder<int> early, late;
    early.Listen(subject);
    subject.OnCompleted();
    // Emitted after completion and therefore dropped; a subscriber that comes later hears only the
    // completion.
    subject.OnNext(1);
    late.Listen(subject);
    EXPECT_TRUE(early.values.empty());
    EXPECT_EQ(early.completions, 1);
    EXPECT_EQ(late.completions, 1);
    EXPECT_FALSE(subject.HasObservers());
}

TEST(Subject, GoingAwayCompletesSubscribers) {
    Recorder<int> r;
    {
        Subject<int> subject;
        // The recorder is declared outside the block because the subject completes its subscribers
        // while being destroyed.
        r.Listen(subject);
    }
    EXPECT_EQ(r.completions, 1);
}

TEST(Subject, ErrorWithoutAHandlerIsLogged) {
    LogCapture log;
    Subject<int> subject;
    // Only a value handler is given, so the error has nowhere to go but the log.
    subject.Subscribe([](int) {});
    subject.OnError(std::make_exception_ptr(std::runtime_error("stream broke")));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "stream broke"));
}

TEST(ReactiveProperty, GivesTheCurrentValueThenOnlyChanges) {
    struct Case {
        int initial;
        std::vector<int> sets;
        std::vector<int> heard;
    };
    // Each expected list begins with the initial value. In the last case, setting 5 over 5 is
    // silent, the first 6 notifies and the second 6 is silent again.
    const Case cases[] = {
        {0, {}, {0}},
        {0, {0, 0}, {0}},
        {0, {1, 1, 2, 1}, {0, 1, 2, 1}},
        {5, {5, 6, 6}, {5, 6}},
    };
    for (const auto& c : cases) {
        ReactiveProperty<int> p(c.initial);
        Recorder<int> r;
        r.Listen(p);
        for (int v : c.sets) p.SetValue(v);
        EXPECT_EQ(r.values, c.heard) << "initial " << c.initial;
    }
}

TEST(ReactiveProperty, ForcedSetNotifiesAnEqualValue) {
    ReactiveProperty<bool> p(false);
    Recorder<bool> r;
    r.Listen(p);
    p.SetValueAndForceNotify(false);
    p.SetValue(false);
    // The first false comes from subscribing and the second from the forced set; the plain set of
    // an equal value adds nothing.
    EXPECT_EQ(r.values, (std::vector<bool>{false, false}));
}

TEST(ReactiveProperty, ALaterSubscriberStartsFromTheValueOfItsOwnMoment) {
    ReactiveProperty<int> p(1);
    p.SetValue(2);
    Recorder<int> r;
    r.Listen(p);
    p.SetValue(3);
    EXPECT_EQ(r.values, (std::vector<int>{2, 3}));
    EXPECT_EQ(p.Value(), 3);
}

TEST(ReactiveProperty, ASubscriberAddedDuringAChangeGetsTheNewValueOnce) {
    ReactiveProperty<int> p(0);
    Recorder<int> late;
    std::vector<Disposable> keep;
    p.Subscribe([&](int v) {
        if (v == 1) keep.push_back(late.Listen(p));
    });
    p.SetValue(1);
    // The property already holds 1 when the late subscriber joins, so it receives 1 on
    // subscribing. The change still being delivered must not reach it as well, or the list would
    // hold 1 twice.
    EXPECT_EQ(late.values, std::vector<int>{1});
}

TEST(ReactiveProperty, SettingFromTheFirstHandlerReachesThatSubscriber) {
    ReactiveProperty<int> p(0);
    std::vector<int> heard;
    p.Subscribe([&](int v) {
        heard.push_back(v);
        // This set happens while Subscribe is still handing over the first value. The subscriber
        // must already be registered by then, or it would miss the 10.
        if (v == 0) p.SetValue(10);
    });
    EXPECT_EQ(heard, (std::vector<int>{0, 10}));
}

TEST(ReactiveProperty, DisposeCompletesAndLaterSubscribersOnlyHearTheEnd) {
    ReactiveProperty<int> p(4);
    Recorder<int> r, late;
    r.Listen(p);
    p.Dispose();
    // Disposing ends the notifications, not the storage: the value still changes to 5, but no
    // subscriber hears of it.
    p.SetValue(5);
    late.Listen(p);
    EXPECT_EQ(r.values, std::vector<int>{4});
    EXPECT_EQ(r.completions, 1);
    EXPECT_TRUE(late.values.empty());
    EXPECT_EQ(late.completions, 1);
    EXPECT_EQ(p.Value(), 5);
}

TEST(ReactiveProperty, ReadOnlyViewFollowsTheOwner) {
    ReactiveProperty<int> p(1);
    ReadOnlyReactiveProperty<int> view = p.AsReadOnly();
    Recorder<int> r;
    r.Listen(view);
    p.SetValue(2);
    EXPECT_EQ(view.Value(), 2);
    // The view gives the current value on subscribing, like the property itself, and then follows
    // its changes.
    EXPECT_EQ(r.values, (std::vector<int>{1, 2}));
}

TEST(ReactiveProperty, TypesWithoutEqualityAlwaysNotify) {
    // Has no operator==, so the property cannot tell that a new value is the same and has to
    // notify.
    struct Opaque {
        int id;
    };
    ReactiveProperty<Opaque> p(Opaque{1});
    int heard = 0;
    p.Subscribe([&](const Opaque&) { ++heard; });
    p.SetValue(Opaque{1});
    // One call for the initial value and one for the set, though both hold id 1.
    EXPECT_EQ(heard, 2);
}

TEST(ReactiveCollection, ReportsEachChangeThenTheCount) {
    ReactiveCollection<std::string> list;
    std::vector<std::string> heard;
    list.ObserveAdd().Subscribe([&](const CollectionAddEvent<std::string>& e) {
        heard.push_back("add " + e.value + "@" + std::to_string(e.index));
    });
    list.ObserveRemove().Subscribe([&](const CollectionRemoveEvent<std::string>& e) {
        heard.push_back("remove " + e.value + "@" + std::to_string(e.index));
    });
    list.ObserveReplace().Subscribe([&](const CollectionReplaceEvent<std::string>& e) {
        heard.push_back("replace " + e.oldValue + ">" + e.newValue + "@" + std::to_string(e.index));
    });
    list.ObserveCountChanged().Subscribe([&](int n) { heard.push_back("count " + std::to_string(n)); });
    list.ObserveReset().Subscribe([&] { heard.push_back("reset"); });

    list.Add("a");
    list.Add("b");
    list.Insert(0, "z");
    // The list is z, a, b at this point, so index 2 replaces b. The size stays the same, so no
    // count is reported.
    list.SetItem(2, "c");
    EXPECT_TRUE(list.Remove("a"));
    // Nothing is removed, so neither a remove event nor a count appears in the expected list.
    EXPECT_FALSE(list.Remove("missing"));
    list.Clear();
    // Clearing an empty list still reports a reset, but no count, because the count was already 0.
    list.Clear();
    EXPECT_EQ(heard, (std::vector<std::string>{"add a@0", "count 1", "add b@1", "count 2", "add z@0", "count 3",
                                               "replace b>c@2", "remove a@1", "count 2", "reset", "count 0",
                                               "reset"}));
    EXPECT_EQ(list.Count(), 0u);
}

TEST(ReactiveCollection, BadIndicesThrowAndChangeNothing) {
    ReactiveCollection<int> list(std::vector<int>{1, 2});
    int events = 0;
    list.ObserveCountChanged().Subscribe([&](int) { ++events; });
    // With two items the last valid index is 1, so 2 is the first that RemoveAt must refuse.
    EXPECT_THROW(list.RemoveAt(2), std::out_of_range);
    EXPECT_THROW(list.SetItem(5, 0), std::out_of_range);
    EXPECT_THROW(list.Insert(3, 0), std::out_of_range);
    EXPECT_EQ(list.Items(), (std::vector<int>{1, 2}));
    // Also shows that subscribing to the count gives no starting value, unlike subscribing to a
    // property.
    EXPECT_EQ(events, 0);
}

}  // namespace
}  // namespace engine
