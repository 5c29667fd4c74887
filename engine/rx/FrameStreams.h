// Streams started by the frame clock: every frame, timers, intervals and a watched value.
//
//     rx::Timer(0.5).Subscribe([this] { PlayLandingSound(); }).AddTo(*this);
//     rx::Interval(checkInterval).Subscribe([this](std::int64_t) { Poll(); }).AddTo(*this);
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/rx/Observable.h"

namespace engine::rx {

// The number of passes of `phase` so far (0, 1, 2...), once per frame from the next pass on.
Observable<std::int64_t> EveryFrame(StreamPhase phase);
inline Observable<std::int64_t> EveryUpdate() { return EveryFrame(StreamPhase::Update); }
inline Observable<std::int64_t> EveryLateUpdate() { return EveryFrame(StreamPhase::LateUpdate); }

// One tick (0) after `dueSeconds`, then completion. A due time of 0 or less ticks inside Subscribe.
Observable<std::int64_t> Timer(double dueSeconds, StreamTime time = StreamTime::Scaled);

// Ticks 0, 1, 2... : the first after `dueSeconds` (inside Subscribe when 0 or less), then one every
// `periodSeconds` measured from the start, never more than one a frame; a period of 0 or less
// ticks every frame. Ticks missed in a long frame are dropped, not bunched.
Observable<std::int64_t> Timer(double dueSeconds, double periodSeconds, StreamTime time = StreamTime::Scaled);

// Ticks 0, 1, 2... every `periodSeconds`, the first one period after Subscribe (a period of 0 or
// less: every frame from the next pass on, never inside Subscribe).
Observable<std::int64_t> Interval(double periodSeconds, StreamTime time = StreamTime::Scaled);

// The value `read` gives at Subscribe, then each new value, checked once per frame in `phase`.
// The stream completes in the first pass in which `alive` (when given) says false.
template <class Read, class T = std::decay_t<std::invoke_result_t<Read&>>>
    requires std::invocable<Read&>
Observable<T> ObserveEveryValueChanged(Read read, std::function<bool()> alive = {},
                                       StreamPhase phase = StreamPhase::Update) {
    return Observable<T>([read, alive, phase](const Observer<T>& down) {
        if (alive && !alive()) {
            down.OnCompleted();
            return Disposable();
        }
        auto last = std::make_shared<T>(read());
        Disposable check = FrameScheduler::Main().EveryFrame(phase, [read, alive, down, last]() mutable {
            if (alive && !alive()) {
                down.OnCompleted();
                return;
            }
            T now = read();
            if (now == *last) return;
            *last = now;
            down.OnNext(now);
        });
        down.OnNext(*last);
        return check;
    });
}

}  // namespace engine::rx
