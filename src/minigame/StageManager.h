// The stage of a mini-game run: one instance of each of the stage's templates under
// `stageTarget`, one of them active (chosen at random for every run), and the three skies of the
// difficulties.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/ObjectTemplate.h"
#include "minigame/ScrollGameStageData.h"

namespace popshop {

class BackGround : public engine::Component {
public:
    engine::Handle<engine::GameObject> skyA, skyB, skyC;  // Easy, Normal, Hard

    void SetSky(ScrollGameDifficulty difficulty);
};

class StageManager : public engine::Component {
public:
    std::vector<engine::Handle<BackGround>> backGrounds;
    engine::Handle<engine::Transform> stageTarget;
    std::vector<engine::Handle<engine::GameObject>> stages;  // made by SetBeginStages, in order

    // Replaces the stage instances by one of each template; one, chosen at random, is active.
    void SetBeginStages(const std::vector<const engine::ObjectTemplate*>& templates);
    // Chooses the active instance again and puts every pickup and obstacle back in place.
    void ResetStage();
    void SetSky(ScrollGameDifficulty difficulty);

private:
    void ActivateOneAtRandom();
};

}  // namespace popshop
