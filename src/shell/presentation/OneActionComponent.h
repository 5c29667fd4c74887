// Runs one callback in the frame after it is given, then destroys its object.
#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace popshop {

class OneActionComponent : public engine::Component {
public:
    void SetAction(std::function<void()> action) {
        action_ = std::move(action);
        hasAction_ = true;
    }

protected:
    void Update() override;

private:
    std::function<void()> action_;
    bool hasAction_ = false;
};

}  // namespace popshop
