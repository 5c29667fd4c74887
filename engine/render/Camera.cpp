// Camera registry and the projections between world, viewport and screen.
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LiveList.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"

namespace engine {

// Converts points between world, viewport and screen space for an orthographic view, and keeps the
// cameras findable through a shared live list joined on construction and left on destruction.
// Viewport coordinates are the middle step: world to screen and back are each made of two
// conversions through them. Nothing is cached, so every conversion follows the current transform,
// rect and target size.
Camera::Camera() : creationIndex_(render::LiveList<Camera>::Join(this)) {}

Camera::~Camera() { render::LiveList<Camera>::Leave(this); }

Vector2 Camera::targetSize() const {
    if (targetTexture) return {static_cast<float>(targetTexture->width()), static_cast<float>(targetTexture->height())};
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

// Edges are clamped, not the size, so a rect reaching outside the target is cut: on a target 800
// pixels wide, x -0.25 with width 0.75 has edges 0 and 0.5, giving x 0 and width 400.
Rect Camera::pixelRect() const {
    Vector2 size = targetSize();
    float x0 = Mathf::Clamp01(rect.xMin()) * size.x, y0 = Mathf::Clamp01(rect.yMin()) * size.y;
    float x1 = Mathf::Clamp01(rect.xMax()) * size.x, y1 = Mathf::Clamp01(rect.yMax()) * size.y;
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

int Camera::pixelWidth() const { return static_cast<int>(pixelRect().width); }
int Camera::pixelHeight() const { return static_cast<int>(pixelRect().height); }

float Camera::aspect() const {
    Rect r = pixelRect();
    return r.height > 0.f ? r.width / r.height : 1.f;
}

// The offset is turned into the camera's own axes, then -half..half is mapped to 0..1. With
// orthographicSize 5 and aspect 2, a local x of 5 gives 5 / 10 * 0.5 + 0.5 = 0.75.
Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 local = Quaternion::Inverse(transform().rotation()) * (world - transform().position());
    float halfHeight = orthographicSize, halfWidth = orthographicSize * aspect();
    return {local.x / halfWidth * 0.5f + 0.5f, local.y / halfHeight * 0.5f + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    float halfHeight = orthographicSize, halfWidth = orthographicSize * aspect();
    Vector3 local{(viewport.x - 0.5f) * 2.f * halfWidth, (viewport.y - 0.5f) * 2.f * halfHeight, viewport.z};
    return transform().position() + transform().rotation() * local;
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    Rect r = pixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

// An axis without extent gives 0 instead of a division by zero.
Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    Rect r = pixelRect();
    return {r.width > 0.f ? (screen.x - r.x) / r.width : 0.f, r.height > 0.f ? (screen.y - r.y) / r.height : 0.f, screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

void Camera::Render() {
    if (RenderSystem* system = RenderSystem::Current()) system->RenderCamera(*this);
}

Camera* Camera::main() {
    // A camera stays listed until its destructor runs, so one already being destroyed has to be
    // passed over here.
    for (Camera* camera : render::LiveList<Camera>::items())
        if (camera->isActiveAndEnabled() && camera->CompareTag("MainCamera") && !camera->IsDestroying()) return camera;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras;
    for (Camera* camera : render::LiveList<Camera>::items())
        if (camera->isActiveAndEnabled() && !camera->IsDestroying()) cameras.push_back(camera);
    return cameras;
}

}  // namespace engine
