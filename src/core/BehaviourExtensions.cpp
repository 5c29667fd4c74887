// The routines behind BehaviourExtensions. Each is a named coroutine taking its parameters by
// value, so nothing it uses dangles while it waits.
#include "core/BehaviourExtensions.h"

#include <climits>
#include <cmath>
#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/Time.h"

namespace popshop {

namespace {

using Action = BehaviourExtensions::Action;
using Act = BehaviourExtensions::Act;
using TimerAction = BehaviourExtensions::TimerAction;

// What a lerp waits for between steps and which delta it adds.
enum class LerpClock { Frame, SmoothFrame, FixedStep, UnscaledFixedStep };

// Suspends before it does anything else, so the action cannot run inside the starting call, even
// for a wait of zero.
engine::Routine WaitSeconds(float seconds, Action action) {
    co_await engine::WaitForSeconds(seconds);
    action();
}

// Sums scaled frame deltas and reports the raw sum. The last value may pass the target: with
// seconds = 1 and frames of 0.4 s, act gets 0, 0.4, 0.8 and 1.2, then the callback runs.
engine::Routine WaitSecondsWithProgress(float seconds, Act act, Action callback) {
    float elapsed = 0;
    act(0);
    for (;;) {
        co_await engine::WaitForFrames(1);
        // Read after the wait, so the delta belongs to the frame that has just begun and not to
        // the one that started the routine.
        elapsed += engine::Time::deltaTime();
        act(elapsed);
        // Tested after act, so the frame that reaches the target still reports. The negated form
        // also ends the loop when the comparison fails because of a NaN.
        if (!(elapsed < seconds)) break;
    }
    callback();
}

// Measures against a stored start and not by adding deltas, so rounding does not build up and the
// time scale plays no part.
engine::Routine WaitRealSeconds(float seconds, Act act, Action callback) {
    const float start = engine::Time::realtimeSinceStartup();
    act(0);
    for (;;) {
        co_await engine::WaitForFrames(1);
        const float e = engine::Time::realtimeSinceStartup() - start;
        // The final report is clamped, unlike in WaitSecondsWithProgress: with seconds = 1 and a
        // frame arriving at 1.2, act gets exactly 1. A wait of zero reports 0 twice, at the start
        // and in the next frame.
        if (e >= seconds) {
            act(seconds);
            callback();
            co_return;
        }
        act(e);
    }
}

engine::Routine WaitFrames(int frameCount, Action action) {
    co_await engine::WaitForFrames(frameCount);
    action();
}

// Waits one physics step per turn of the loop. A count of zero or less skips the loop, so the
// action runs in the routine's first step, before any wait.
engine::Routine WaitFixedSteps(int frameCount, Action action) {
    for (int i = 0; i < frameCount; ++i) co_await engine::WaitForFixedUpdate();
    action();
}

// Shared body of the four accumulating lerps; the clock picks both what to wait for and which
// delta to add. With duration 1 and frames of 0.3 s, act gets 0, 0.3, 0.6, 0.9 and then 1,
// followed by the callback.
engine::Routine Lerp(float duration, Act act, Action callback, LerpClock clock) {
    float t = 0;
    act(0);
    for (;;) {
        float delta;
        // The wait and the delta must come from the same clock. Adding a frame delta after a
        // physics step would make the lerp's length depend on the frame rate.
        if (clock == LerpClock::FixedStep || clock == LerpClock::UnscaledFixedStep) {
            co_await engine::WaitForFixedUpdate();
            delta = clock == LerpClock::FixedStep ? engine::Time::fixedDeltaTime()
                                                  : engine::Time::fixedUnscaledDeltaTime();
        } else {
            co_await engine::WaitForFrames(1);
            delta = clock == LerpClock::Frame ? engine::Time::deltaTime() : engine::Time::smoothDeltaTime();
        }
        // A lerp of no length is over at its first later step (dividing would give 0/0).
        t = duration > 0 ? t + delta / duration : 1;
        // Leaves before act, so an overshoot such as 1.2 is not passed on and the closing act(1)
        // is the single call with the end value.
        if (t >= 1) break;
        act(t);
    }
    act(1);
    callback();
}

// The real-time lerp works from the time since the start, so it has no running fraction to share
// with Lerp.
engine::Routine LerpRealtime(float duration, Act act, Action callback) {
    const float start = engine::Time::realtimeSinceStartup();
    act(0);
    for (;;) {
        co_await engine::WaitForFrames(1);
        const float e = engine::Time::realtimeSinceStartup() - start;
        // Also guards the division below: with a duration of zero or less, the elapsed time
        // already reaches it and the loop ends before dividing.
        if (e >= duration) break;
        act(e / duration);
    }
    act(1);
    callback();
}

// Logs and returns; the calling timer goes on, waits out its full time and still runs its
// callback.
void ReportBadInterval(const char* timer, float interval) {
    engine::Log::Error(std::string(timer) + ": interval " + std::to_string(interval) +
                       " is not above 0; waiting without ticks");
}

// Scaled-time timer with two sums: elapsed decides the end, accumulator decides the ticks. With
// firstTime 0.5 and interval 1, the first tick comes after half a second and later ones a second
// apart.
engine::Routine Timer(float seconds, float firstTime, float interval, TimerAction timerAction, Action callback) {
    // Written as a negation so that a NaN interval is reported along with zero and negative ones.
    if (!(interval > 0)) ReportBadInterval("CallTimer", interval);
    float elapsed = 0;
    float accumulator = firstTime;
    // Raised before the call, so the first tick passes 2; the number 1 stands for the start, which
    // this timer does not announce.
    int count = 1;
    for (;;) {
        co_await engine::WaitForFrames(1);
        const float dt = engine::Time::deltaTime();
        elapsed += dt;
        accumulator += dt;
        // Without this check, an interval of zero would leave the accumulator unchanged and the
        // inner loop would not end.
        if (interval > 0) {
            // Subtracting keeps the remainder, so ticks do not drift. An accumulator of 2.5 with
            // interval 1 gives two ticks and carries 0.5 into the next frame.
            while (accumulator >= interval) {
                accumulator -= interval;
                ++count;
                timerAction(count);
            }
        }
        // Checked after the ticks, so those that fall due in the last frame come before the
        // callback.
        if (!(elapsed < seconds)) break;
    }
    callback();
}

// Real-time timer that derives the tick number from the time since the start and does not count
// ticks. After a long frame it jumps: going from 0.9 s to 3.2 s with interval 1 gives one call
// with 4, and 2 and 3 are skipped.
engine::Routine TimerRealtime(float seconds, float interval, TimerAction timerAction, Action callback) {
    const bool ticks = interval > 0;
    if (!ticks) ReportBadInterval("CallTimerRealtime", interval);
    const float start = engine::Time::realtimeSinceStartup();
    int last = 0;
    if (ticks) timerAction(1);
    for (;;) {
        co_await engine::WaitForFrames(1);
        const float e = engine::Time::realtimeSinceStartup() - start;
        if (ticks) {
            const float whole = std::trunc(e / interval);
            // Converting a float beyond int's range is undefined, so the count is capped first.
            // The cap is INT_MAX - 1 because k + 1 is passed on below and must still fit.
            const int k = whole >= static_cast<float>(INT_MAX - 1) ? INT_MAX - 1 : static_cast<int>(whole);
            // Calls out just when the whole number of intervals has changed, so frames within one
            // interval stay silent.
            if (k != last) {
                last = k;
                timerAction(k + 1);
            }
        }
        if (!(e < seconds)) break;
    }
    callback();
}

}  // namespace

using Coroutine = engine::Coroutine;

// The callables are moved into the routine's own parameters, which live in its coroutine frame.
// Whatever a lambda captured by reference must still outlive the wait.
Coroutine BehaviourExtensions::CallWaitForSeconds(Component& component, float seconds, Action action) {
    return component.StartCoroutine(WaitSeconds(seconds, std::move(action)));
}

Coroutine BehaviourExtensions::CallWaitForSeconds(Component& component, float seconds, Act act, Action callback) {
    return component.StartCoroutine(WaitSecondsWithProgress(seconds, std::move(act), std::move(callback)));
}

Coroutine BehaviourExtensions::CallWaitForRealTimeSeconds(Component& component, float seconds, Act act,
                                                          Action callback) {
    return component.StartCoroutine(WaitRealSeconds(seconds, std::move(act), std::move(callback)));
}

// Reuses the reporting form with an empty act, so both overloads share the same timing.
Coroutine BehaviourExtensions::CallWaitForRealTimeSeconds(Component& component, float seconds, Action callback) {
    return CallWaitForRealTimeSeconds(component, seconds, ActionExtensions::EmptyActionFloat, std::move(callback));
}

Coroutine BehaviourExtensions::CallWaitForOneFrame(Component& component, Action action) {
    return CallWaitForFrame(component, 1, std::move(action));
}

Coroutine BehaviourExtensions::CallWaitForFrame(Component& component, int frameCount, Action action) {
    return component.StartCoroutine(WaitFrames(frameCount, std::move(action)));
}

Coroutine BehaviourExtensions::CallWaitForOneFixedStep(Component& component, Action action) {
    return CallWaitForFixedStep(component, 1, std::move(action));
}

Coroutine BehaviourExtensions::CallWaitForFixedStep(Component& component, int frameCount, Action action) {
    return component.StartCoroutine(WaitFixedSteps(frameCount, std::move(action)));
}

Coroutine BehaviourExtensions::CallLerp(Component& component, float duration, Act act, Action callback) {
    return component.StartCoroutine(DoCallLerp(duration, std::move(act), std::move(callback)));
}
Coroutine BehaviourExtensions::CallLerpSmooth(Component& component, float duration, Act act, Action callback) {
    return component.StartCoroutine(DoCallLerpSmooth(duration, std::move(act), std::move(callback)));
}
Coroutine BehaviourExtensions::CallLerpRealtime(Component& component, float duration, Act act, Action callback) {
    return component.StartCoroutine(DoCallLerpRealtime(duration, std::move(act), std::move(callback)));
}
Coroutine BehaviourExtensions::CallFixedLerp(Component& component, float duration, Act act, Action callback) {
    return component.StartCoroutine(DoCallFixedLerp(duration, std::move(act), std::move(callback)));
}
Coroutine BehaviourExtensions::CallFixedLerpRealTime(Component& component, float duration, Act act,
                                                     Action callback) {
    return component.StartCoroutine(DoCallFixedLerpRealTime(duration, std::move(act), std::move(callback)));
}

// The DoCall functions are plain functions, not coroutines: they pass their arguments to the
// shared body and return its routine, so the caller decides which component runs it.
engine::Routine BehaviourExtensions::DoCallLerp(float duration, Act act, Action callback) {
    return Lerp(duration, std::move(act), std::move(callback), LerpClock::Frame);
}
engine::Routine BehaviourExtensions::DoCallLerpSmooth(float duration, Act act, Action callback) {
    return Lerp(duration, std::move(act), std::move(callback), LerpClock::SmoothFrame);
}
engine::Routine BehaviourExtensions::DoCallLerpRealtime(float duration, Act act, Action callback) {
    return LerpRealtime(duration, std::move(act), std::move(callback));
}
engine::Routine BehaviourExtensions::DoCallFixedLerp(float duration, Act act, Action callback) {
    return Lerp(duration, std::move(act), std::move(callback), LerpClock::FixedStep);
}
engine::Routine BehaviourExtensions::DoCallFixedLerpRealTime(float duration, Act act, Action callback) {
    return Lerp(duration, std::move(act), std::move(callback), LerpClock::UnscaledFixedStep);
}

// Passing 0 as firstTime makes six arguments, which selects the general overload below and not
// this one again. The first tick then comes after one full interval.
Coroutine BehaviourExtensions::CallTimer(Component& component, float seconds, float interval,
                                         TimerAction timerAction, Action callback) {
    return CallTimer(component, seconds, 0, interval, std::move(timerAction), std::move(callback));
}

Coroutine BehaviourExtensions::CallTimer(Component& component, float seconds, float firstTime, float interval,
                                         TimerAction timerAction, Action callback) {
    return component.StartCoroutine(Timer(seconds, firstTime, interval, std::move(timerAction), std::move(callback)));
}

Coroutine BehaviourExtensions::CallTimerRealtime(Component& component, float seconds, float interval,
                                                 TimerAction timerAction, Action callback) {
    return component.StartCoroutine(TimerRealtime(seconds, interval, std::move(timerAction), std::move(callback)));
}

// The handle is taken by value, so the caller's own variable is not cleared and still holds the
// old handle afterwards.
void BehaviourExtensions::SafeStopRoutine(Component& component, Coroutine handle) {
    if (handle) component.StopCoroutine(handle);
}

}  // namespace popshop
