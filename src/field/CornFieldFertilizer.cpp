// The corn field's fertiliser fever, its rest timer and the promote-growth button.
#include "field/CornField.h"

#include <algorithm>
#include <limits>

#include "core/BehaviourExtensions.h"
#include "core/GameClock.h"
#include "core/GameDataManager.h"
#include "engine/base/Random.h"
#include "engine/base/TimeSpan.h"
#include "engine/rx/Rx.h"
#include "shell/SoundManager.h"
#include "shell/VibrationManager.h"

namespace popshop {

namespace {

// Moves a seedling's saved planting time back and tells the seedling. A seedling the field
// tutorial planted at the smallest date-time has nowhere earlier to go and stays there.
void MovePlanting(SeedlingData& saved, CornSeedling& seedling, double seconds) {
    const engine::TimeSpan back = engine::TimeSpan::FromSeconds(seconds);
    const engine::DateTime earliest = engine::DateTime::MinValue() + back;
    saved.FirstTime = saved.FirstTime < earliest ? engine::DateTime::SpecifyKind(engine::DateTime::MinValue(),
                                                                                 saved.FirstTime.Kind())
                                                 : saved.FirstTime - back;
    seedling.PromoteGrowth(saved.FirstTime);
}

}  // namespace

void CornField::ForEachPlantedSeedling(const std::function<void(SeedlingData&, CornSeedling&)>& visit) {
    for (const auto& handle : plantLines) {
        auto* line = handle.get();
        if (!line) continue;
        for (auto& saved : GameDataManager::GameData().SeedlingDataList) {
            if (saved.type != line->LineName()) continue;
            for (std::size_t i = 0; i < line->Seedlings().size() && i < saved.Seedlings.size(); ++i)
                if (auto* seedling = line->Seedlings()[i].get()) visit(saved.Seedlings[i], *seedling);
        }
    }
}

void CornField::StartFertilizer() {
    isFertilizing_.SetValue(true);
    GameData& data = GameDataManager::GameData();
    data.fertilizerTime =
        (GameClock::UtcNow() + engine::TimeSpan::FromSeconds(fertilizerWaitTime + fertilizerDuration)).ToBinary();
    data.AddUseFertiliser();
    GameDataManager::SaveGameData();
    if (auto* addition = additionView.get()) addition->IsStopDisapper = true;
    SoundManager::Instance().PlayBGM("bgm_fertilizer", 1.f, true);
    if (auto* brothers = brotherFertilizerAnimation.get()) brothers->StartAnimation();
    if (auto* effect = fertilizerEffectView.get()) effect->SetActive(true);
    SetSideControlsShown(false);
    SetCornField(true);

    // No period is longer than the move: every seedling is ripe.
    ForEachPlantedSeedling([](SeedlingData& saved, CornSeedling& seedling) { MovePlanting(saved, seedling, maxPeriod); });

    // Ticks 15, 14, ... 1 once a second; the tick that reaches 0 ends the fever.
    fertilizerCountdown_.Clear();
    fertilizerCountdown_.Add(engine::rx::Interval(1.0)
                                 .Where([](std::int64_t k) { return fertilizerDuration - k <= 0; })
                                 .Take(1)
                                 .Subscribe([this](std::int64_t) { EndFertilizer(); }));
}

void CornField::EndFertilizer() {
    SoundManager::Instance().PlayBGM("bgm_Main", 1.f, true);
    if (auto* brothers = brotherFertilizerAnimation.get()) brothers->EndAnimation();
    if (auto* effect = fertilizerEffectView.get()) effect->SetActive(false);
    SetCornField(false);
    PushFertilizerRest();
    BehaviourExtensions::CallWaitForSeconds(*this, fertilizerFinishWaitTime, [this] {
        isFertilizing_.SetValue(false);
        if (auto* addition = additionView.get()) {
            addition->IsStopDisapper = false;
            addition->PlayEffect();
        }
        SetSideControlsShown(true);
    });
}

void CornField::SetSideControlsShown(bool shown) {
    if (auto* button = promoteGrowthButton.get()) button->gameObject().SetActive(shown);
    if (auto* side = sideButtons.get()) side->SetActive(shown);
    if (auto* bars = uiVisibleController.get()) bars->SetActive(shown);
}

// The whole seconds left until the next offer opens (negative once it is open).
void CornField::PushFertilizerRest() {
    const auto next = engine::DateTime::SpecifyKind(engine::DateTime::FromBinary(GameDataManager::GameData().fertilizerTime),
                                                    engine::DateTimeKind::Utc);
    // A never-used offer (time 0) lies some 64 billion seconds back: held to what an int takes.
    const double seconds = std::clamp((next - GameClock::UtcNow()).TotalSeconds(),
                                      static_cast<double>(std::numeric_limits<int>::min()),
                                      static_cast<double>(std::numeric_limits<int>::max()));
    resetFertilizerTimer_.OnNext(static_cast<int>(seconds));
}

void CornField::OnApplicationPause(bool paused) {
    if (!paused) PushFertilizerRest();
}

void CornField::PromoteGrowth() {
    VibrationManager::Instance().PlayVibrationOnce();
    ForEachPlantedSeedling([](SeedlingData& saved, CornSeedling& seedling) {
        if (engine::Random::Range(0, 2) == 1) MovePlanting(saved, seedling, 1.0);
    });
    GameDataManager::SaveGameData();
}

}  // namespace popshop
