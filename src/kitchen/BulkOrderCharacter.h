// The callers of the bulk orders on a dialog: each caller's portrait asking and thanking, entry i
// of both lists being the same caller.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace popshop {

class BulkOrderCharacter : public engine::Component {
public:
    std::vector<engine::SpritePtr> normalIconList;
    std::vector<engine::SpritePtr> thanksIconList;

    // An index beyond a list is a data error (an out-of-range exception).
    engine::SpritePtr GetNormalIcon(int index) const;
    engine::SpritePtr GetThanksIcon(int index) const;
    int GetRandomIndex() const;
};

}  // namespace popshop
