// Plugs the stream scheduler into the engine runtime. Until the runtime's frame loop is built, the
// scheduler has no engine clock and no hooks: streams run only on a clock set with SetClock.
#include "engine/rx/FrameScheduler.h"

namespace engine::detail {

FrameScheduler::Clock EngineFrameClock() { return {}; }
void EnsureEngineHooks() {}

}  // namespace engine::detail
