// Canvas: screen fitting, sort order and the list of live canvases.
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/render/Screen.h"
#include "engine/ui/CanvasDrawing.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {
// Keeps enabled canvases in a shared list and, where they draw in screen space on their own, in
// the renderer's overlays, which call back to draw them. UpdateScreenRect does the recurring work:
// it brings the overlay in line with the current settings, then refits a root screen-space canvas
// if the area or scale has changed. Enabling runs it once, and disabling undoes both
// registrations. Nesting is found by walking up the parents on each query, where disabled canvases
// do not count.
std::vector<Canvas*>& LiveCanvases() {
    static std::vector<Canvas*> list;
    return list;
}
}  // namespace

const std::vector<Canvas*>& Canvas::allCanvases() { return LiveCanvases(); }

void Canvas::Awake() {
    // rectTransform() casts without a check, so it relies on this step having run.
    if (!dynamic_cast<RectTransform*>(&transform())) gameObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    LiveCanvases().push_back(this);
    // Forces a full refit on enabling, even at an unchanged screen size and scale.
    fitted_ = false;
    UpdateScreenRect();
}

void Canvas::OnDisable() {
    std::erase(LiveCanvases(), this);
    if (overlay_) RenderSystem::RemoveOverlay(overlay_);
    // An empty id lets UpdateOverlay register the canvas again later.
    overlay_ = {};
}

void Canvas::UpdateOverlay() {
    // A nested canvas that sorts itself is drawn on its own, at its own order, the way its
    // root canvas is drawn.
    const bool root = isRootCanvas();
    const bool ownOrder = !root && overrideSorting;
    const Canvas& source = ownOrder ? rootCanvas() : *this;
    const bool drawn = (root || ownOrder) && source.renderMode != RenderMode::WorldSpace;
    Handle<Camera> camera = source.renderMode == RenderMode::ScreenSpaceCamera ? source.worldCamera : Handle<Camera>{};
    // Order and camera are handed over at registration, so a change in either means removing the
    // overlay and adding it anew.
    if (overlay_ && (!drawn || overlayOrder_ != sortingOrder || !(overlayCamera_ == camera))) {
        RenderSystem::RemoveOverlay(overlay_);
        overlay_ = {};
    }
    if (overlay_ || !drawn) return;
    overlayOrder_ = sortingOrder;
    overlayCamera_ = camera;
    // The callback holds a handle, not this, so it can find the canvas gone and draw nothing.
    Handle<Canvas> self(this);
    overlay_ = RenderSystem::AddOverlay(
        sortingOrder,
        [self](render::DrawList& list, const OverlayContext& context) {
            if (Canvas* c = self.get()) DrawCanvas(*c, list, context);
        },
        camera);
}

RectTransform& Canvas::rectTransform() const { return static_cast<RectTransform&>(transform()); }

bool Canvas::isRootCanvas() const {
    for (Transform* p = transform().parent(); p; p = p->parent())
        if (auto* c = p->GetComponent<Canvas>(); c && c->enabled()) return false;
    return true;
}

Canvas& Canvas::rootCanvas() {
    Canvas* root = this;
    for (Transform* p = transform().parent(); p; p = p->parent())
        if (auto* c = p->GetComponent<Canvas>(); c && c->enabled()) root = c;
    return *root;
}

int Canvas::effectiveSortingOrder() {
    if (overrideSorting || isRootCanvas()) return sortingOrder;
    // Plain nested canvases on the way up are passed over: inside one under an overriding canvas
    // of order 5, the result is 5.
    for (Transform* p = transform().parent(); p; p = p->parent())
        if (auto* c = p->GetComponent<Canvas>(); c && c->enabled() && (c->overrideSorting || c->isRootCanvas()))
            return c->sortingOrder;
    return sortingOrder;
}

void Canvas::UpdateScreenRect() {
    UpdateOverlay();
    if (!isRootCanvas() || renderMode == RenderMode::WorldSpace) return;
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    if (!rt) return;
    Rect area{0.f, 0.f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    if (Camera* camera = worldCamera.get(); camera && renderMode == RenderMode::ScreenSpaceCamera && !camera->targetTexture)
        area = camera->pixelRect();
    auto* scaler = GetComponent<CanvasScaler>();
    float scale = scaler && scaler->enabled() ? scaler->ComputeScaleFactor(area.size()) : 1.f;
    if (fitted_ && area.position() == fittedScreen_.position() && area.size() == fittedScreen_.size() && scale == scaleFactor_)
        return;
    fitted_ = true;
    fittedScreen_ = area;
    scaleFactor_ = scale;
    rt->SetLocalScale({scale, scale, scale});
    rt->SetAnchors(Vector2::zero(), Vector2::zero());
    rt->SetPivot({0.5f, 0.5f});
    // The local scale multiplies this back to pixels: 1920 pixels at scale 2 become 960 units.
    rt->SetSizeDelta(area.size() / scale);
    rt->SetPosition({area.center().x, area.center().y, 0.f});
}

}  // namespace engine::ui
