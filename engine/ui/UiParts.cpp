// UI parts cache: kept with each object, found again when its list of components changes.
#include "engine/ui/UiParts.h"

#include <cstdint>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Unmask.h"

namespace engine::ui {

namespace {

// Stores the sorted component pointers on the game object itself, stamped with the version of its
// component list. UiParts::Of compares that stamp with the object's current version and runs Fill
// only when they differ or no entry exists yet. The pointers are not owned; they hold only as long
// as the version does.
struct Entry final : GameObject::PartsCache {
    std::uint64_t version = 0;  // the object's components version the parts were found for
    UiParts parts;
};

void Fill(Entry& e, const GameObject& object) {
    e.version = object.componentsVersion();
    // Emptied first, so parts of removed components don't linger.
    e.parts = {};
    UiParts& p = e.parts;
    for (auto& owned : object.components()) {
        Component* c = owned.get();
        // The first match wins for rect, unmask and canvas; the rest collect every match in
        // component order. One component can land in several places: an Unmask is also a raycast
        // filter.
        if (!p.rect) p.rect = dynamic_cast<RectTransform*>(c);
        if (auto* g = dynamic_cast<Graphic*>(c)) p.graphics.push_back(g);
        if (auto* m = dynamic_cast<MaskBase*>(c)) p.masks.push_back(m);
        if (auto* u = dynamic_cast<Unmask*>(c); u && !p.unmask) p.unmask = u;
        if (auto* cv = dynamic_cast<Canvas*>(c); cv && !p.canvas) p.canvas = cv;
        if (auto* g = dynamic_cast<CanvasGroup*>(c)) p.groups.push_back(g);
        if (auto* f = dynamic_cast<ICanvasRaycastFilter*>(c)) p.filters.push_back({c, f});
        if (auto* l = dynamic_cast<ILayoutElement*>(c)) p.layoutElements.push_back({c, l});
        if (auto* l = dynamic_cast<ILayoutController*>(c)) p.layoutControllers.push_back({c, l});
        if (auto* l = dynamic_cast<LayoutGroup*>(c)) p.layoutGroups.push_back(l);
        if (dynamic_cast<ILayoutIgnorer*>(c)) p.ignorers.push_back({c, c});
    }
}

}  // namespace

const UiParts& UiParts::Of(const GameObject& object) {
    // The cast is unchecked, so nothing but an Entry may be put in this slot.
    auto* e = static_cast<Entry*>(object.partsCache());
    if (!e) {
        auto made = std::make_unique<Entry>();
        e = made.get();
        object.SetPartsCache(std::move(made));
        Fill(*e, object);
    } else if (e->version != object.componentsVersion()) {
        // Refills in place: a caller still looping over these lists must not add or remove
        // components and then call Of on the same object.
        Fill(*e, object);
    }
    return e->parts;
}

}  // namespace engine::ui
