// Interfaces a component implements to receive pointer and selection events from the event
// system. The event goes to the hit object, or to the nearest parent that handles it.
#pragma once

#include "engine/input/PointerEventData.h"

namespace engine {

class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
};

#define ENGINE_POINTER_HANDLER(Interface, Method)              \
    class Interface : public virtual IEventSystemHandler {     \
    public:                                                    \
        virtual void Method(PointerEventData& eventData) = 0;  \
    };

ENGINE_POINTER_HANDLER(IPointerEnterHandler, OnPointerEnter)
ENGINE_POINTER_HANDLER(IPointerExitHandler, OnPointerExit)
ENGINE_POINTER_HANDLER(IPointerDownHandler, OnPointerDown)
ENGINE_POINTER_HANDLER(IPointerUpHandler, OnPointerUp)
ENGINE_POINTER_HANDLER(IPointerClickHandler, OnPointerClick)
ENGINE_POINTER_HANDLER(IInitializePotentialDragHandler, OnInitializePotentialDrag)
ENGINE_POINTER_HANDLER(IBeginDragHandler, OnBeginDrag)
ENGINE_POINTER_HANDLER(IDragHandler, OnDrag)
ENGINE_POINTER_HANDLER(IEndDragHandler, OnEndDrag)
ENGINE_POINTER_HANDLER(IDropHandler, OnDrop)
ENGINE_POINTER_HANDLER(ISelectHandler, OnSelect)
ENGINE_POINTER_HANDLER(IDeselectHandler, OnDeselect)

#undef ENGINE_POINTER_HANDLER

}  // namespace engine
