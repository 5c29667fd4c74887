// Moves its object to the last place among its siblings when the scene starts, so it draws
// above them.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace popshop {

class SiblingIndexLastSetter : public engine::Component {
protected:
    void Start() override {
        if (auto* parent = transform().parent()) transform().SetSiblingIndex(parent->childCount());
    }
};

}  // namespace popshop
