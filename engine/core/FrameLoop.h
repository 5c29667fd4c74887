// One frame, in this order:
//   1. scene requests (loads and unloads asked for since the last frame)
//   2. Input systems, then the platform message queue
//   3. fixed steps (as many as the accumulated scaled time holds): pending Starts, FixedUpdate,
//      FixedStep systems (physics, trigger and contact callbacks), WaitForFixedUpdate routines
//   4. pending Starts, Update, Update systems, then the routines waiting on frames and time
//   5. LateUpdate, then LateUpdate systems (the reactive after-frame streams)
//   6. Render systems, then AfterRender systems and the components' OnAfterRender
//   7. WaitForEndOfFrame routines, then deferred destroys
// Systems (physics, input, rendering, reactive streams) plug in here without core knowing them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

enum class FramePhase { Input, FixedStep, Update, LateUpdate, Render, AfterRender };

struct SystemId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
};

class FrameLoop {
public:
    using System = std::function<void()>;
    // Systems of a phase run in the order they were added. The name appears in error logs.
    static SystemId AddSystem(FramePhase phase, std::string name, System system);
    static void RemoveSystem(SystemId id);

    // Runs one frame of the current runtime with this much real time since the last one.
    static void RunFrame(float unscaledDelta);
};

}  // namespace engine
