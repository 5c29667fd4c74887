// The kernels of one pan play: deals cornSpawnCount kernels (their pop times and burn allowances
// in a fresh random order), hands every kernel the grow speed of the pan's heat, publishes the
// share of kernels no longer raw and grades the play once none is raw: all popped Perfect,
// fewer than maxFailedCornCount burnt Good, else Failure. Near the end it adds 40 decorative
// kernels that never count, and kernels that fly out of the pan may strike the screen.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "kitchen/Corn.h"
#include "kitchen/PopcornGameTypes.h"

namespace engine {
struct ObjectTemplate;
}

namespace popshop {

class CornManager : public engine::Component {
public:
    static constexpr int ExtraBatchSize = 5;
    static constexpr float ToppingProgress = 0.3f;  // from here popped kernels take the topping
    static constexpr float StrikeSeconds = 1.5f;
    static constexpr int StrikeBatchFrames = 5;

    // Set by the scene.
    engine::Handle<engine::Transform> cornSpawnTarget;           // parent of every kernel of the play
    const engine::ObjectTemplate* cornPrefab = nullptr;          // a Corn
    const engine::ObjectTemplate* spilledCornAnimationPrefab = nullptr;  // a PopcornStrikeEffect
    int cornSpawnCount = 20;   // graded kernels, 1 to the tables' 100
    int maxFailedCornCount = 10;
    float baseGrowSpeed = 1.f;  // Yellow
    float coldGrowSpeed = 0.1f;
    float hotGrowSpeed = 2.f;
    float cornSpillSpeed = 50.f;  // handed to every kernel
    float cornPopSpeed = 20.f;
    float screenKoProbability = 0.f;
    int maxScreenKoCount = 0;      // screen strikes at most per batch of frames
    float willFinishValue = 0.6f;  // progress from which the extra kernels come
    int cornAddCount = 40;

    engine::ReadOnlyReactiveProperty<CornResult> Result() const { return result_.AsReadOnly(); }
    // The mini-game's state, written by its controller.
    engine::ReactiveProperty<popshop::GameState>& GameState() { return gameState_; }
    engine::ReadOnlyReactiveProperty<float> Progress() const { return progress_.AsReadOnly(); }
    engine::ReadOnlyReactiveProperty<float> CornGrowSpeed() const { return cornGrowSpeed_.AsReadOnly(); }

    // A new play: the kernels of the last one go at once. std::out_of_range (and nothing changes)
    // when cornSpawnCount lies outside 1 to 100.
    void RespawnCorn();
    // std::out_of_range naming "condition" for a non-member.
    void ChangeGrowSpeed(ThermalCondition condition);
    void SetCornsActive(bool active);
    void SetTopping(engine::SpritePtr sprite) { toppingSprite_ = std::move(sprite); }
    // Stops every kernel, completes the play and publishes the grade (even the same as last time).
    void SetResult(CornResult result);
    void SpawnSpilledAnimation(CornCondition condition, engine::Vector3 position);

    // The graded kernels of the play; a pointer is good for this frame only.
    std::vector<Corn*> Corns() const;
    bool isHot() const { return isHot_; }
    bool isCompleted() const { return isCompleted_; }
    int extraCornCount() const { return extraCount_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void HandOver(Corn& corn, float speed) const;
    void FollowGrowSpeed(Corn& corn);
    void OnConditionsChanged();
    void SpawnExtraBatch();

    engine::ReactiveProperty<CornResult> result_{CornResult::Perfect};
    engine::ReactiveProperty<popshop::GameState> gameState_{popshop::GameState::Guide};
    engine::ReactiveProperty<float> progress_{0.f};
    std::vector<engine::Handle<Corn>> cornArray_;
    bool isHot_ = false;
    bool isCompleted_ = false;
    engine::SpritePtr toppingSprite_;
    std::vector<engine::ReadOnlyReactiveProperty<CornCondition>> cornConditions_;
    engine::Subject<std::pair<CornCondition, engine::Vector3>> cornSpilledSubject_;
    engine::ReactiveProperty<float> cornGrowSpeed_{0.f};
    engine::CompositeDisposable compositeDisposable_;
    int extraCount_ = 0;
    int extraBatchesLeft_ = 0;
};

}  // namespace popshop
