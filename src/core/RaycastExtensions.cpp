// The cone sweep over a sphere cast the 2D engine does not have.
#include "core/RaycastExtensions.h"

#include <algorithm>
#include <cmath>

namespace popshop {

namespace {

// A 3D sphere cast; the game's world has no 3D colliders, so it never hits anything.
std::vector<RaycastHit> SphereCastAll(engine::Vector3, float, engine::Vector3, float) { return {}; }

// Angle in degrees between two vectors, 0 when either has no length.
float Angle(engine::Vector3 a, engine::Vector3 b) {
    const float lengths = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
    if (lengths < 1e-15f) return 0;
    const float cosine = std::clamp(engine::Vector3::Dot(a, b) / lengths, -1.f, 1.f);
    return std::acos(cosine) * 57.29578f;
}

}  // namespace

std::vector<RaycastHit> RaycastExtensions::ConeCastAll(engine::Vector3 origin, engine::Vector3 direction,
                                                       float coneAngle, float maxRadius, float maxDistance) {
    const auto hits = SphereCastAll(origin - engine::Vector3{0, 0, maxRadius}, maxRadius, direction, maxDistance);
    if (hits.empty()) return {};
    return InsideCone(hits, origin, direction, coneAngle);
}

std::vector<RaycastHit> RaycastExtensions::InsideCone(const std::vector<RaycastHit>& hits, engine::Vector3 origin,
                                                      engine::Vector3 direction, float coneAngle) {
    std::vector<RaycastHit> inside;
    for (const RaycastHit& hit : hits)
        if (Angle(direction, hit.point - origin) < coneAngle) inside.push_back(hit);
    return inside;
}

}  // namespace popshop
