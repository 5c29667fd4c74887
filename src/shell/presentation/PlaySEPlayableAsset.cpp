// The timeline clip's effect, at clip start only.
#include "shell/presentation/PlaySEPlayableAsset.h"

#include "shell/presentation/TriggerSounds.h"

namespace popshop {

void PlaySEPlayableBehaviour::OnBehaviourPlay() { trigger::PlaySE(playSEFilename_); }

std::unique_ptr<engine::PlayableBehaviour> PlaySEPlayableAsset::CreatePlayable(engine::GameObject&) const {
    auto behaviour = std::make_unique<PlaySEPlayableBehaviour>();
    behaviour->PlaySEFilename(playSEFilename);
    return behaviour;
}

}  // namespace popshop
