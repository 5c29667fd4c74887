// Trail points by age and length.
#include "shell/presentation/LimitTrailRenderer.h"

#include "core/Vector3Extensions.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace popshop {

// Each LateUpdate ages the stored points, appends the object's position, drops expired points,
// then rebuilds the line and gives the same list to every renderer still there. worldList_ lasts
// between frames and is what InsertPosition and AddPosition change; localList_ is derived from it,
// so their changes show at the next LateUpdate.
void LimitTrailRenderer::InsertPosition(engine::Vector3 position, float deltaTime) {
    worldList_.push_back({deltaTime, position});
}

void LimitTrailRenderer::AddPosition(engine::Vector3 value) {
    for (Point& p : worldList_) p.position = p.position + value;
}

void LimitTrailRenderer::LateUpdate() {
    const float dt = engine::Time::deltaTime();
    for (Point& p : worldList_) p.age += dt;
    const engine::Vector3 here = transform().position();
    // Added after the ageing, so the newest point has age 0. The oldest point then goes only if
    // its successor has expired too, and two points are always kept.
    worldList_.push_back({0.f, here});
    while (worldList_.size() >= 3 && worldList_[1].age > time) worldList_.erase(worldList_.begin());

    localList_.clear();
    float sum = 0.f;
    for (auto p = worldList_.rbegin(); p != worldList_.rend(); ++p) {
        if (sum > length * length) break;
        localList_.push_back(p->position);
        sum += Vector3Extensions::MagnitudeNotSqrt(p->position - here);
    }
    TrimToLength();

    for (auto& handle : lineRendererArray)
        if (auto* line = handle.get()) {
            line->SetPositionCount(static_cast<int>(localList_.size()));
            line->SetPositions(localList_);
        }
}

// The line ends where its path reaches `length`: the segment that crosses it is cut there and
// the points past it are dropped.
void LimitTrailRenderer::TrimToLength() {
    float walked = 0.f;
    for (std::size_t i = 1; i < localList_.size(); ++i) {
        const engine::Vector3 a = localList_[i - 1], b = localList_[i];
        const float segment = engine::Vector3::Distance(a, b);
        if (walked + segment > length) {
            // With length 10, walked 8 and a segment of 4, the end lands halfway between a and b.
            localList_[i] = segment > 0.f ? a + (b - a) * ((length - walked) / segment) : a;
            localList_.resize(i + 1);
            return;
        }
        walked += segment;
    }
}

}  // namespace popshop
