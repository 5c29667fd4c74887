// Switch-off after each play.
#include "shell/presentation/ParticleDisabler.h"

#include <algorithm>

#include "core/BehaviourExtensions.h"
#include "engine/core/GameObject.h"
#include "shell/presentation/ParticleLifetimes.h"

namespace popshop {

// Awake measures the longest OwnLifetime once, and each OnEnable starts a wait of that length.
void ParticleDisabler::Awake() {
    for (engine::ParticleSystem* system : particle::SystemsOf(transform()))
        interval_ = std::max(interval_, particle::OwnLifetime(*system));
}

void ParticleDisabler::OnEnable() {
    // Without particle systems interval_ is 0 and the wait has no length.
    BehaviourExtensions::CallWaitForSeconds(*this, interval_, [this] { gameObject().SetActive(false); });
}

}  // namespace popshop
