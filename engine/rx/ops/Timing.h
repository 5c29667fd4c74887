// Operators on the frame clock: Delay, DelaySubscription, ThrottleFirst, Throttle, BatchFrame,
// BufferUntilQuiet. They check their clocks in the scheduler's Update pass (BatchFrame in the
// phase it is given) and stop checking when their subscription ends.
#pragma once

#include <deque>
#include <optional>
#include <vector>

namespace engine {
namespace detail {

// Collects values and hands the collection on once the source has been quiet for `seconds`;
// whatever is collected when the source completes is handed on before the completion.
// `Batch` is what is collected: `add(optional batch, value)` and `deliver(down, batch)` give it
// its meaning.
template <class T, class R, class Batch, class Add, class Deliver>
Observable<R> QuietWindow(Observable<T> source, double seconds, StreamTime time, Add add, Deliver deliver) {
    // Each value restarts the wait. With 0.5 seconds and values at 1.0 and 1.3, the batch falls
    // due at 1.8 and goes out in the first Update pass that finds it so. A source that never
    // pauses that long holds its batch back until it completes.
    return Observable<R>([source, seconds, time, add, deliver](const Observer<R>& down) {
        struct State {
            std::optional<Batch> batch;
            // Means something only while batch is filled.
            double lastAt = 0;
        };
        auto state = std::make_shared<State>();
        auto& scheduler = FrameScheduler::Main();
        auto flush = [state, down, deliver]() mutable {
            if (!state->batch) return;
            // Taken out and reset before delivery, so a value that arrives from inside the
            // subscriber's handler starts a new batch.
            Batch batch = std::move(*state->batch);
            state->batch.reset();
            deliver(down, std::move(batch));
        };
        // Registered before the source is subscribed, so values emitted inside Subscribe already
        // have a check waiting for them.
        Disposable check = scheduler.EveryFrame(StreamPhase::Update, [state, flush, seconds, time]() mutable {
            if (state->batch && FrameScheduler::Reached(FrameScheduler::Main().Now(time) - state->lastAt, seconds))
                flush();
        });
        Disposable upstream = source.Subscribe(Observer<T>(
            [state, add, time](const T& v) mutable {
                add(state->batch, v);
                state->lastAt = FrameScheduler::Main().Now(time);
            },
            [down](std::exception_ptr e) { down.OnError(e); },
            [down, flush]() mutable {
                // Does not wait for the quiet time, since no more values can come.
                flush();
                down.OnCompleted();
            }));
        // Disposing drops a collected batch without delivering it.
        return Disposable::Create([check, upstream] {
            check.Dispose();
            upstream.Dispose();
        });
    });
}

}  // namespace detail

template <class T>
Observable<T> Observable<T>::Delay(double seconds, StreamTime time) const {
    // Values wait in arrival order, and the completion is delayed as well. With 2 seconds, a value
    // at 1.0 and a completion at 1.5 fall due at 3.0 and 3.5. Even with zero seconds a value waits
    // for an Update pass.
    return Observable<T>([source = *this, seconds, time](const Observer<T>& down) {
        struct State {
            std::deque<std::pair<double, T>> queue;  // arrival time, value
            std::optional<double> completedAt;
        };
        auto state = std::make_shared<State>();
        Disposable check = FrameScheduler::Main().EveryFrame(StreamPhase::Update, [state, down, seconds, time] {
            // Read once, so the whole pass judges values and completion by the same time.
            const double now = FrameScheduler::Main().Now(time);
            // Sends everything that is due in one pass. IsStopped is asked again for each value,
            // because a handler may end the subscription halfway.
            while (!state->queue.empty() && !down.IsStopped() &&
                   FrameScheduler::Reached(now - state->queue.front().first, seconds)) {
                // Removed from the queue before it is passed on, so the handler finds the queue
                // already up to date.
                T value = std::move(state->queue.front().second);
                state->queue.pop_front();
                down.OnNext(value);
            }
            // Completion must not overtake values that are still waiting.
            if (state->queue.empty() && state->completedAt &&
                FrameScheduler::Reached(now - *state->completedAt, seconds))
                down.OnCompleted();
        });
        // Only values and completion are stamped with a time; an error skips the queue and goes
        // out at once.
        Disposable upstream = source.Subscribe(Observer<T>(
            [state, time](const T& v) { state->queue.emplace_back(FrameScheduler::Main().Now(time), v); },
            [down](std::exception_ptr e) { down.OnError(e); },
            [state, time] { state->completedAt = FrameScheduler::Main().Now(time); }));
        return Disposable::Create([check, upstream] {
            check.Dispose();
            upstream.Dispose();
        });
    });
}

template <class T>
Observable<T> Observable<T>::DelaySubscription(double seconds, StreamTime time) const {
    return Observable<T>([source = *this, seconds, time](const Observer<T>& down) {
        // No wait is needed, so the source is subscribed here and not in a later frame.
        if (seconds <= 0) return source.Subscribe(down);
        struct State {
            Disposable wait;
            Disposable upstream;
            bool ended = false;
        };
        auto state = std::make_shared<State>();
        // The wait counts from this subscription, not from when the operator was built.
        const double start = FrameScheduler::Main().Now(time);
        state->wait = FrameScheduler::Main().EveryFrame(StreamPhase::Update, [state, source, down, seconds, time, start] {
            if (!FrameScheduler::Reached(FrameScheduler::Main().Now(time) - start, seconds)) return;
            // Ended before subscribing, so that the source is started only once.
            state->wait.Dispose();
            Disposable upstream = source.Subscribe(down);
            // The subscriber may dispose while Subscribe is still running, when upstream is not
            // stored yet. The flag tells this code to end it here.
            if (state->ended)
                upstream.Dispose();
            else
                state->upstream = upstream;
        });
        return Disposable::Create([state] {
            // Set first, so a source being subscribed at this moment is ended as soon as its
            // Subscribe returns.
            state->ended = true;
            state->wait.Dispose();
            state->upstream.Dispose();
        });
    });
}

template <class T>
Observable<T> Observable<T>::ThrottleFirst(double seconds, StreamTime time) const {
    return Observable<T>([source = *this, seconds, time](const Observer<T>& down) {
        return source.Subscribe(
            detail::Relay<T>(down, [down, seconds, time, last = std::optional<double>()](const T& v) mutable {
                const double now = FrameScheduler::Main().Now(time);
                // Dropped values do not extend the window, which runs from the last value passed
                // on. With 1 second, values at 0, 0.4, 1.0 and 1.5 let 0 and 1.0 through.
                if (last && !FrameScheduler::Reached(now - *last, seconds)) return;
                // Stored before passing on, so the window is already open for values emitted from
                // inside the handler.
                last = now;
                down.OnNext(v);
            }));
    });
}

template <class T>
Observable<T> Observable<T>::Throttle(double seconds, StreamTime time) const {
    // The batch is a single value that each new one overwrites, so only the latest of a burst is
    // delivered.
    return detail::QuietWindow<T, T, T>(
        *this, seconds, time, [](std::optional<T>& latest, const T& v) { latest = v; },
        [](const Observer<T>& down, T latest) { down.OnNext(latest); });
}

template <class T>
Observable<std::vector<T>> Observable<T>::BufferUntilQuiet(double seconds, StreamTime time) const {
    return detail::QuietWindow<T, std::vector<T>, std::vector<T>>(
        *this, seconds, time,
        [](std::optional<std::vector<T>>& batch, const T& v) {
            // The first value creates the vector; a filled optional is what tells QuietWindow that
            // something is waiting.
            if (!batch) batch.emplace();
            batch->push_back(v);
        },
        [](const Observer<std::vector<T>>& down, std::vector<T> batch) { down.OnNext(batch); });
}

template <class T>
Observable<std::vector<T>> Observable<T>::BatchFrame(int frames, StreamPhase phase) const {
    using Batch = std::vector<T>;
    // Unlike QuietWindow, the wait runs from the first value of a batch, so a steady source cannot
    // postpone delivery.
    return Observable<Batch>([source = *this, frames, phase](const Observer<Batch>& down) {
        struct State {
            Batch batch;
            std::int64_t firstFrame = 0;
        };
        auto state = std::make_shared<State>();
        auto flush = [state, down] {
            if (state->batch.empty()) return;
            // Swaps in an empty batch before the call, so values that arrive during delivery go
            // into the next one.
            down.OnNext(std::exchange(state->batch, Batch()));
        };
        Disposable check = FrameScheduler::Main().EveryFrame(phase, [state, flush, frames] {
            // With frames 2 and a first value in frame 10, the batch is due from frame 12 on.
            if (!state->batch.empty() && FrameScheduler::Main().FrameCount() - state->firstFrame >= frames) flush();
        });
        Disposable upstream = source.Subscribe(Observer<T>(
            [state](const T& v) {
                // Only the first value sets the start; later ones join without moving it.
                if (state->batch.empty()) state->firstFrame = FrameScheduler::Main().FrameCount();
                state->batch.push_back(v);
            },
            [down](std::exception_ptr e) { down.OnError(e); },
            [down, flush] {
                // A partly filled batch is handed on before the completion instead of being lost.
                flush();
                down.OnCompleted();
            }));
        return Disposable::Create([check, upstream] {
            check.Dispose();
            upstream.Dispose();
        });
    });
}

}  // namespace engine
