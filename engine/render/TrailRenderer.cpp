// Trail points over game time.
#include "engine/render/TrailRenderer.h"

#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/LineStrip.h"

namespace engine {

// Keeps timestamped positions, oldest first, and turns them into a strip. LateUpdate expires and
// adds points; Collect only reads them, working out width and colour from each point's age.
Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) throw std::out_of_range("TrailRenderer::GetPosition: index outside the points");
    return points_[static_cast<std::size_t>(index)].position;
}

void TrailRenderer::LateUpdate() {
    float now = Time::time();
    // Comes before the emitting test so that a trail that has stopped emitting still fades away.
    std::erase_if(points_, [&](const Point& p) { return now - p.born > time; });
    if (!emitting) return;
    Vector3 here = transform().position();
    if (points_.empty() || Vector3::Distance(points_.back().position, here) >= minVertexDistance)
        points_.push_back({here, now});
}

void TrailRenderer::Collect(RenderContext& context) {
    std::vector<render::StripPoint> strip;
    strip.reserve(points_.size() + 1);
    float now = Time::time();
    auto add = [&](Vector3 position, float age) {
        // With time 5, a point of age 1 gets t = 0.2, a fifth of the way to the end values.
        float t = time > 0.f ? Mathf::Clamp01(age / time) : 1.f;  // 0 newest .. 1 oldest
        strip.push_back({position, Mathf::LerpUnclamped(startWidth, endWidth, t) * widthMultiplier,
                         Color::Lerp(startColor, endColor, t)});
    };
    for (const Point& p : points_) add(p.position, now - p.born);
    Vector3 here = transform().position();
    // Joins the ribbon to the object between stored points; the comparison avoids a doubled last
    // point.
    if (emitting && (points_.empty() || !(points_.back().position == here))) add(here, 0.f);
    render::AddStrip(context, *sharedMaterial(), strip, false);
}

}  // namespace engine
