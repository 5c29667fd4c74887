// A timeline clip that plays one effect when it starts playing: the asset names the file, the
// behaviour it makes for each director requests it.
#pragma once

#include <memory>
#include <string>

#include "engine/anim/Timeline.h"

namespace popshop {

class PlaySEPlayableBehaviour : public engine::PlayableBehaviour {
public:
    void PlaySEFilename(std::string filename) { playSEFilename_ = std::move(filename); }
    void OnBehaviourPlay() override;

private:
    std::string playSEFilename_;
};

class PlaySEPlayableAsset : public engine::PlayableAsset {
public:
    std::string playSEFilename;

    std::unique_ptr<engine::PlayableBehaviour> CreatePlayable(engine::GameObject& owner) const override;
};

}  // namespace popshop
