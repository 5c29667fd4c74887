// Graphic colour fades.
#include "shell/presentation/ColorFades.h"

#include "core/BehaviourExtensions.h"
#include "engine/core/Handle.h"

namespace popshop {

// Runs colour fades as coroutines on an owner component and keeps their handles, finished ones
// included, until StopAll or Forget clears the list.
void ColorFades::Start(engine::Component& owner, engine::ui::Graphic& graphic, engine::Color target, float duration) {
    const engine::Color from = graphic.color;
    // The fade runs over later frames, when the graphic may be gone; the handle is checked at each
    // step.
    engine::Handle<engine::ui::Graphic> handle = &graphic;
    running_.push_back(BehaviourExtensions::CallLerpSmooth(owner, duration, [handle, from, target](float t) {
        if (auto* g = handle.get()) g->color = engine::Color::Lerp(from, target, t);
    }));
}

void ColorFades::StopAll(engine::Component& owner) {
    for (engine::Coroutine fade : running_)
        if (fade) BehaviourExtensions::SafeStopRoutine(owner, fade);
    running_.clear();
}

}  // namespace popshop
