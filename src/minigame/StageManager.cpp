// Stage instances, their reset between runs, and the skies.
#include "minigame/StageManager.h"

#include "core/GameObjectExtensions.h"
#include "core/TransformExtensions.h"
#include "engine/base/Random.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "minigame/StageItem.h"

namespace popshop {

// Makes the stage instances, picks the one that is shown and switches the skies. SetBeginStages
// has to come first, since ResetStage chooses from the stages list it fills; both do so through
// ActivateOneAtRandom. The same instances serve run after run, which is why ResetStage also undoes
// what collecting did to them.
void BackGround::SetSky(ScrollGameDifficulty difficulty) {
    GameObjectExtensions::SetActive(skyA, difficulty == ScrollGameDifficulty::Easy);
    GameObjectExtensions::SetActive(skyB, difficulty == ScrollGameDifficulty::Normal);
    GameObjectExtensions::SetActive(skyC, difficulty == ScrollGameDifficulty::Hard);
}

void StageManager::SetBeginStages(const std::vector<const engine::ObjectTemplate*>& templates) {
    engine::Transform* target = stageTarget.get();
    if (!target) return;
    TransformExtensions::DestroyAllChildrens(*target);
    // Cleared together with the children, so that no handle to a destroyed instance can be chosen.
    stages.clear();
    for (const engine::ObjectTemplate* prefab : templates)
        stages.emplace_back(engine::Object::Instantiate(*prefab, target->position(), engine::Quaternion::identity(), target));
    ActivateOneAtRandom();
}

void StageManager::ResetStage() {
    ActivateOneAtRandom();
    engine::Transform* target = stageTarget.get();
    if (!target) return;
    // The flag takes in inactive objects too, because the instance just switched off may hold
    // collected pickups.
    for (engine::Collider2D* collider : target->gameObject().GetComponentsInChildren<engine::Collider2D>(true)) {
        if (auto* item = collider->GetComponent<StageItem>()) item->ResetItem();
        // This applies to colliders without a StageItem as well, so a template can't keep a size
        // of its own in that object's scale.
        TransformExtensions::SetLocalScale(collider->transform(), 1.f);
        collider->SetEnabled(true);
    }
}

void StageManager::SetSky(ScrollGameDifficulty difficulty) {
    for (const auto& backGround : backGrounds)
        if (auto* sky = backGround.get()) sky->SetSky(difficulty);
}

void StageManager::ActivateOneAtRandom() {
    if (stages.empty()) return;
    const int chosen = engine::Random::Range(0, static_cast<int>(stages.size()));
    // With three stages and chosen 1, the flags become off, on, off.
    for (std::size_t i = 0; i < stages.size(); ++i) GameObjectExtensions::SetActive(stages[i], static_cast<int>(i) == chosen);
}

}  // namespace popshop
