// The callers of the bulk orders, on each bulk-order dialog: a portrait per caller as they ring
// (normal) and as they thank the shop; entry i of both lists is the same caller. The index is
// drawn once when an order is called and kept in the record (GameData.OrderIconIndex).
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace popshop {

class BulkOrderCharacter : public engine::Component {
public:
    std::vector<engine::SpritePtr> normalIconList;
    std::vector<engine::SpritePtr> thanksIconList;

    // None, with a warning, for an index beyond the list: the index comes from the saved record.
    engine::SpritePtr GetNormalIcon(int index) const;
    engine::SpritePtr GetThanksIcon(int index) const;
    // Uniform over the normal list.
    int GetRandomIndex() const;
};

}  // namespace popshop
