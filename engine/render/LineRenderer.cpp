// Line renderer points and drawing.
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Transform.h"
#include "engine/render/LineStrip.h"

namespace engine {

// Keeps the points of a line and, when collected, turns them into StripPoints with interpolated
// width and colour for AddStrip to build the ribbon. Collect reads the points and public settings
// afresh on each call, so changes show at the next one.
void LineRenderer::SetPositionCount(int count) { positions_.resize(static_cast<std::size_t>(std::max(count, 0))); }

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) throw std::out_of_range("LineRenderer::SetPosition: index outside the points");
    positions_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) throw std::out_of_range("LineRenderer::GetPosition: index outside the points");
    return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPositions(std::span<const Vector3> positions) { positions_.assign(positions.begin(), positions.end()); }

void LineRenderer::Collect(RenderContext& context) {
    // Also keeps `last` at 1 or more, so the division below is defined.
    if (positions_.size() < 2) return;
    std::vector<render::StripPoint> points;
    points.reserve(positions_.size());
    float last = static_cast<float>(positions_.size() - 1);
    for (std::size_t i = 0; i < positions_.size(); ++i) {
        // Progress goes by index, not by distance: five points get 0, 0.25, 0.5, 0.75 and 1
        // however unevenly they are spaced. The transform moves points but does not scale widths.
        float t = static_cast<float>(i) / last;
        Vector3 world = useWorldSpace ? positions_[i] : transform().TransformPoint(positions_[i]);
        points.push_back({world, Mathf::LerpUnclamped(startWidth, endWidth, t) * widthMultiplier,
                          Color::Lerp(startColor, endColor, t)});
    }
    render::AddStrip(context, *sharedMaterial(), points, loop);
}

}  // namespace engine
