// Footer tabs, badges, the mini-game lock and the page-switch interstitial.
#include "shell/FooterManager.h"

#include "core/Const.h"
#include "core/GameDataManager.h"
#include "core/GameObjectExtensions.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/rx/OwnerStreams.h"
#include "services/QuenlorAnalyticsManager.h"
#include "shell/ShellHooks.h"
#include "shell/TransitionManager.h"
#include "shell/UiStreams.h"

namespace popshop {
namespace {

// A badge shows when its subsystem is in the game and says so.
bool Asks(const std::function<bool()>& hook) { return hook && hook(); }

}  // namespace

// Sets up the footer when its screen starts: it identifies the active scene, follows a pending
// push marker, wires tabs, badges and the mini-game lock, then asks for the interstitial and the
// banner. A closed interstitial leads through the coin dialog to PayInterstitialReward, which
// credits the coins and saves. Update refreshes the ripe-corn badge about once a second. Other
// subsystems are reached through ShellHooks, and a badge whose hook is unset stays off.
void FooterManager::Start() {
    auto parsed = ParseGameScenes(engine::SceneManager::GetActiveScene().name());
    // In a scene whose name is not a GameScenes member nothing is wired, and no ad or banner is
    // requested.
    if (!parsed) return;
    GameScenes current = *parsed;

    // A missing key reads as 0, so the event is logged on the first visit and the stored 1
    // suppresses it afterwards.
    if (engine::PlayerPrefs::GetInt(FirstMainPageKey, 0) == 0) {
        QuenlorAnalyticsManager::LogEventToken(ConstStringKey::ATTRIBUTION_FIRSTMAINPAGE);
        engine::PlayerPrefs::SetInt(FirstMainPageKey, 1);
    }

    // Markers are not even looked at until the FirstPlay tutorial is finished; one that is set
    // earlier stays set for a later Start.
    if (HasFlag(GameDataManager::GameData().FinishedFlags, TutorialFlag::FirstPlay)) {
        // The marker is taken even when it names the current screen; then it is used up without a
        // load.
        if (auto jump = TakePushMarker(); jump && *jump != current) {
            TransitionManager::Instance().LoadScene(*jump);
            // Start goes on after requesting the load, so the tab marked below is the
            // destination's.
            current = *jump;
        }
    }

    WireTabs(current);
    const ShellHooks& hooks = ShellHooks::Get();
    GameObjectExtensions::SetActive(kitchenNotifyIcon, Asks(hooks.autoCookComplete));
    GameObjectExtensions::SetActive(stockNotifyIcon, Asks(hooks.earnedRecipe));
    WireMiniGameLock();

    QuenlorAdManager& ads = QuenlorAdManager::Instance();
    if (ads.switchPageInter) {
        // The ad may report after this footer is gone, so the callback holds a handle and checks
        // it rather than capturing this.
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
    // Push1 comes first. Once it has sent the player, later calls pass over it, so a waiting Push2
    // or Push3 still gets its turn.
    if (QuenlorAnalyticsManager::push1 && !marketPushSent) {
        marketPushSent = true;
        return GameScenes::marketing;
    }
    if (QuenlorAnalyticsManager::push2) {
        // Cleared before returning, so one marker causes one jump.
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
    // The tab streams are merged into one so that Take(1) below covers the whole bar: after a
    // click on one tab, a click on another cannot start a second scene load.
    engine::Observable<GameScenes> clicks;
    for (const Tab& tab : tabs) {
        FooterButton* button = tab.button.get();
        if (!button) continue;
        // The current tab becomes non-interactable here, so pressing it does not use up the single
        // click.
        button->SetSelected(tab.scene == current);
        const GameScenes scene = tab.scene;
        clicks = clicks.Merge(button->ClickObservable().Select([scene](engine::Unit) { return scene; }));
    }
    clicks.Take(1).Subscribe([](GameScenes scene) { TransitionManager::Instance().LoadScene(scene); }).AddTo(*this);
}

void FooterManager::WireMiniGameLock() {
    const int level = GameDataManager::GameData().ViewedShopLevel;
    const bool open = level >= Const::ScrollGameAvailableLevel;
    // The tab and its locked twin are shown in opposition: with the lock at level 8, level 7 shows
    // the locked button and level 8 the tab.
    if (auto* tab = scrollGameButton.get()) tab->gameObject().SetActive(open);
    if (auto* locked = scrollGameLockedButton.get()) {
        locked->gameObject().SetActive(!open);
        OnClickAsObservable(*locked)
            .ThrottleFirst(LockedClickThrottleSeconds)
            .Subscribe([] {
                if (const auto& show = ShellHooks::Get().showScrollGameLock) show();
            })
            .AddTo(*this);
    }
    GameObjectExtensions::SetActive(scrollGameNotifyIcon, false);
    const auto& shopLevels = ShellHooks::Get().shopLevels;
    if (!shopLevels) return;
    auto levels = shopLevels().DistinctUntilChanged();
    // Opens the tab while the screen stays up, at the first reported level that reaches the limit;
    // later levels change nothing.
    levels.Where([](int l) { return l >= Const::ScrollGameAvailableLevel; })
        .Take(1)
        .Subscribe([this](int) {
            if (auto* tab = scrollGameButton.get()) tab->gameObject().SetActive(true);
            if (auto* locked = scrollGameLockedButton.get()) locked->gameObject().SetActive(false);
        })
        .AddTo(*this);
    // Take(1) stands before the tutorial check, so only the first qualifying level is tested. If
    // the ScrollGame flag is already set then, the badge stays off for this subscription.
    levels.Where([](int l) { return l >= Const::ScrollGameAvailableLevel; })
        .Take(1)
        .Where([](int) { return !HasFlag(GameDataManager::GameData().FinishedFlags, TutorialFlag::ScrollGame); })
        .Subscribe([this](int) { GameObjectExtensions::SetActive(scrollGameNotifyIcon, true); })
        .AddTo(*this);
}

void FooterManager::OnInterstitialStatus(QuenlorIntersitialStatus status) {
    if (status != QuenlorIntersitialStatus::CLOSE) return;
    // Copied so that the dialog's close callback can pay without needing the footer to be alive.
    const int reward = refreshRewardCoin;
    const auto& show = ShellHooks::Get().showCoinGet;
    if (show) show(reward, [reward] { PayInterstitialReward(reward); });
}

void FooterManager::PayInterstitialReward(int reward) {
    const auto& wallet = ShellHooks::Get().addToWallet;
    // A wallet hook that returns false is handled like a missing one, so the coins go to one place
    // or the other.
    if (!(wallet && wallet(reward))) {
        // No wallet on this screen: the reward still goes into the record.
        GameData& data = GameDataManager::GameData();
        data.SetCoin(data.Coin() + reward);
    }
    // Saves after either path, since the wallet branch does not write the record here.
    GameDataManager::SaveGameData();
    QuenlorAnalyticsManager::AdEvent("BackHomeButton", "", "", "BackHomeInterstitial", "Interstitial");
}

void FooterManager::Update() {
    falshCorn += engine::Time::deltaTime();
    if (falshCorn < 1.f) return;
    // The excess is dropped rather than carried over: 0.9 s plus a 0.2 s frame gives 1.1, and
    // counting restarts at 0. The interval is thus at least one second.
    falshCorn = 0.f;
    GameObjectExtensions::SetActive(fieldCornIcon, Asks(ShellHooks::Get().fieldRipe));
}

}  // namespace popshop
