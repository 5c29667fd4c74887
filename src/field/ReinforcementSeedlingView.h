// The seedling picture of an upgrade entry: one object per rank, exactly one shown.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "core/PlantLineData.h"

namespace popshop {

class ReinforcementSeedlingView : public engine::Component {
public:
    engine::Handle<engine::GameObject> rank1Seedling, rank2Seedling, rank3Seedling;

    void SetSeedling(CornFieldRank rank) {
        const engine::Handle<engine::GameObject>* ranks[] = {&rank1Seedling, &rank2Seedling, &rank3Seedling};
        for (int i = 0; i < 3; ++i)
            if (auto* object = ranks[i]->get()) object->SetActive(i == static_cast<int>(rank));
    }
};

}  // namespace popshop
