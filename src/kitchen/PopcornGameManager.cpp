// A play of the pan mini-game from reset to the hand-off to the cooking result.
#include "kitchen/PopcornGameManager.h"

#include <stdexcept>

#include "core/Const.h"
#include "core/GameDataManager.h"
#include "core/LocalCacheManager.h"
#include "core/SpreadsheetDataManager.h"
#include "kitchen/GameGuideDialog.h"
#include "kitchen/PopcornPlay.h"
#include "shell/SoundManager.h"
#include "shell/TransitionManager.h"

namespace popshop {

// Each play starts in ResetGame, which loads the pan and recipe from the cache, configures the
// other components and has PopcornPlay force the state to Guide. State changes then reach OnState,
// which sets kernels, view, meter and gauge to match. A grade comes back through HandOver, which
// caches the result and a callback leading to ResetGame again. Start must subscribe to state_
// before its first ResetGame, or that first Guide notification would reach nobody.
bool PopcornGameManager::IsTutorial() {
    return !HasFlag(GameDataManager::GameData().FinishedFlags, TutorialFlag::FirstPlay);
}

void PopcornGameManager::Start() {
    if (SoundManager::ExistsInstance()) SoundManager::Instance().PlayBGM("bgm_cooking", 1.f, true);
    thermalControl->Condition()
        .Subscribe([this](ThermalCondition condition) {
            cornManager->ChangeGrowSpeed(condition);
            gameView->ChangeCharacterState(condition);
        })
        .AddTo(*this);
    // Skip(1) drops the value replayed on subscription, so OnState first runs when ResetGame
    // forces Guide, after the pan and recipe are set.
    state_.AsObservable().Skip(1).Subscribe([this](GameState state) { OnState(state); }).AddTo(*this);
    cornManager->Progress()
        .Subscribe([this](float progress) { panColliderChanger->ChangeState(progress); })
        .AddTo(*this);
    ResetGame();
    if (IsTutorial()) {
        // ResetGame has just shown the kernels and entered Guide, so both are overridden while the
        // explanation is open. In TutorialBeforeGuide a press cannot start the play, since
        // PopcornPlay accepts one in Guide only.
        cornManager->SetCornsActive(false);
        state_.SetValueAndForceNotify(GameState::TutorialBeforeGuide);
        // The callback holds a handle, not this, and does nothing if the manager is gone.
        GameGuideDialog::ShowDialog([self = engine::Handle<PopcornGameManager>(*this)] {
            auto* manager = self.get();
            if (!manager) return;
            manager->state_.SetValueAndForceNotify(GameState::Guide);
            manager->cornManager->SetCornsActive(true);
        });
    }
}

void PopcornGameManager::OnDestroy() { compositeDisposable.Dispose(); }

void PopcornGameManager::ResetGame() {
    auto pan = LocalCacheManager::Load<std::shared_ptr<PanData>>(PanDataTag, {});
    if (!pan) throw std::logic_error("PopcornGameManager: no pan under \"" + PanDataTag + "\"");
    ResetGame(*pan);
}

void PopcornGameManager::ResetGame(const PanData& pan) {
    // Cleared first so that a failed lookup throws instead of handing over the previous play's
    // rarity.
    rarity_.reset();
    for (const auto& row : SpreadsheetDataManager::Instance().GetBaseDataList<RarityData>(Const::RarityDataSheet))
        if (row->id == pan.rarity) {
            rarity_ = row;
            break;
        }
    if (!rarity_) throw std::logic_error("PopcornGameManager: no rarity row " + std::to_string(pan.rarity));
    auto recipe = LocalCacheManager::Load<std::shared_ptr<ProductData>>(CookingDataTag, {});
    if (!recipe) throw std::logic_error("PopcornGameManager: no recipe under \"" + CookingDataTag + "\"");

    gameView->SetPan(pan.GetPrefab());
    thermalControl->SetPanData(pan);
    toppingView->SetToppingData(*recipe);
    cornManager->SetTopping(toppingView->GetSprite());
    cornManager->SetCornsActive(true);
    panColliderChanger->Reset();
    toppingView->ResetTopping();

    // Drops the previous play's subscriptions and a pending result timer, which could otherwise
    // open the old result during the new play. Clear leaves the group usable, while Dispose in
    // OnDestroy ends it for good.
    compositeDisposable.Clear();
    PopcornPlay::Start(compositeDisposable, state_, *cornManager, *thermalControl, *toppingView, resultDelay,
                       [this](CornResult result) { HandOver(result); });
}

void PopcornGameManager::OnState(GameState state) {
    cornManager->GameState().SetValue(state);
    gameView->ChangeUI(state);
    auto* gauge = thermoMeter.get();
    switch (state) {
        case GameState::TutorialBeforeGuide:
        case GameState::Guide:
            thermalControl->ResetMeter(IsTutorial());
            if (gauge) gauge->gameObject().SetActive(false);
            cornManager->RespawnCorn();
            return;
        case GameState::Playing:
            if (gauge) gauge->gameObject().SetActive(true);
            thermalControl->StartMeter();
            return;
        case GameState::Result:
            thermalControl->StopMeter();
            return;
    }
    throw std::out_of_range("x: " + ToString(state));
}

void PopcornGameManager::HandOver(CornResult result) {
    auto corns = cornManager;
    LocalCacheManager::Save<ResultData>(CookingResultDataTag, ResultData{rarity_, result, [corns] {
                                            if (auto* manager = corns.get()) manager->SetCornsActive(false);
                                        }});
    // The result scene loads additively, so this manager stays to be restarted. ResetGame reads
    // the cache again, so a pan saved in the meantime takes effect.
    LocalCacheManager::Save<std::function<void()>>(RestartCallbackTag, [self = engine::Handle<PopcornGameManager>(*this)] {
        if (auto* manager = self.get()) manager->ResetGame();
    });
    TransitionManager::Instance().LoadSceneAdditive(GameScenes::CookingResults, SceneType::Default);
}

}  // namespace popshop
