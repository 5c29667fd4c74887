// The touch effect: the template "Effects/TouchEffect" (a burst of stars over a soft glow that
// removes itself once played) and the manager that spawns it at each press, with its own camera
// that draws after the screen canvases so the effect shows over the UI. The effect lives on its
// own layer, which only that camera draws.
#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace popshop {

inline const std::string TouchEffectTemplate = "Effects/TouchEffect";
inline const std::string TouchEffectLayerName = "TouchEffect";
inline constexpr int TouchEffectLayer = 8;
inline constexpr float TouchEffectCameraDepth = 10.f;

void RegisterTouchEffectTemplate();
// Adds the manager and its camera under the persistent root.
void BuildTouchEffectManager(engine::GameObject& root);

}  // namespace popshop
