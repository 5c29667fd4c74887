// Frame-clock stream factories.
#include "engine/rx/FrameStreams.h"

#include <cmath>

namespace engine::rx {

Observable<std::int64_t> EveryFrame(FramePhase phase) {
    return Observable<std::int64_t>([phase](const Observer<std::int64_t>& down) {
        return FrameScheduler::Main().EveryFrame(phase, [down, count = std::int64_t{0}]() mutable { down.OnNext(count++); });
    });
}

Observable<std::int64_t> Timer(double dueSeconds, StreamTime time) {
    return Observable<std::int64_t>([dueSeconds, time](const Observer<std::int64_t>& down) {
        if (dueSeconds <= 0) {
            down.OnNext(0);
            down.OnCompleted();
            return Disposable();
        }
        auto& scheduler = FrameScheduler::Main();
        const double start = scheduler.Now(time);
        return scheduler.EveryFrame(FramePhase::Update, [down, dueSeconds, time, start] {
            if (!FrameScheduler::Reached(FrameScheduler::Main().Now(time) - start, dueSeconds)) return;
            down.OnNext(0);
            down.OnCompleted();
        });
    });
}

Observable<std::int64_t> Timer(double dueSeconds, double periodSeconds, StreamTime time) {
    return Observable<std::int64_t>([dueSeconds, periodSeconds, time](const Observer<std::int64_t>& down) {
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
            state->nextDue += periodSeconds;
            if (FrameScheduler::Reached(elapsed, state->nextDue))
                state->nextDue += periodSeconds * (std::floor((elapsed - state->nextDue) / periodSeconds) + 1);
            while (FrameScheduler::Reached(elapsed, state->nextDue)) state->nextDue += periodSeconds;
        };
        if (dueSeconds <= 0) {
            state->nextDue = 0;
            down.OnNext(state->count++);
            if (down.IsStopped()) return Disposable();
            advance(0);
        }
        return scheduler.EveryFrame(FramePhase::Update, [down, state, advance, time] {
            const double elapsed = FrameScheduler::Main().Now(time) - state->start;
            if (!FrameScheduler::Reached(elapsed, state->nextDue)) return;
            advance(elapsed);
            down.OnNext(state->count++);
        });
    });
}

}  // namespace engine::rx
