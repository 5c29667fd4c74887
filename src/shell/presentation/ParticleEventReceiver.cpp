// End-of-effect notice.
#include "shell/presentation/ParticleEventReceiver.h"

#include <algorithm>

#include "core/BehaviourExtensions.h"
#include "shell/presentation/ParticleLifetimes.h"

namespace popshop {

// Awake measures the longest start lifetime once; OnEnable starts the wait and keeps its handle in
// wait_ for OnDisable.
void ParticleEventReceiver::Awake() {
    for (engine::ParticleSystem* system : particle::SystemsOf(transform()))
        interval_ = std::max(interval_, particle::GreaterBound(system->main.startLifetime));
}

void ParticleEventReceiver::OnEnable() {
    wait_ = BehaviourExtensions::CallWaitForSeconds(*this, interval_, [this] { onEnd_.Invoke(); });
}

void ParticleEventReceiver::OnDisable() {
    // Keeps the wait of one activation from raising onEnd during a later one.
    BehaviourExtensions::SafeStopRoutine(*this, wait_);
    wait_ = {};
}

}  // namespace popshop
