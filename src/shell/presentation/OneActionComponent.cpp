// One callback, then the object goes.
#include "shell/presentation/OneActionComponent.h"

#include "engine/core/GameObject.h"

namespace popshop {

void OneActionComponent::Update() {
    if (!hasAction_) return;
    hasAction_ = false;
    auto action = std::move(action_);
    if (action) action();
    engine::Object::Destroy(gameObject());
}

}  // namespace popshop
