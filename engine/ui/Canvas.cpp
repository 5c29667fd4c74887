// Canvas: screen fitting, sort order and the list of live canvases.
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasScreen.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {
std::vector<Canvas*>& LiveCanvases() {
    static std::vector<Canvas*> list;
    return list;
}
}  // namespace

const std::vector<Canvas*>& Canvas::allCanvases() { return LiveCanvases(); }

void Canvas::Awake() {
    if (!dynamic_cast<RectTransform*>(&transform())) gameObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    LiveCanvases().push_back(this);
    fitted_ = false;
    UpdateScreenRect();
}

void Canvas::OnDisable() { std::erase(LiveCanvases(), this); }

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
    for (Transform* p = transform().parent(); p; p = p->parent())
        if (auto* c = p->GetComponent<Canvas>(); c && c->enabled() && (c->overrideSorting || c->isRootCanvas()))
            return c->sortingOrder;
    return sortingOrder;
}

void Canvas::UpdateScreenRect() {
    if (!isRootCanvas() || renderMode == RenderMode::WorldSpace) return;
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    if (!rt) return;
    Vector2 screen = CanvasScreen::size();
    auto* scaler = GetComponent<CanvasScaler>();
    float scale = scaler && scaler->enabled() ? scaler->ComputeScaleFactor(screen) : 1.f;
    if (fitted_ && screen == fittedScreen_ && scale == scaleFactor_) return;
    fitted_ = true;
    fittedScreen_ = screen;
    scaleFactor_ = scale;
    rt->SetLocalScale({scale, scale, scale});
    rt->SetAnchors(Vector2::zero(), Vector2::zero());
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta(screen / scale);
    rt->SetPosition({screen.x / 2.f, screen.y / 2.f, 0.f});
}

}  // namespace engine::ui
