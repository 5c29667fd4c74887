// Pointer events of one object handed to callbacks, for code that listens to an object it does
// not own a component on (a button's press and release, a drag area):
//   trigger.Add(EventTrigger::Type::PointerDown, [&](PointerEventData&) { held = true; });
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/EventHandlers.h"

namespace engine {

class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    enum class Type { PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag };
    using Callback = std::function<void(PointerEventData&)>;

    // Returns an id for Remove.
    int Add(Type type, Callback callback);
    void Remove(int id);

    void OnPointerEnter(PointerEventData& e) override { Fire(Type::PointerEnter, e); }
    void OnPointerExit(PointerEventData& e) override { Fire(Type::PointerExit, e); }
    void OnPointerDown(PointerEventData& e) override { Fire(Type::PointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { Fire(Type::PointerUp, e); }
    void OnPointerClick(PointerEventData& e) override { Fire(Type::PointerClick, e); }
    void OnBeginDrag(PointerEventData& e) override { Fire(Type::BeginDrag, e); }
    void OnDrag(PointerEventData& e) override { Fire(Type::Drag, e); }
    void OnEndDrag(PointerEventData& e) override { Fire(Type::EndDrag, e); }

private:
    void Fire(Type type, PointerEventData& e);
    struct Entry {
        int id;
        Type type;
        Callback callback;
    };
    std::vector<Entry> entries_;
    int nextId_ = 0;
};

}  // namespace engine
