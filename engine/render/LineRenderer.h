// Draws a line through a list of points (world space, or the object's space), with widths and
// colours that run from the start to the end, optionally closed into a loop.
#pragma once

#include <span>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 1.f, endWidth = 1.f, widthMultiplier = 1.f;
    Color startColor = Color::white(), endColor = Color::white();

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Growing adds points at the origin; shrinking drops the last ones. Negative is taken as 0.
    void SetPositionCount(int count);
    // Index outside [0, positionCount) throws std::out_of_range.
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::span<const Vector3> positions);
    const std::vector<Vector3>& positions() const { return positions_; }

    void Collect(RenderContext& context) override;

private:
    std::vector<Vector3> positions_;
};

}  // namespace engine
