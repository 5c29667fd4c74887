// Frame loop facade over the current runtime.
#include "engine/core/FrameLoop.h"

#include "engine/core/Runtime.h"

namespace engine {

// Passes each call on to the current runtime and keeps no state of its own.
SystemId FrameLoop::AddSystem(FramePhase phase, std::string name, System system) {
    return Runtime::Current().AddSystem(phase, std::move(name), std::move(system));
}

void FrameLoop::RemoveSystem(SystemId id) {
    // With no current runtime there is no system left to remove, so this does nothing.
    if (Runtime* runtime = Runtime::TryCurrent()) runtime->RemoveSystem(id);
}

void FrameLoop::RunFrame(float unscaledDelta) { Runtime::Current().RunFrame(unscaledDelta); }

}  // namespace engine
