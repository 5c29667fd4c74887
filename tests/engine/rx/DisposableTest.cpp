// Subscription groups and one-at-a-time holders end what they hold exactly once.
#include <gtest/gtest.h>

#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/SerialDisposable.h"

namespace engine {
namespace {

// Checks when clean-up actions run by counting them. Make() returns handles that add to one shared
// counter, and the tests give these to groups and serial holders, then compare the total after
// each step. The action keeps a pointer to its Counted, so a Counted must outlive every handle
// that has not ended yet.
struct Counted {
    int ended = 0;
    Disposable Make() {
        return Disposable::Create([this] { ++ended; });
    }
};

TEST(Disposable, RunsItsActionOnceAndAnEmptyHandleIsAlreadyEnded) {
    Counted c;
    Disposable d = c.Make();
    Disposable copy = d;
    // A copy refers to the same subscription, so ending either one ends both and the action still
    // runs once.
    EXPECT_FALSE(d.IsDisposed());
    copy.Dispose();
    d.Dispose();
    EXPECT_EQ(c.ended, 1);
    EXPECT_TRUE(d.IsDisposed());
    EXPECT_TRUE(Disposable().IsDisposed());
    Disposable().Dispose();  // nothing to end, nothing happens
}

TEST(CompositeDisposable, ClearEndsMembersAndStaysUsable) {
    Counted c;
    CompositeDisposable group;
    group.Add(c.Make());
    group.Add(c.Make());
    EXPECT_EQ(group.Count(), 2u);
    group.Clear();
    EXPECT_EQ(c.ended, 2);
    EXPECT_FALSE(group.IsDisposed());

    Disposable later = c.Make();
    group.Add(later);
    EXPECT_FALSE(later.IsDisposed());
    // Remove ends the member as well as dropping it, which makes the total 2 + 1 = 3. The second
    // Remove finds nothing and returns false.
    EXPECT_TRUE(group.Remove(later));
    EXPECT_TRUE(later.IsDisposed());
    EXPECT_FALSE(group.Remove(later));
    EXPECT_EQ(c.ended, 3);
}

TEST(CompositeDisposable, DisposeEndsMembersAndAnythingAddedAfterwards) {
    Counted c;
    CompositeDisposable group;
    c.Make().AddTo(group);
    group.Dispose();
    EXPECT_EQ(c.ended, 1);
    Disposable late = c.Make();
    group.Add(late);
    // A disposed group ends a new member on arrival, so a late subscription cannot leak.
    EXPECT_TRUE(late.IsDisposed());
    EXPECT_EQ(c.ended, 2);
}

TEST(CompositeDisposable, AMemberThatClearsTheGroupWhileEndingIsSafe) {
    CompositeDisposable group;
    Counted c;
    // This member changes the group while Dispose is still walking through it; the other member
    // must still end exactly once.
    group.Add(Disposable::Create([&] { group.Clear(); }));
    group.Add(c.Make());
    group.Dispose();
    EXPECT_EQ(c.ended, 1);
}

TEST(CompositeDisposable, HandleOutlivesTheGroupObject) {
    Counted c;
    Disposable handle;
    {
        CompositeDisposable group;
        group.Add(c.Make());
        // The handle must work after the group object has left its scope, and the action must not
        // run a second time through it.
        handle = group.AsDisposable();
    }
    handle.Dispose();
    EXPECT_EQ(c.ended, 1);
}

TEST(SerialDisposable, SettingEndsThePreviousAndDisposeEndsTheRest) {
    Counted c;
    SerialDisposable serial;
    Disposable first = c.Make();
    serial.Set(first);
    EXPECT_EQ(serial.Get(), first);
    serial.Set(c.Make());
    EXPECT_TRUE(first.IsDisposed());
    // Only the first has ended; the replacement stays live until Dispose brings the total to 2.
    EXPECT_EQ(c.ended, 1);
    serial.Dispose();
    EXPECT_EQ(c.ended, 2);
    Disposable late = c.Make();
    serial.Set(late);
    EXPECT_TRUE(late.IsDisposed());
}

}  // namespace
}  // namespace engine
