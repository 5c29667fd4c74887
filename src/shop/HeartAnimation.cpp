// The customer's heart flight to the gauge.
#include "shop/HeartAnimation.h"

#include <algorithm>

#include "core/FloatExtentions.h"
#include "engine/core/Time.h"

namespace popshop {

void HeartAnimation::GetHeart(engine::Handle<engine::Transform> target, std::function<void()> callback) {
    StartCoroutine(Play(target, std::move(callback)));
}

// Parameters are taken by value because the coroutine outlives the call. Handles are resolved
// again after each wait, since the objects may be gone by then.
engine::Routine HeartAnimation::Play(engine::Handle<engine::Transform> target, std::function<void()> callback) {
    if (auto* small = smallHeart.get()) small->SetActive(false);
    co_await engine::WaitForSeconds(animationDelay);
    if (auto* big = bigHeart.get()) big->SetActive(true);
    co_await engine::WaitForSeconds(animationDuration);
    if (auto* big = bigHeart.get()) {
        engine::Transform& flying = big->transform();
        // Detached with its world position kept, so the customer's movement no longer carries it.
        flying.SetParent(nullptr, true);
        const engine::Vector3 from = flying.position();
        for (float elapsed = 0.f; elapsed < heartToMeterDuration;) {
            co_await engine::WaitForFrames(1);
            elapsed += engine::Time::deltaTime();
            auto* shown = bigHeart.get();
            auto* goal = target.get();
            if (!shown || !goal) break;
            // Halfway through the time the heart has covered a quarter of the way, 0.5 squared;
            // the cap stops a long frame from overshooting.
            const float t = FloatExtentions::EaseInQuadratic(std::min(elapsed / heartToMeterDuration, 1.f));
            shown->transform().SetPosition(engine::Vector3::Lerp(from, goal->position(), t));
        }
    }
    // Also reached when the flight breaks off, so the callback still runs if the target is gone.
    if (auto* small = smallHeart.get()) small->SetActive(true);
    co_await engine::WaitForSeconds(ArrivalPause);
    if (callback) callback();
    if (auto* big = bigHeart.get()) Destroy(*big);
    Destroy(*this);
}

}  // namespace popshop
