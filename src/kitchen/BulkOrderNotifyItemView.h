// One ordered product in the call dialog: its icon, name and the units ordered, or an empty slot.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/ui/Text.h"

namespace popshop {

class BulkOrderNotifyItemView : public engine::Component {
public:
    engine::Handle<engine::ui::Text> materialNameText, materialAmountText;
    engine::Handle<engine::Transform> materialIconTarget;
    engine::Handle<engine::GameObject> itemObject, disabledObject;

    void SetData(const std::string& name, int amount, const engine::ObjectTemplate* icon);
    void SetActive(bool active);
};

}  // namespace popshop
