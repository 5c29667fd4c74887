// Delivers one kind of pointer event to an object's handlers. Execute sends it to the handlers
// on the object itself; ExecuteHierarchy walks up from the object to the first one that has a
// handler and sends it there. Only components that are enabled on active objects take events.
//   ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(hit, data, &IPointerDownHandler::OnPointerDown);
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/input/EventHandlers.h"

namespace engine {

class ExecuteEvents {
public:
    template <class H>
    using Method = void (H::*)(PointerEventData&);

    template <class H>
    static bool CanHandle(const GameObject* object) {
        if (!object || !object->activeInHierarchy()) return false;
        for (auto& c : object->components())
            if (!c->IsDestroying() && c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
        return false;
    }

    // True when at least one handler on the object took the event.
    template <class H>
    static bool Execute(GameObject* object, PointerEventData& data, Method<H> method) {
        if (!object || !object->activeInHierarchy()) return false;
        Handle<GameObject> keep(object);
        bool handled = false;
        // A handler may add components; walk by index over what is there now.
        const auto count = object->components().size();
        for (std::size_t i = 0; keep && i < count && i < object->components().size(); ++i) {
            Component* c = object->components()[i].get();
            if (c->IsDestroying() || !c->isActiveAndEnabled()) continue;
            if (auto* h = dynamic_cast<H*>(c)) {
                (h->*method)(data);
                handled = true;
            }
        }
        return handled;
    }

    // The object (this one or a parent) that handles H, or null.
    template <class H>
    static GameObject* GetEventHandler(GameObject* object) {
        for (GameObject* o = object; o; o = Parent(o))
            if (CanHandle<H>(o)) return o;
        return nullptr;
    }

    // Sends the event to the nearest handler up from the object; returns that object or null.
    template <class H>
    static GameObject* ExecuteHierarchy(GameObject* object, PointerEventData& data, Method<H> method) {
        GameObject* target = GetEventHandler<H>(object);
        if (target) Execute<H>(target, data, method);
        return target;
    }

    static GameObject* Parent(const GameObject* object) {
        Transform* parent = object->transform().parent();
        return parent ? &parent->gameObject() : nullptr;
    }
};

}  // namespace engine
