// Turns its mesh into flat triangles (one vertex per corner) and moves every vertex up and
// down: height waveHeight × sin(time × 2π × waveFrequency + phase), the phase growing with the
// squared distance from waveOriginPosition across the ground plane (x, z) and repeating every
// waveLength² of it. Game time.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Mesh;
}

namespace popshop {

class PolyWave : public engine::Component {
public:
    static constexpr float TwoPi = 6.2831855f;

    float waveHeight = 0.5f;
    float waveFrequency = 0.5f;
    float waveLength = 0.75f;  // squared when the object is made
    engine::Vector3 waveOriginPosition;

    // The height a vertex at (x, z) has at game time t.
    float HeightAt(float x, float z, float t) const;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Mesh* mesh_ = nullptr;
    std::vector<engine::Vector3> vertices_;  // one per triangle corner
    std::vector<engine::Vector3> ground_;    // the mesh's own vertices
    std::vector<int> corners_;               // the vertex behind each corner
    std::vector<float> heights_;
};

}  // namespace popshop
