// UI parts cache: per object, checked against the ids of its components.
#include "engine/ui/UiParts.h"

#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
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

struct Entry {
    std::vector<ObjectId> ids;  // ids are unique for the process: a reused address never matches
    UiParts parts;
    int usedFrame = 0;
};

struct Cache {
    std::unordered_map<const GameObject*, Entry> entries;
    int prunedFrame = 0;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

bool Matches(const Entry& e, const GameObject& object) {
    const auto& components = object.components();
    if (e.ids.size() != components.size()) return false;
    for (std::size_t i = 0; i < components.size(); ++i)
        if (!(e.ids[i] == components[i]->instanceId())) return false;
    return true;
}

void Fill(Entry& e, const GameObject& object) {
    e.ids.clear();
    e.parts = {};
    UiParts& p = e.parts;
    for (auto& owned : object.components()) {
        Component* c = owned.get();
        e.ids.push_back(c->instanceId());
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
    Cache& cache = TheCache();
    const int frame = Runtime::TryCurrent() ? Time::frameCount() : 0;
    // Now and then forget objects nobody asked about for a while (most are gone).
    if (frame - cache.prunedFrame > 300 || frame < cache.prunedFrame) {
        cache.prunedFrame = frame;
        std::erase_if(cache.entries, [frame](const auto& kv) { return frame - kv.second.usedFrame > 300 || frame < kv.second.usedFrame; });
    }
    Entry& e = cache.entries[&object];
    if (!Matches(e, object) || e.ids.empty()) Fill(e, object);
    e.usedFrame = frame;
    return e.parts;
}

}  // namespace engine::ui
