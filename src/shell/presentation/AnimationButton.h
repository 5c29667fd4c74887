// Gives its animator the trigger "Active" each time the object is enabled again after the scene
// started (the first enable, before start, does not count).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
}

namespace popshop::MyGame::Scripts {

class AnimationButton : public engine::Component {
public:
    static const int Active;  // the trigger id of "Active"

protected:
    void Start() override;
    void OnEnable() override;

private:
    engine::Handle<engine::Animator> animator_;
    bool started_ = false;
};

}  // namespace popshop::MyGame::Scripts
