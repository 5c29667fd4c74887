// The pink brother's basket of tasting portions: full, small, or empty by how many remain.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace popshop {

class TastingBasketView : public engine::Component {
public:
    engine::Handle<engine::GameObject> itemMany, itemFew;
    int manyCount = 10;
    int fewCount = 1;

    void SetItem(int count);
};

}  // namespace popshop
