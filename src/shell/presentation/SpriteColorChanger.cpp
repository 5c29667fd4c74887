// Colour of the sprites below.
#include "shell/presentation/SpriteColorChanger.h"

#include <vector>

#include "core/ActionExtensions.h"
#include "core/BehaviourExtensions.h"
#include "core/TransformExtensions.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"

namespace popshop {

// Colours the sprites below the object, at once or as a fade. fade_ holds the fade in progress,
// and both kinds of change call Stop first; otherwise an older fade would go on writing over the
// new colour.
void SpriteColorChanger::Stop() {
    BehaviourExtensions::SafeStopRoutine(*this, fade_);
    fade_ = {};
}

void SpriteColorChanger::ChangeColor(engine::Color color) {
    Stop();
    TransformExtensions::FindAllChildrensComponent<engine::SpriteRenderer>(
        transform(), [color](engine::SpriteRenderer& renderer) { renderer.color = color; });
}

void SpriteColorChanger::ChangeColorFade(engine::Color color, float duration) {
    ChangeColorFade(color, duration, ActionExtensions::EmptyAction);
}

void SpriteColorChanger::ChangeColorFade(engine::Color color, float duration, std::function<void()> callback) {
    Stop();
    struct Start {
        engine::Handle<engine::SpriteRenderer> renderer;
        engine::Color color;
    };
    std::vector<Start> starts;
    // Starts from the colour each renderer has now, so a fade that interrupts another carries on
    // without a jump. Sprites added later are not part of it.
    TransformExtensions::FindAllChildrensComponent<engine::SpriteRenderer>(
        transform(), [&starts](engine::SpriteRenderer& renderer) { starts.push_back({&renderer, renderer.color}); });
    fade_ = BehaviourExtensions::CallLerp(
        *this, duration,
        [starts, color](float t) {
            // Blends from the stored colour and not the current one: alpha going from 1 to 0 is
            // 0.75 at t 0.25.
            for (const Start& s : starts)
                if (auto* renderer = s.renderer.get()) renderer->color = engine::Color::Lerp(s.color, color, t);
        },
        std::move(callback));
}

}  // namespace popshop
