// World-wide 2D physics settings and queries: gravity, which layers collide, and the point
// queries that taps and the UI event system use to hit colliders in the world.
// The world steps once per fixed step (0.02 s by default) inside the frame loop.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;

class Physics2D {
public:
    static constexpr int kAllLayers = -1;

    static Vector2 gravity();
    static void SetGravity(Vector2 gravity);  // (0, -9.81) by default

    // Layers are 0..31; every pair collides until told otherwise.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    // Whether point queries see trigger colliders (they do by default).
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    // Colliders whose shape holds the point, on layers in the mask. "All" lists the nearest to
    // the camera first (smallest z), then the one added latest.
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = kAllLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = kAllLayers);
};

}  // namespace engine
