// The corn field screen's controller: builds the owned plant lines from the saved record, keeps
// the wallet, the heart gauge and the level-up offer, runs the field tutorial and the upgrade
// badge, books each harvest and hands the harvested corn to the machine and the counters, and
// runs the rewarded fertiliser fever and the promote-growth button.
//
// Index of the code: CornField.cpp (start, field data, field build, badge, tutorial),
// CornFieldHarvest.cpp (harvest and collect steps), CornFieldFertilizer.cpp (fertiliser offer,
// fever, rest timer, promote growth).
#pragma once
#include <climits>
#include <functional>
#include <vector>

#include "core/SpreadsheetDataManager.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/physics/Collider2D.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "engine/ui/Button.h"
#include "field/BrotherFertilizerAnimation.h"
#include "field/CornHarvester.h"
#include "field/FertilizerButtonView.h"
#include "field/FertilizerEffectView.h"
#include "field/FieldUpgradeData.h"
#include "field/HarvestedAdditionView.h"
#include "field/HarvestedCounterView.h"
#include "field/PlantLine.h"
#include "shell/TutorialObjectMask.h"
#include "shell/UIVisibleController.h"

namespace popshop {

class CornField : public engine::Component {
public:
    // Growth periods in seconds, both ends included.
    static constexpr int minPeriod = 45, maxPeriod = 60;
    // A fever replants harvested seedlings with these periods.
    static constexpr int fertilizerMinPeriod = 2, fertilizerMaxPeriod = 3;
    static constexpr int harvestedFrameInterval = 3;   // frames between the pieces of one harvest
    static constexpr float harvestedDistance = 0.6f;   // sideways spacing of those pieces
    static constexpr float harvestEffectSeconds = 1.f;
    static constexpr float pieceWaitSeconds = 0.5f;    // a piece rests, then flies into the machine
    static constexpr float pieceFlightSeconds = 0.4f;
    static constexpr double countThrottle = 0.6;      // quiet time before collected corn is counted
    static constexpr float animationStartDelay = 0.02f;
    static constexpr int animationDivisor = 3;         // flying corn starting together
    static constexpr int animationLimit = 100;         // most corn flying per count
    static constexpr float cullStepSeconds = 0.01f;
    static constexpr float disabledPieceSeconds = 2.f;
    static constexpr int flyingCornLayer = 5;
    static constexpr int fertilizerDuration = 15;      // countdown steps of a fever, in seconds
    static constexpr int fertilizerWaitTime = 300;     // rest after a fever before the next offer
    static constexpr double buttonThrottle = 0.3;
    static constexpr double levelUpWatchDelay = 0.4;
    static constexpr int fieldTutorialHarvests = 3;
    static constexpr float fieldTutorialWait = 4.f;
    static constexpr int fieldTutorialStart = 5, fieldTutorialEnd = 6;  // conversation ids

    std::vector<engine::Handle<PlantLine>> plantLines;
    float animationDuration = 0.3f;
    float fertilizerFinishWaitTime = 1.f;
    int cornSortingOrder = 40;
    engine::Handle<engine::ui::Button> upgradeButton, promoteGrowthButton;
    engine::Handle<engine::GameObject> upgradeButtonBadge, sideButtons;
    engine::Handle<UIVisibleController> uiVisibleController;
    engine::Handle<TutorialObjectMask> cornFieldMask;
    engine::Handle<CornHarvester> cornHarvester;
    engine::Handle<HarvestedCounterView> counterView;
    engine::Handle<HarvestedAdditionView> additionView;
    engine::Handle<engine::Transform> animationTarget, harvestSpawnTarget, harvestInsertPosition;
    const engine::ObjectTemplate* harvestEffectPrefab = nullptr;
    const engine::ObjectTemplate* harvestPrefab = nullptr;
    engine::Handle<FertilizerButtonView> fertilizerButtonView;
    engine::Handle<FertilizerEffectView> fertilizerEffectView;
    engine::Handle<BrotherFertilizerAnimation> brotherFertilizerAnimation;

    // Makes the saved field usable: a first line, a seedling list, machine level 1; saves.
    static void SetData();
    // Rebuilds the whole field from the record; with useFertilizer harvests replant with the
    // fever's short periods.
    void SetCornField(bool useFertilizer);
    static SeedlingData GenerateSeedlingGene(CornFieldRank level);

    // The fever as the offer's watched video starts it, and the promote-growth tap.
    void StartFertilizer();
    void PromoteGrowth();

    bool IsFertilizing() const { return isFertilizing_.Value(); }
    int CornSeedTotal() const { return cornSeedTotal_; }
    // What the machine's finished runs amount to once it has been quiet: corn seed and pieces.
    struct Delivery {
        int amount = 0;
        std::vector<engine::Handle<engine::Collider2D>> colliders;
    };
    // The collect step: up to 100 pieces fly to the counter, the rest vanish in small batches.
    void Collect(const Delivery& delivery);

    // The badge rule: the cheapest next step of the lines and the machine.
    static int CheapestUpgrade(const FieldUpgradeRows::Rows& rows, const std::vector<PlantLineType>& sceneLines);

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    using Rows = FieldUpgradeRows::Rows;

    PlantLine* SceneLine(PlantLineType type) const;
    void WatchFieldTutorial();
    void UpdateUpgradeBadge(const Rows& rows);
    // Harvest of one seedling: the line's type and the seedling's place in it, never a pointer
    // into the saved lists.
    void Harvest(engine::Handle<CornSeedling> seedling, PlantLineType line, int index, bool useFertilizer);
    void SendPiece(engine::Vector3 position, int perPiece);
    void FlyToCounter(engine::Handle<engine::Collider2D> piece);
    void EndFertilizer();
    void PushFertilizerRest();
    void SetSideControlsShown(bool shown);
    // Each scene seedling of a saved line, with its saved entry.
    void ForEachPlantedSeedling(const std::function<void(SeedlingData&, CornSeedling&)>& visit);

    engine::CompositeDisposable compositeDisposable_;  // the current field build
    engine::Subject<int> resetFertilizerTimer_;
    engine::ReactiveProperty<bool> isFertilizing_{false};
    engine::CompositeDisposable fertilizerCountdown_;
    int cornSeedTotal_ = 0;
};

}  // namespace popshop
