// AnimationHelper: tween routines handed back unstarted, for the caller to run nested (co_await)
// or to start on a component. Each moves one property along a curve over a duration through the
// core routine Animate; a missing curve is the straight line from (0, 0) to (1, 1).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"

namespace popshop {

class AnimationHelper {
public:
    AnimationHelper() = delete;

    using Curve = std::optional<engine::AnimationCurve>;
    using Routine = engine::Routine;
    using Transform = engine::Transform;
    using Vector3 = engine::Vector3;
    using Quaternion = engine::Quaternion;

    // Each step adds frame delta / duration × tDirection to t (starting at tInitialValue) and
    // hands the curve at t, clamped to 0..1, to lerpFunction; once t has left 0..1 a last call
    // with the curve at 0 (t below 0) or 1 ends it.
    static Routine Animate(float duration, std::function<void(float)> lerpFunction, Curve curve = std::nullopt,
                           float tInitialValue = 0, float tDirection = 1);

    // Vector tweens write start + value × (end − start), unclamped; angles are plain numbers, so
    // 350° to 10° sweeps 340° backward.
    static Routine AnimateLocalEulerAngles(float duration, Transform& transform, Vector3 startAngle, Vector3 endAngle,
                                           Curve curve = std::nullopt);
    static Routine AnimateGlobalEulerAngles(float duration, Transform& transform, Vector3 startAngle,
                                            Vector3 endAngle, Curve curve = std::nullopt);
    static Routine AnimateLocalPosition(float duration, Transform& transform, Vector3 startPos, Vector3 endPos,
                                        Curve curve = std::nullopt);
    static Routine AnimateGlobalPosition(float duration, Transform& transform, Vector3 startPos, Vector3 endPos,
                                         Curve curve = std::nullopt);
    static Routine AnimateAnchoredPosition(float duration, engine::ui::RectTransform& transform, engine::Vector2 startPos,
                                           engine::Vector2 endPos, Curve curve = std::nullopt);
    static Routine AnimateLocalScale(float duration, Transform& transform, Vector3 startScale, Vector3 endScale,
                                     Curve curve = std::nullopt);
    // Rotation tweens write the normalised lerp of the two rotations (value clamped to 0..1).
    static Routine AnimateLocalRotation(float duration, Transform& transform, Quaternion startRotation,
                                        Quaternion endRotation, Curve curve = std::nullopt);
    static Routine AnimateGlobalRotation(float duration, Transform& transform, Quaternion startRotation,
                                         Quaternion endRotation, Curve curve = std::nullopt);

    // Colour tweens write the colour lerp of the two colours (value clamped to 0..1).
    static Routine AnimateMaterialColor(float duration, engine::MaterialPtr material, std::string propertyName,
                                        engine::Color startColor, engine::Color endColor, Curve curve = std::nullopt);
    static Routine AnimateImageColor(float duration, engine::ui::Image& image, engine::Color startColor,
                                     engine::Color endColor, Curve curve = std::nullopt);
    static Routine AnimateTextColor(float duration, engine::ui::TextMesh& text, engine::Color startColor,
                                    engine::Color endColor, Curve curve = std::nullopt);

    // A shake around startPos growing with the curve's value, then 0.05 s back to startPos.
    static Routine ShakeLocalPosition(float duration, Transform& transform, Vector3 startPos,
                                      Curve curve = std::nullopt, float amount = 0.2f, float tremor = 15,
                                      float phase = 0);

    // Starts each routine on the component side by side and ends in the first step at which all
    // have ended (at once for none).
    static Routine AnimateParallel(engine::Component& component, std::vector<Routine> routines);
    // Runs the routine nested, then calls whenDone.
    static Routine RunWithCallBack(Routine routine, std::function<void()> whenDone);
};

}  // namespace popshop
