// Feeds line renderers with the recent path of its object, newest point first: points older
// than `time` go (one older point may stay to anchor the end), and the line is trimmed to
// exactly `length` along its path. Game time; the trail starts afresh each time the object is
// enabled.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/LineRenderer.h"

namespace popshop {

class LimitTrailRenderer : public engine::Component {
public:
    struct Point {
        float age;
        engine::Vector3 position;
    };

    float time = 1.f;
    float length = 10.f;
    std::vector<engine::Handle<engine::LineRenderer>> lineRendererArray;

    // Appends a point of that age at the newest end.
    void InsertPosition(engine::Vector3 position, float deltaTime);
    // Moves every stored point (keeps the trail when the world is shifted).
    void AddPosition(engine::Vector3 value);
    const std::vector<Point>& WorldPoints() const { return worldList_; }
    const std::vector<engine::Vector3>& LinePoints() const { return localList_; }

protected:
    void OnEnable() override { worldList_.clear(); }
    void LateUpdate() override;

private:
    void TrimToLength();

    std::vector<Point> worldList_;              // oldest first
    std::vector<engine::Vector3> localList_;    // newest first
};

}  // namespace popshop
