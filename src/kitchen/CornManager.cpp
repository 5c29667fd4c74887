// Dealing, following, grading and decorating the kernels of a play.
#include "kitchen/CornManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/ListExtensions.h"
#include "core/TransformExtensions.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Time.h"
#include "engine/rx/FrameStreams.h"
#include "kitchen/CornPopParameters.h"
#include "kitchen/PopcornStrikeEffect.h"
#include "shell/VibrationManager.h"

namespace popshop {

using Spill = std::pair<CornCondition, engine::Vector3>;

// Runs the kernels of a play and turns their conditions into progress and a grade. RespawnCorn
// deals and subscribes them; ChangeGrowSpeed must come after it, since a deal resets speed and
// heat. Condition changes come back to OnConditionsChanged, which updates progress_ and, once no
// dealt kernel is raw, has SetResult close the play. Progress in turn sets off the toppings and
// the extra batches. A play's subscriptions sit in compositeDisposable_ until the next deal, while
// the strike pipeline built here lives as long as the component.
void CornManager::Awake() {
    // One strike pipeline for every play: popped or burnt kernels that flew out, by chance,
    // gathered over a few frames; a handful of each batch strike the screen.
    cornSpilledSubject_.AsObservable()
        .Where([this](const Spill& spill) {
            return spill.first != CornCondition::Seed && engine::Random::value() < screenKoProbability;
        })
        .BatchFrame(StrikeBatchFrames, engine::StreamPhase::EndOfFrame)
        .Subscribe([this](const std::vector<Spill>& batch) {
            for (const auto& [condition, position] : ListExtensions::RandomChoose(batch, maxScreenKoCount))
                SpawnSpilledAnimation(condition, position);
        })
        .AddTo(*this);
}

void CornManager::OnDestroy() { compositeDisposable_.Dispose(); }

void CornManager::RespawnCorn() {
    // The set-up checks come before the first reset, so a throw here leaves the previous play as
    // it was.
    if (cornSpawnCount < 1 || cornSpawnCount > CornPopParameters::Length)
        throw std::out_of_range("cornSpawnCount: " + std::to_string(cornSpawnCount) + " is outside 1 to " +
                                std::to_string(CornPopParameters::Length));
    if (!cornPrefab || !cornSpawnTarget) throw std::logic_error("CornManager needs a kernel template and a spawn target");

    cornGrowSpeed_.SetValue(0.f);
    isHot_ = false;
    isCompleted_ = false;
    // Clear, unlike the Dispose in OnDestroy, leaves the container usable for the new play. It
    // also ends extra batches of the last play that were still to come.
    compositeDisposable_.Clear();
    cornConditions_.clear();
    // Has to be back at 0 before the subscriptions below: they see the current value first, and a
    // leftover 1 would set off toppings and extra batches at once.
    progress_.SetValue(0.f);
    TransformExtensions::DestroyAllChildrens(*cornSpawnTarget);
    extraCount_ = 0;

    // Slot numbers in a random order: each gets a random key and they are sorted by it.
    const auto count = static_cast<std::size_t>(cornSpawnCount);
    // Keys 0.7, 0.2 and 0.5 for slots 0, 1 and 2 deal them as 1, 2, 0. Each slot below
    // cornSpawnCount is used exactly once, so the set of pop times is fixed and only the order
    // varies.
    std::vector<std::pair<float, int>> keyed(count);
    for (std::size_t i = 0; i < count; ++i) keyed[i] = {engine::Random::value(), static_cast<int>(i)};
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    cornArray_.assign(count, {});
    for (std::size_t i = 0; i < count; ++i) {
        const auto slot = static_cast<std::size_t>(keyed[i].second);
        Corn* corn = engine::Object::Instantiate(*cornPrefab, cornSpawnTarget.get()).GetComponent<Corn>();
        if (!corn) throw std::logic_error("the kernel template carries no Corn");
        corn->SetCornProperty(CornPopParameters::CornPopTimeArray[slot], CornPopParameters::CornBurntTimeArray[slot],
                              cornSpillSpeed, cornPopSpeed, toppingSprite_);
        cornArray_[i] = corn;
        const engine::Handle<Corn> kernel = corn;
        FollowGrowSpeed(*corn);
        // Skip(1) passes over the state held now, so the dance waits for the next change to
        // Playing.
        gameState_.AsObservable()
            .Skip(1)
            .Where([](popshop::GameState state) { return state == popshop::GameState::Playing; })
            .Subscribe([kernel] {
                if (kernel) kernel->StartCornDance();
            })
            .AddTo(compositeDisposable_);
        progress_.AsObservable()
            .Where([](float progress) { return progress >= ToppingProgress; })
            .Take(1)
            .Subscribe([kernel] {
                if (kernel) kernel->SetToppingFlag();
            })
            .AddTo(compositeDisposable_);
        // The value held at subscription arrives as well; a fresh kernel is still Seed, so the
        // filter in Awake drops it.
        corn->Spilled()
            .Subscribe([this, kernel] {
                if (kernel) cornSpilledSubject_.OnNext({kernel->Condition().Value(), kernel->transform().position()});
            })
            .AddTo(compositeDisposable_);
        // Only dealt kernels enter this list; extra ones are left out and so change neither
        // progress nor grade.
        cornConditions_.push_back(corn->Condition());
    }

    // Progress and grade follow the latest conditions of all graded kernels.
    for (const auto& condition : cornConditions_)
        condition.AsObservable().Skip(1).Subscribe([this] { OnConditionsChanged(); }).AddTo(compositeDisposable_);
    OnConditionsChanged();

    progress_.AsObservable()
        .Where([this](float progress) { return progress >= willFinishValue; })
        .Take(1)
        .Subscribe([this] {
            // Whole batches only: with a batch size of 5, a cornAddCount of 17 gives 3 batches,
            // one now and one in each of the next two frames, and the remaining 2 kernels are not
            // made.
            extraBatchesLeft_ = cornAddCount / ExtraBatchSize;
            if (extraBatchesLeft_ <= 0) return;
            SpawnExtraBatch();
            if (extraBatchesLeft_ <= 0) return;
            // The rest one batch a frame, from the next frame on.
            const int first = engine::Time::frameCount();
            engine::rx::EveryUpdate()
                .Where([first](std::int64_t) { return engine::Time::frameCount() != first; })
                .Take(extraBatchesLeft_)
                .Subscribe([this] { SpawnExtraBatch(); })
                .AddTo(compositeDisposable_);
        })
        .AddTo(compositeDisposable_);
}

// A kernel gets the current speed on subscribing, which is how extra ones join in mid-play. Once
// the grade is set, nothing more is handed over.
void CornManager::FollowGrowSpeed(Corn& corn) {
    const engine::Handle<Corn> kernel = &corn;
    cornGrowSpeed_.Subscribe([this, kernel](float speed) {
                      if (kernel && !isCompleted_) HandOver(*kernel, speed);
                  })
        .AddTo(compositeDisposable_);
}

void CornManager::HandOver(Corn& corn, float speed) const {
    if (corn.Condition().Value() == CornCondition::Simple && !isHot_) {
        corn.ChangeGrowSpeed(0.f);  // a popped kernel rests unless the pan is hot
        return;
    }
    corn.ChangeGrowSpeed(speed);
    corn.ChangeHotStatus(isHot_);
}

void CornManager::OnConditionsChanged() {
    int notRaw = 0, burnt = 0;
    for (const auto& condition : cornConditions_) {
        if (condition.Value() != CornCondition::Seed) ++notRaw;
        if (condition.Value() == CornCondition::Burnt) ++burnt;
    }
    const int total = static_cast<int>(cornConditions_.size());
    // The total is at least 1, as RespawnCorn refuses a smaller count. Three of four kernels no
    // longer raw give 0.75. Setting the value can spawn the first extra batch before the lines
    // below run.
    progress_.SetValue(static_cast<float>(notRaw) / static_cast<float>(total));
    if (isCompleted_ || notRaw < total) return;
    // Graded when the last raw kernel turns; later burns no longer count. With maxFailedCornCount
    // at 3, no burnt kernel is Perfect, 1 or 2 are Good and 3 are Failure.
    if (burnt == 0)
        SetResult(CornResult::Perfect);
    else
        SetResult(burnt < maxFailedCornCount ? CornResult::Good : CornResult::Failure);
}

void CornManager::SpawnExtraBatch() {
    if (extraBatchesLeft_ <= 0 || !cornSpawnTarget) return;
    --extraBatchesLeft_;
    for (int i = 0; i < ExtraBatchSize; ++i) {
        Corn* corn = engine::Object::Instantiate(*cornPrefab, cornSpawnTarget.get()).GetComponent<Corn>();
        if (!corn) throw std::logic_error("the kernel template carries no Corn");
        // Pops on its first frame (burnt at once in a hot pan), topping and all.
        corn->SetCornProperty(0.f, isHot_ ? 0.f : 3.f, cornSpillSpeed, cornPopSpeed, toppingSprite_);
        // The kernel is still Seed, so this only stores the flag and CornPop shows the topping
        // without the delay.
        corn->SetToppingFlag();
        // After the grade this hands over nothing and the speed stays 0, yet the kernel still
        // pops: 0 units already meet a pop time of 0.
        FollowGrowSpeed(*corn);
        ++extraCount_;
    }
}

void CornManager::ChangeGrowSpeed(ThermalCondition condition) {
    float speed = 0.f;
    bool hot = false;
    switch (condition) {
        case ThermalCondition::Cold: speed = coldGrowSpeed; break;
        case ThermalCondition::Yellow: speed = baseGrowSpeed; break;
        case ThermalCondition::Hot:
            speed = hotGrowSpeed;
            hot = true;
            break;
        default: throw std::out_of_range("condition: " + ToString(condition) + " is not a heat band");
    }
    // Set before the speed, because HandOver reads it while the new speed is being delivered.
    isHot_ = hot;
    cornGrowSpeed_.SetValue(speed);
}

void CornManager::SetCornsActive(bool active) {
    if (cornSpawnTarget) cornSpawnTarget->gameObject().SetActive(active);
}

void CornManager::SetResult(CornResult result) {
    // The 0 has to go out before isCompleted_ is set. The other way round, FollowGrowSpeed would
    // hold it back and the kernels would go on growing.
    cornGrowSpeed_.SetValue(0.f);
    isCompleted_ = true;
    // Forced, so that a play with the same grade as the one before is still announced.
    result_.SetValueAndForceNotify(result);
}

void CornManager::SpawnSpilledAnimation(CornCondition condition, engine::Vector3 position) {
    if (!spilledCornAnimationPrefab) return;
    // Made without a parent, so a new deal, which empties the spawn target, does not cut the
    // strike short.
    engine::GameObject& strike =
        engine::Object::Instantiate(*spilledCornAnimationPrefab, position, engine::Quaternion::identity());
    if (auto* effect = strike.GetComponent<PopcornStrikeEffect>()) effect->ChangeSkin(condition);
    if (VibrationManager::ExistsInstance()) VibrationManager::Instance().PlayVibrationDoubleStrong();
    engine::Object::Destroy(strike, StrikeSeconds);
}

// Dealt kernels only, in spawn order. The pointers are not owned, and the next RespawnCorn
// destroys what they point to.
std::vector<Corn*> CornManager::Corns() const {
    std::vector<Corn*> corns;
    corns.reserve(cornArray_.size());
    for (const auto& kernel : cornArray_) corns.push_back(kernel.get());
    return corns;
}

}  // namespace popshop
