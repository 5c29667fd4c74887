// UI raycaster: a walk over each canvas in draw order.
#include "engine/ui/UiRaycaster.h"

#include <algorithm>
#include <limits>

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParts.h"

namespace engine::ui {

namespace {

// Finds the graphics under a point by walking each root canvas's tree, parents before children.
// Raycast brings layouts and the canvas rectangle up to date, fills in what all hits of that
// canvas share, and starts a Walk at its root. Visit passes matrix, rectangle and sorting order
// down, and counts depth across the whole tree. Hits are appended in walk order; sorting is left
// to the caller.
struct Walk {
    Vector2 point;
    RaycastResult base;
    int depth = 0;
    std::vector<RaycastResult>* results;
    const Raycaster* module;

    // World matrix and rectangle come down from the parent, so each object is worked out once.
    void Visit(Transform& t, int sortingOrder, const Matrix4x4& parentWorld, Rect parentRect) {
        GameObject& object = t.gameObject();
        if (!object.activeInHierarchy()) return;
        const UiParts& parts = UiParts::Of(object);
        RectTransform* rt = parts.rect;
        const Matrix4x4 world = parentWorld * t.localMatrix();
        // An object without a RectTransform hands its children an empty parent rectangle.
        const Rect r = rt ? rt->RectInParent(parentRect) : Rect{};
        int inside = -1;  // worked out for the first graphic that asks
        // sortingOrder is this call's own copy, so the override reaches this object and its
        // descendants but not its siblings.
        if (Canvas* nested = parts.canvas; nested && nested->enabled() && nested->overrideSorting)
            sortingOrder = nested->sortingOrder;
        for (Graphic* g : parts.graphics) {
            if (g->IsDestroying() || !g->enabled()) continue;
            // With three enabled graphics of which the second takes no raycasts, the hits get
            // depths 1 and 3.
            ++depth;  // every drawn graphic counts, hit or not
            if (!g->raycastTarget) continue;
            if (!rt) continue;
            // The rectangle test is shared by the object's graphics; each one's own Raycast is
            // asked only when it passes.
            if (inside < 0) inside = Contains(world, r) ? 1 : 0;
            if (!inside || !g->Raycast(point)) continue;
            RaycastResult hit = base;
            hit.gameObject = &object;
            hit.sortingOrder = sortingOrder;
            hit.depth = depth;
            hit.worldPosition = {point.x, point.y, t.position().z};
            results->push_back(hit);
        }
        for (Transform* child : t.children()) Visit(*child, sortingOrder, world, r);
    }

    bool Contains(const Matrix4x4& world, Rect r) const {
        // Cheap test against the corners' box first; the exact one only near the rectangle.
        Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
        for (Vector2 c : {Vector2{r.xMin(), r.yMin()}, Vector2{r.xMin(), r.yMax()}, Vector2{r.xMax(), r.yMax()}, Vector2{r.xMax(), r.yMin()}}) {
            Vector3 p = world.MultiplyPoint(c);
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        // A flat box, as from a zero scale, is turned away here, before the matrix is inverted.
        if (point.x < lo.x || point.x > hi.x || point.y < lo.y || point.y > hi.y || hi.x - lo.x <= 0.f || hi.y - lo.y <= 0.f)
            return false;
        // A 100 by 100 square centred on the origin and turned 45 degrees has a box reaching about
        // 70.7 each way. The point (60, 60) passes that test, but lies about 85 from the centre
        // along a local axis, beyond the edge at 50.
        Vector3 local = world.inverse().MultiplyPoint({point.x, point.y, world.GetPosition().z});
        return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
    }
};

}  // namespace

void UiRaycaster::Raycast(Vector2 screenPosition, std::vector<RaycastResult>& results) const {
    // Pending layout changes are applied first, so the test uses current rectangles.
    LayoutRebuilder::RebuildIfMarked();
    for (Canvas* canvas : std::vector<Canvas*>(Canvas::allCanvases())) {
        // Nested canvases are reached through their root's walk; starting from them too would
        // report their graphics twice.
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
        // Overlay canvases draw after every camera; a camera's canvas draws in that camera's pass.
        Camera* camera = canvas->renderMode == RenderMode::ScreenSpaceCamera ? canvas->worldCamera.get() : nullptr;
        // A camera canvas with no camera set counts as an overlay: both get infinity.
        walk.base.passOrder = camera ? camera->depth : std::numeric_limits<float>::infinity();
        walk.base.canvasIndex = canvas->transform().root().GetSiblingIndex();
        Transform& root = canvas->transform();
        Transform* parent = root.parent();
        // The walk starts below the parent, so the parent's matrix and rectangle are fetched here
        // once.
        auto* parentRect = parent ? UiParts::Of(parent->gameObject()).rect : nullptr;
        walk.Visit(root, canvas->sortingOrder, parent ? parent->localToWorldMatrix() : Matrix4x4::identity(),
                   parentRect ? parentRect->rect() : Rect{});
    }
}

}  // namespace engine::ui
