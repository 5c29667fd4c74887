// The kitchen's stove: a tap on it goes to the cooking scene.
#pragma once

#include "engine/core/Component.h"
#include "engine/input/EventHandlers.h"

namespace popshop {

class Stove : public engine::Component, public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData& eventData) override;
};

}  // namespace popshop
