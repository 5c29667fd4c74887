// Footer tabs, badges, the mini-game lock and the page-switch interstitial.
#include "shell/FooterManager.h"

#include "core/GameClock.h"
#include "core/GameDataManager.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/rx/OwnerStreams.h"
#include "field/PlantLineData.h"
#include "field/SeedlingGrowth.h"
#include "kitchen/AutoCookView.h"
#include "minigame/ScrollGameLockDialog.h"
#include "services/QuenlorAnalyticsManager.h"
#include "shell/TransitionManager.h"
#include "shell/UiStreams.h"
#include "shop/CoinGetDialog.h"
#include "shop/CoinManager.h"
#include "shop/GameDataObserver.h"
#include "shop/Shopping.h"

namespace popshop {
namespace {

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (auto* o = object.get()) o->SetActive(active);
}

}  // namespace

bool FooterManager::IsFieldRipe(const std::vector<SeedlingProgressData>& lines, const engine::DateTime& localNow) {
    for (const auto& line : lines)
        for (const auto& seedling : line.Seedlings)
            if (!SeedlingGrowth::IsRipe(seedling, localNow)) return false;
    return true;
}

void FooterManager::Start() {
    auto parsed = ParseGameScenes(engine::SceneManager::GetActiveScene().name());
    if (!parsed) return;
    GameScenes current = *parsed;

    if (engine::PlayerPrefs::GetInt(FirstMainPageKey, 0) == 0) {
        QuenlorAnalyticsManager::LogEventToken(ConstStringKey::ATTRIBUTION_FIRSTMAINPAGE);
        engine::PlayerPrefs::SetInt(FirstMainPageKey, 1);
    }

    if (HasFlag(GameDataManager::GameData().FinishedFlags, TutorialFlag::FirstPlay)) {
        if (auto jump = TakePushMarker(); jump && *jump != current) {
            TransitionManager::Instance().LoadScene(*jump);
            current = *jump;
        }
    }

    WireTabs(current);
    SetActive(kitchenNotifyIcon, AutoCookView::CheckComplete());
    SetActive(stockNotifyIcon, Shopping::CheckEarnedRecipe());
    WireMiniGameLock();

    QuenlorAdManager& ads = QuenlorAdManager::Instance();
    if (ads.switchPageInter) {
        engine::Handle<FooterManager> self(*this);
        ads.ShowInterstitial(
            [self](QuenlorIntersitialStatus status) {
                if (auto* footer = self.get()) footer->OnInterstitialStatus(status);
            },
            ConstStringKey::QUENLOR_SDK_INTERID(), "SwitchPage");
        engine::Log::Info("footer: page-switch interstitial");
        ads.startSwitchPageTime();
    }
    ads.ShowBanner();
}

std::optional<GameScenes> FooterManager::TakePushMarker() {
    // The market screen clears Push1 when it pays its gift; until then the marker has sent the
    // player there once and counts as acted on.
    if (!QuenlorAnalyticsManager::push1) marketPushSent = false;
    if (QuenlorAnalyticsManager::push1 && !marketPushSent) {
        marketPushSent = true;
        return GameScenes::marketing;
    }
    if (QuenlorAnalyticsManager::push2) {
        QuenlorAnalyticsManager::push2 = false;
        return GameScenes::shopping;
    }
    if (QuenlorAnalyticsManager::push3) {
        QuenlorAnalyticsManager::push3 = false;
        return GameScenes::Main;
    }
    return std::nullopt;
}

void FooterManager::WireTabs(GameScenes current) {
    struct Tab {
        engine::Handle<FooterButton> button;
        GameScenes scene;
    };
    const Tab tabs[] = {{kitchenButton, GameScenes::Main},
                        {fieldButton, GameScenes::CornField},
                        {stockButton, GameScenes::shopping},
                        {saleButton, GameScenes::marketing},
                        {productManagementButton, GameScenes::ProductManagement},
                        {scrollGameButton, GameScenes::MiniGame}};
    engine::Observable<GameScenes> clicks;
    for (const Tab& tab : tabs) {
        FooterButton* button = tab.button.get();
        if (!button) continue;
        button->SetSelected(tab.scene == current);
        const GameScenes scene = tab.scene;
        clicks = clicks.Merge(button->ClickObservable().Select([scene](engine::Unit) { return scene; }));
    }
    clicks.Take(1).Subscribe([](GameScenes scene) { TransitionManager::Instance().LoadScene(scene); }).AddTo(*this);
}

void FooterManager::WireMiniGameLock() {
    const int level = GameDataManager::GameData().ViewedShopLevel;
    const bool open = level >= Const::ScrollGameAvailableLevel;
    if (auto* tab = scrollGameButton.get()) tab->gameObject().SetActive(open);
    if (auto* locked = scrollGameLockedButton.get()) {
        locked->gameObject().SetActive(!open);
        OnClickAsObservable(*locked)
            .ThrottleFirst(LockedClickThrottleSeconds)
            .Subscribe([] { ScrollGameLockDialog::ShowDialog(); })
            .AddTo(*this);
    }
    SetActive(scrollGameNotifyIcon, false);
    if (!GameDataObserver::ExistsInstance()) return;
    auto levels = GameDataObserver::Instance().ShopLevelObserver().DistinctUntilChanged();
    levels.Where([](int l) { return l >= Const::ScrollGameAvailableLevel; })
        .Take(1)
        .Subscribe([this](int) {
            if (auto* tab = scrollGameButton.get()) tab->gameObject().SetActive(true);
            if (auto* locked = scrollGameLockedButton.get()) locked->gameObject().SetActive(false);
        })
        .AddTo(*this);
    levels.Where([](int l) { return l >= Const::ScrollGameAvailableLevel; })
        .Take(1)
        .Where([](int) { return !HasFlag(GameDataManager::GameData().FinishedFlags, TutorialFlag::ScrollGame); })
        .Subscribe([this](int) { SetActive(scrollGameNotifyIcon, true); })
        .AddTo(*this);
}

void FooterManager::OnInterstitialStatus(QuenlorIntersitialStatus status) {
    if (status != QuenlorIntersitialStatus::CLOSE) return;
    const int reward = refreshRewardCoin;
    CoinGetDialog::ShowDialog(reward, [reward] { PayInterstitialReward(reward); }, true);
}

void FooterManager::PayInterstitialReward(int reward) {
    GameData& data = GameDataManager::GameData();
    if (CoinManager::ExistsInstance()) {
        CoinManager& wallet = CoinManager::Instance();
        wallet.AddCoin(reward);
        data.SetCoin(wallet.OwnCoin());
    } else {
        // No wallet on this screen: the reward still goes into the record.
        data.SetCoin(data.Coin() + reward);
    }
    GameDataManager::SaveGameData();
    QuenlorAnalyticsManager::AdEvent("BackHomeButton", "", "", "BackHomeInterstitial", "Interstitial");
}

void FooterManager::Update() {
    falshCorn += engine::Time::deltaTime();
    if (falshCorn < 1.f) return;
    falshCorn = 0.f;
    SetActive(fieldCornIcon, IsFieldRipe(GameDataManager::GameData().SeedlingDataList, GameClock::LocalNow()));
}

}  // namespace popshop
