// The publisher kit's button base: on initialisation it takes the engine button on its object
// (adding one when missing), drops that button's click listeners and binds the click to OnClick.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

namespace popshop::Quenlor {

class QLButton : public engine::Component {
public:
    engine::Handle<engine::ui::Button> button;

    virtual void OnClick() {}

protected:
    void Awake() override;
};

}  // namespace popshop::Quenlor
