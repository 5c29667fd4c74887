// RaycastExtensions: a cone-shaped sweep. This game's physics is 2D only; with no 3D sphere cast
// the sweep finds nothing, and the cone filter below is what the query would apply to hits.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace popshop {

struct RaycastHit {
    engine::Vector3 point;
    engine::Vector3 normal;
    float distance = 0;
    engine::Transform* transform = nullptr;
};

class RaycastExtensions {
public:
    RaycastExtensions() = delete;

    // Hits of a sphere of maxRadius swept from origin - (0, 0, maxRadius) along direction over
    // maxDistance whose point lies less than coneAngle degrees off the direction.
    static std::vector<RaycastHit> ConeCastAll(engine::Vector3 origin, engine::Vector3 direction, float coneAngle,
                                               float maxRadius, float maxDistance);

    // The hits, in their order, whose point lies strictly less than coneAngle off the direction.
    static std::vector<RaycastHit> InsideCone(const std::vector<RaycastHit>& hits, engine::Vector3 origin,
                                              engine::Vector3 direction, float coneAngle);
};

}  // namespace popshop
