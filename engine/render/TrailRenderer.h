// Leaves a fading ribbon behind its moving object: a point is added each frame the object has
// moved at least minVertexDistance, and points older than `time` seconds (game time) go. The
// width and colour run from the newest point (start) to the oldest (end).
#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
public:
    float time = 5.f;
    float minVertexDistance = 0.1f;
    float startWidth = 1.f, endWidth = 1.f, widthMultiplier = 1.f;
    Color startColor = Color::white(), endColor = Color::white();
    bool emitting = true;

    // Points now on the trail (the object's present position not included).
    int positionCount() const { return static_cast<int>(points_.size()); }
    Vector3 GetPosition(int index) const;  // oldest first; std::out_of_range outside
    void Clear() { points_.clear(); }

    void Collect(RenderContext& context) override;

protected:
    void OnEnable() override { points_.clear(); }
    void LateUpdate() override;

private:
    struct Point {
        Vector3 position;
        float born;
    };
    std::vector<Point> points_;
};

}  // namespace engine
