// An orthographic camera: it shows orthographicSize world units above and below its position
// in its viewport rectangle (normalised, of the screen or of its target texture). Cameras draw
// in depth order, lowest first; each draws the renderers on layers in its culling mask.
// Screen points are pixels with the origin at the bottom-left (as pointer positions are);
// z of a world point from ScreenToWorldPoint is the given distance in front of the camera.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/RenderTexture.h"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// A glow drawn around the objects on some layers, after the camera has drawn its picture: their
// shapes are drawn into a mask, blurred on the CPU and laid over the picture in one colour.
struct CameraOutline {
    std::uint32_t layerMask = 0;  // no layers: off
    Color color = Color::white();
    float width = 1.f;            // blur radius: width x frame height / 1920 pixels
    float cutOut = 0.f;           // 0..1: how much of the glow over the objects themselves goes
};

class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    float orthographicSize = 5.f;
    bool orthographic = true;  // the renderer draws every camera orthographically
    Rect rect{0.f, 0.f, 1.f, 1.f};
    float depth = 0.f;
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 0.f};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;  // Skybox clears like SolidColor
    float nearClipPlane = 0.3f, farClipPlane = 1000.f;
    RenderTexturePtr targetTexture;
    CameraOutline outline;  // drawn for cameras that draw to the screen
    // Draws after the screen-space canvases instead of before them (an effect shown over the UI);
    // such cameras keep their depth order among themselves.
    bool drawOverScreenOverlays = false;

    // The viewport in pixels (origin bottom-left) and its size.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;  // width / height of the viewport

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

    // Draws this camera now into its target texture (or the frame), outside the frame loop.
    void Render();

    // The first enabled camera on an active object tagged "MainCamera"; null when none.
    static Camera* main();
    // Enabled cameras on active objects, in creation order.
    static std::vector<Camera*> allCameras();
    static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

    // Size of what this camera draws into: its target texture, else the screen.
    Vector2 targetSize() const;
    std::uint64_t creationIndex() const { return creationIndex_; }

private:
    std::uint64_t creationIndex_;
};

}  // namespace engine
