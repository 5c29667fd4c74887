// Destroys its object once every particle system on it and below it must have finished (the
// longest system lifetime, scaled time, counted from the scene's start), running the callback
// just before.
#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace popshop {

class ParticleDestroyer : public engine::Component {
public:
    void SetCallback(std::function<void()> callback) { callback_ = std::move(callback); }
    float Lifetime() const { return lifetime_; }

protected:
    void Start() override;

private:
    std::function<void()> callback_;
    float lifetime_ = 0.f;
};

}  // namespace popshop
