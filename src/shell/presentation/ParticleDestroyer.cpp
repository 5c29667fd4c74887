// Removal after the effect has played.
#include "shell/presentation/ParticleDestroyer.h"

#include <algorithm>

#include "core/ActionExtensions.h"
#include "core/BehaviourExtensions.h"
#include "engine/core/GameObject.h"
#include "shell/presentation/ParticleLifetimes.h"

namespace popshop {

// Start takes the longest SystemLifetime of the systems found, then waits that long; callback_ is
// read only when the wait ends, so one set in the meantime still runs.
void ParticleDestroyer::Start() {
    lifetime_ = 0.f;
    for (engine::ParticleSystem* system : particle::SystemsOf(transform()))
        lifetime_ = std::max(lifetime_, particle::SystemLifetime(*system));
    BehaviourExtensions::CallWaitForSeconds(*this, lifetime_, [this] {
        if (callback_) callback_();
        engine::Object::Destroy(gameObject());
    });
}

}  // namespace popshop
