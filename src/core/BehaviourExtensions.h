// BehaviourExtensions: small timed tasks started as routines on a component — waits that call an
// action once, lerps that report progress 0..1 then call a callback, and interval timers. The
// first step runs inside the starting call; a routine ends with its component's object.
#pragma once

#include <functional>

#include "core/ActionExtensions.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace popshop {

class BehaviourExtensions {
public:
    BehaviourExtensions() = delete;

    using Action = std::function<void()>;
    using Act = std::function<void(float)>;
    using TimerAction = std::function<void(int)>;
    using Component = engine::Component;
    using Coroutine = engine::Coroutine;

    // ---- waits ----
    // The action runs in the first frame at least `seconds` of scaled time later (never inside
    // this call; zero or less means the next frame).
    static Coroutine CallWaitForSeconds(Component& component, float seconds, Action action);
    // act(0) now, then act(elapsed scaled seconds) each frame; the callback follows the act call
    // of the frame in which elapsed reaches `seconds`.
    static Coroutine CallWaitForSeconds(Component& component, float seconds, Act act, Action callback);
    // act(real seconds since the start) each frame, act(seconds) last, then the callback.
    static Coroutine CallWaitForRealTimeSeconds(Component& component, float seconds, Act act, Action callback);
    static Coroutine CallWaitForRealTimeSeconds(Component& component, float seconds, Action callback);
    static Coroutine CallWaitForOneFrame(Component& component, Action action);
    // In the frameCount-th frame after the start; zero or less calls it inside this call.
    static Coroutine CallWaitForFrame(Component& component, int frameCount, Action action);
    static Coroutine CallWaitForOneFixedStep(Component& component, Action action);
    static Coroutine CallWaitForFixedStep(Component& component, int frameCount, Action action);

    // ---- lerps: act(0) now, rising values below 1, exactly act(1) last, then the callback ----
    static Coroutine CallLerp(Component& component, float duration, Act act,
                              Action callback = ActionExtensions::EmptyAction);
    static Coroutine CallLerpSmooth(Component& component, float duration, Act act,
                                    Action callback = ActionExtensions::EmptyAction);
    static Coroutine CallLerpRealtime(Component& component, float duration, Act act,
                                      Action callback = ActionExtensions::EmptyAction);
    static Coroutine CallFixedLerp(Component& component, float duration, Act act,
                                   Action callback = ActionExtensions::EmptyAction);
    static Coroutine CallFixedLerpRealTime(Component& component, float duration, Act act,
                                           Action callback = ActionExtensions::EmptyAction);

    // The same lerps unstarted, for another routine to run nested (co_await).
    static engine::Routine DoCallLerp(float duration, Act act, Action callback = ActionExtensions::EmptyAction);
    static engine::Routine DoCallLerpSmooth(float duration, Act act, Action callback = ActionExtensions::EmptyAction);
    static engine::Routine DoCallLerpRealtime(float duration, Act act, Action callback = ActionExtensions::EmptyAction);
    static engine::Routine DoCallFixedLerp(float duration, Act act, Action callback = ActionExtensions::EmptyAction);
    static engine::Routine DoCallFixedLerpRealTime(float duration, Act act,
                                                   Action callback = ActionExtensions::EmptyAction);

    // ---- timers ----
    // No call at the start; one call per whole interval of scaled time passing 2, 3, 4, ...
    // (several in one long frame); the callback once `seconds` have passed.
    static Coroutine CallTimer(Component& component, float seconds, float interval, TimerAction timerAction,
                               Action callback = ActionExtensions::EmptyAction);
    // The general form: the interval accumulator starts at firstTime.
    static Coroutine CallTimer(Component& component, float seconds, float firstTime, float interval,
                               TimerAction timerAction, Action callback = ActionExtensions::EmptyAction);
    // Real time: 1 at the start, then at most one call per frame with the whole intervals + 1.
    static Coroutine CallTimerRealtime(Component& component, float seconds, float interval, TimerAction timerAction,
                                       Action callback = ActionExtensions::EmptyAction);

    // Ends the routine at once with no further call; a null handle does nothing.
    static void SafeStopRoutine(Component& component, Coroutine handle);
};

}  // namespace popshop
