// UI raycaster: a walk over each canvas in draw order.
#include "engine/ui/UiRaycaster.h"

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

struct Walk {
    Vector2 point;
    RaycastResult base;
    int depth = 0;
    std::vector<RaycastResult>* results;
    const Raycaster* module;

    void Visit(Transform& t, int sortingOrder) {
        GameObject& object = t.gameObject();
        if (!object.activeInHierarchy()) return;
        if (auto* nested = object.GetComponent<Canvas>(); nested && nested->enabled() && nested->overrideSorting)
            sortingOrder = nested->sortingOrder;
        for (auto& c : object.components()) {
            auto* g = dynamic_cast<Graphic*>(c.get());
            if (!g || g->IsDestroying() || !g->enabled()) continue;
            ++depth;  // every drawn graphic counts, hit or not
            if (!g->raycastTarget) continue;
            auto* rt = dynamic_cast<RectTransform*>(&t);
            if (!rt || !rt->ContainsWorldPoint(point) || !g->Raycast(point)) continue;
            RaycastResult hit = base;
            hit.gameObject = &object;
            hit.sortingOrder = sortingOrder;
            hit.depth = depth;
            hit.worldPosition = {point.x, point.y, t.position().z};
            results->push_back(hit);
        }
        for (Transform* child : t.children()) Visit(*child, sortingOrder);
    }
};

}  // namespace

void UiRaycaster::Raycast(Vector2 screenPosition, std::vector<RaycastResult>& results) const {
    LayoutRebuilder::RebuildIfStale();
    for (Canvas* canvas : std::vector<Canvas*>(Canvas::allCanvases())) {
        if (!canvas->isRootCanvas() || canvas->renderMode == RenderMode::WorldSpace) continue;
        canvas->UpdateScreenRect();
        Walk walk;
        walk.point = screenPosition;
        walk.results = &results;
        walk.module = this;
        walk.base.module = this;
        walk.base.isUi = true;
        walk.base.screenPosition = screenPosition;
        walk.base.sceneOrder = canvas->gameObject().scene().loadOrder();
        walk.base.canvasIndex = canvas->transform().root().GetSiblingIndex();
        walk.Visit(canvas->transform(), canvas->sortingOrder);
    }
}

}  // namespace engine::ui
