// Shows `onObject` while `growthButton` is held and `offObject` otherwise, from the start of
// the scene for as long as this component lives.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/input/EventTrigger.h"
#include "engine/ui/Button.h"

namespace popshop {

class ButtonObjectSwitcher : public engine::Component {
public:
    engine::Handle<engine::ui::Button> growthButton;
    engine::Handle<engine::GameObject> onObject, offObject;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Show(bool held);

    engine::Handle<engine::EventTrigger> trigger_;
    int down_ = 0, up_ = 0;
};

}  // namespace popshop
