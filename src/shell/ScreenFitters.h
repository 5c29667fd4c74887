// Small one-shot fitters for screens taller than the 750 × 1334 reference: scene camera sizes,
// canvas scaler matches, the game camera's size, and UI kept inside the safe area.
#pragma once
#include <optional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"

namespace popshop {

// On a camera. Sets the scene camera's size on tall screens: 13.5 in Title, CornField, marketing and
// Customize, 14 in Main.
class CameraSizeChanger : public engine::Component {
public:
    float originalAspect = 1.7786666f;
    // The size for a scene on a tall screen, none when the scene keeps its own.
    static std::optional<float> SizeFor(int width, int height, float originalAspect, std::string_view sceneName);

protected:
    void Start() override;
};

// On a canvas scaler. Matches the canvas to the width on tall screens.
class CanvasScalerChanger : public engine::Component {
public:
    float originalAspect = 1.7786666f;

protected:
    void Start() override;
};

// On a camera. Scales the game camera's size by the screen's aspect against 1242 × 2208.
class GameCameraSizeChanger : public engine::Component {
public:
    engine::Vector2 originalAspect{1242.f, 2208.f};
    float OriginalAspect() const { return originalAspect.y / originalAspect.x; }
    float aspectScale() const { return aspectScale_; }

protected:
    void Start() override;

private:
    float aspectScale_ = 1.f;
};

// Matches the canvas to the width on narrow screens, as soon as it is made.
class CanvasFitter : public engine::Component {
public:
    engine::Handle<engine::ui::CanvasScaler> canvasScaler;

protected:
    void Awake() override;
};

// On a UI rectangle. Puts its anchors on the safe area.
class SafeArea : public engine::Component {
public:
    static void Anchors(int width, int height, engine::Rect safe, engine::Vector2& min, engine::Vector2& max);

protected:
    void Start() override;
};

}  // namespace popshop
