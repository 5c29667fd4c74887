// Shows or hides the header and footer bars together (the corn field hides both while its
// fertiliser mode runs).
#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace popshop {

class UIVisibleController : public engine::Component {
public:
    engine::Handle<engine::GameObject> headerObject, footerObject;

    void SetActive(bool active) {
        if (auto* header = headerObject.get()) header->SetActive(active);
        if (auto* footer = footerObject.get()) footer->SetActive(active);
    }
};

}  // namespace popshop
