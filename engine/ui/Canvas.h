// A canvas: the root of a tree of UI elements drawn and hit-tested together. A root canvas in
// screen space fills the screen (its rectangle is the screen divided by its scaler's factor,
// and its world space is the screen's pixels, origin bottom-left). Canvases are drawn and
// raycast by sort order; at equal orders a later scene, then a later canvas, is in front. A
// nested canvas with overrideSorting takes its own order.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"

namespace engine::ui {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    bool overrideSorting = false;
    // ScreenSpaceCamera: the camera the canvas is drawn in front of (after its sprites), at
    // this distance; the canvas fills the camera's viewport. Its elements are laid out and
    // hit-tested in screen pixels like an overlay canvas's.
    Handle<Camera> worldCamera;
    float planeDistance = 100.f;

    RectTransform& rectTransform() const;
    bool isRootCanvas() const;
    Canvas& rootCanvas();
    // The order used for drawing and raycasts: its own with overrideSorting or as a root,
    // else the nearest such parent canvas's.
    int effectiveSortingOrder();
    float scaleFactor() const { return scaleFactor_; }

    // Fits a root screen-space canvas to the screen (or its camera's viewport) when that or
    // the scale changed, and keeps its place in the renderer's overlays up to date.
    void UpdateScreenRect();

    // Enabled canvases, in the order they were enabled.
    static const std::vector<Canvas*>& allCanvases();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateOverlay();

    OverlayId overlay_;
    int overlayOrder_ = 0;
    Handle<Camera> overlayCamera_;
    Rect fittedScreen_;
    float scaleFactor_ = 1.f;
    bool fitted_ = false;
};

}  // namespace engine::ui
