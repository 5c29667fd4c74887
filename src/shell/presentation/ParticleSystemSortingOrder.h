// Gives the particle renderer on its object a sorting order when the object is made.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystemRenderer.h"

namespace popshop {

class ParticleSystemSortingOrder : public engine::Component {
public:
    int sortingOrder = 0;

protected:
    void Awake() override {
        if (auto* renderer = GetComponent<engine::ParticleSystemRenderer>()) renderer->sortingOrder = sortingOrder;
    }
};

}  // namespace popshop
