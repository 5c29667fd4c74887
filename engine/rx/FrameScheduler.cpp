// The frame clock of timed streams.
#include "engine/rx/FrameScheduler.h"

#include <algorithm>

#include "engine/rx/StreamErrors.h"

namespace engine {

FrameScheduler& FrameScheduler::Main() {
    // The clock is set before the scheduler is first handed out, and its functions look up the
    // current runtime on each call, so they follow a change of runtime.
    static FrameScheduler scheduler = [] {
        FrameScheduler s;
        s.clock_ = detail::EngineFrameClock();
        return s;
    }();
    return scheduler;
}

double FrameScheduler::Now(StreamTime time) const {
    const auto& source = time == StreamTime::Scaled ? clock_.time : clock_.unscaledTime;
    return source ? source() : 0.0;
}

std::int64_t FrameScheduler::FrameCount() const { return clock_.frameCount ? clock_.frameCount() : 0; }

Disposable FrameScheduler::EveryFrame(StreamPhase phase, std::function<void()> tick) {
    detail::EnsureEngineHooks();
    auto entry = std::make_shared<Entry>(Entry{std::move(tick)});
    auto& list = phases_[static_cast<std::size_t>(phase)];
    // Compacting shifts later entries down, which would make a pass in progress skip ticks, so it
    // waits until no pass runs on this list.
    if (list.running == 0) Compact(list);
    list.entries.push_back(entry);
    // Only marked here: the tick may be the very code that is running now. The pass (or the next
    // registration) drops it.
    return Disposable::Create([weak = std::weak_ptr<Entry>(entry)] {
        if (auto e = weak.lock()) e->active = false;
    });
}

void FrameScheduler::Run(StreamPhase phase) {
    auto& list = phases_[static_cast<std::size_t>(phase)];
    const std::size_t count = list.entries.size();  // ticks added during the pass wait for the next
    // A count rather than a flag, because a tick may run the same phase again: the inner pass goes
    // from 2 back to 1 and leaves the list alone, and the outer one reaches 0 and compacts.
    ++list.running;
    for (std::size_t i = 0; i < count && i < list.entries.size(); ++i) {
        // Copied because the tick may register another one, and the push can reallocate the
        // vector.
        std::shared_ptr<Entry> entry = list.entries[i];
        if (entry->active) detail::Guarded("frame stream", entry->tick);
    }
    --list.running;
    if (list.running == 0) Compact(list);
}

void FrameScheduler::Compact(PhaseList& list) {
    std::erase_if(list.entries, [](const std::shared_ptr<Entry>& e) { return !e->active; });
}

void FrameScheduler::Reset() {
    for (auto& list : phases_) {
        // Marking comes first so that a pass in progress skips its remaining ticks; that pass then
        // removes them.
        for (auto& e : list.entries) e->active = false;
        if (list.running == 0) Compact(list);
    }
}

std::size_t FrameScheduler::ActiveCount() const {
    std::size_t n = 0;
    // Disposed entries can linger until the next compaction, so the list sizes would count too
    // many.
    for (const auto& list : phases_)
        n += static_cast<std::size_t>(std::count_if(list.entries.begin(), list.entries.end(),
                                                    [](const std::shared_ptr<Entry>& e) { return e->active; }));
    return n;
}

}  // namespace engine
