// Frame-clock stream factories.
#include "engine/rx/FrameStreams.h"

namespace engine::rx {

Observable<std::int64_t> EveryFrame(StreamPhase phase) {
    return Observable<std::int64_t>([phase](const Observer<std::int64_t>& down) {
        return FrameScheduler::Main().EveryFrame(phase, [down, count = std::int64_t{0}]() mutable { down.OnNext(count++); });
    });
}

namespace {

// Ticks on the grid due + k * period. `tickInsideSubscribe` decides what a due time of 0 or less
// means: a tick at once (Timer) or one at the next pass (Interval).
Observable<std::int64_t> Periodic(double dueSeconds, double periodSeconds, StreamTime time, bool tickInsideSubscribe) {
    return Observable<std::int64_t>([=](const Observer<std::int64_t>& down) {
        struct State {
            double start = 0;
            double nextDue = 0;  // seconds after start
            std::int64_t count = 0;
        };
        auto& scheduler = FrameScheduler::Main();
        auto state = std::make_shared<State>(State{scheduler.Now(time), dueSeconds, 0});
        // Moves the next due time past `elapsed` on the grid due + k * period.
        auto advance = [state, periodSeconds](double elapsed) {
            if (periodSeconds <= 0) {
                state->nextDue = elapsed + periodSeconds;  // due again in the next pass
                return;
            }
            do state->nextDue += periodSeconds;
            while (FrameScheduler::Reached(elapsed, state->nextDue));
        };
        if (dueSeconds <= 0 && tickInsideSubscribe) {
            state->nextDue = 0;
            down.OnNext(state->count++);
            if (down.IsStopped()) return Disposable();
            advance(0);
        }
        return scheduler.EveryFrame(StreamPhase::Update, [down, state, advance, time] {
            const double elapsed = FrameScheduler::Main().Now(time) - state->start;
            if (!FrameScheduler::Reached(elapsed, state->nextDue)) return;
            advance(elapsed);
            down.OnNext(state->count++);
        });
    });
}

}  // namespace

Observable<std::int64_t> Timer(double dueSeconds, StreamTime time) { return Periodic(dueSeconds, 0, time, true).Take(1); }

Observable<std::int64_t> Timer(double dueSeconds, double periodSeconds, StreamTime time) {
    return Periodic(dueSeconds, periodSeconds, time, true);
}

Observable<std::int64_t> Interval(double periodSeconds, StreamTime time) {
    return Periodic(periodSeconds, periodSeconds, time, false);
}

}  // namespace engine::rx
