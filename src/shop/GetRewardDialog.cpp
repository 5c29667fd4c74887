// The rewarded-video offer: its look per reward type, the video and the failure notice.
#include "shop/GetRewardDialog.h"

#include <array>
#include <stdexcept>

#include "core/GameDataManager.h"
#include "core/GameObjectExtensions.h"
#include "core/LocalCacheManager.h"
#include "core/ScriptLocalization.h"
#include "services/QuenlorAdManager.h"
#include "services/QuenlorAnalyticsManager.h"
#include "shell/TransitionManager.h"
#include "shell/UiStreams.h"
#include "engine/ui/RectTransform.h"

namespace popshop {

namespace {

using RewardType = GetRewardDialog::RewardType;
using Picture = engine::Handle<engine::GameObject> GetRewardDialog::*;

// One offer that plays a video: what it shows and how it is reported.
struct VideoOffer {
    // Start looks the row up by this value, so each type may appear only once in the table.
    RewardType type;
    // Whether movieObject is shown; in the table only VipCustomer goes without it.
    bool movie;
    Picture picture;  // null: no picture besides the window
    // The translation key of the message.
    const char* term;
    // Names the placement for the video player and for the impression event.
    const char* placement;
    // This name and the reward origin are used in analytics only and do not affect the video.
    const char* buttonName;
    const char* rewardOrigin;
};

// Holds types 0 to 7. Cold, UnCoin and CollectCorn have branches of their own in Start and play no
// video, so they have no row. A new video type needs a row here, or its offer opens with no
// message and no placement.
const std::array<VideoOffer, 8> kVideoOffers{{
    {RewardType::Coin, true, &GetRewardDialog::coinObject, "System/CoinMainMessage", "Coin", "CoinRewardButton",
     "CoinReward"},
    {RewardType::CornField, true, &GetRewardDialog::fertilizerObject, "System/CornFieldMessage", "Fertilizer",
     "FertilizerRewardButton", "FertilizerReward"},
    {RewardType::IncreaseCustomer, true, &GetRewardDialog::publicityObject, "System/IncreaseCustomerMessage",
     "Leaflets", "LeafletsRewardButton", "LeafletsReward"},
    {RewardType::PerfectPopcorn, true, nullptr, "System/PerfectPopcornMessage", "Perfect", "PerfectRewardButton",
     "PerfectReward"},
    {RewardType::VipCustomer, false, &GetRewardDialog::vipObject, "System/VipCustomerMessage", "VIP",
     "VIPRewardButton", "VIPReward"},
    {RewardType::Butter, true, &GetRewardDialog::butterObject, "Quenlor/AdGetFormula", "Recipe1",
     "Recipe1RewardButton", "Recipe1Reward"},
    {RewardType::StrawBerry, true, &GetRewardDialog::strawBerryObject, "Quenlor/AdGetFormula", "Recipe2",
     "Recipe2RewardButton", "Recipe2Reward"},
    {RewardType::Sale, true, nullptr, "Quenlor/SalesDetails", "Discount", "DiscountRewardButton", "DiscountReward"},
}};

// The entry is removed before the callback runs: the callback may open another offer, which stores
// its own callback under the same tag, and a later removal would delete that one. A second call
// finds nothing and does nothing.
void RunCachedOnce(const std::string& tag) {
    auto callback = LocalCacheManager::Load<GetRewardDialog::Callback>(tag, {});
    LocalCacheManager::Remove(tag);
    if (callback) callback();
}

}  // namespace

// ShowRewardVideo plays through this variable, so replacing it redirects the videos of all its
// callers.
GetRewardDialog::VideoPlayer GetRewardDialog::videoPlayer = [](const std::string& placement, Callback success,
                                                               Callback failure) {
    QLRewardAd::ShowRV(placement, std::move(success), std::move(failure), false);
};

// The dialog is created by its scene and cannot be handed arguments, so they travel through the
// cache. They must be stored before the scene is loaded, since Start reads the type. The tags are
// fixed, so all offers share the same three entries.
void GetRewardDialog::ShowDialog(RewardType rewardType, Callback okCallback, Callback closeCallback) {
    LocalCacheManager::Save<Callback>(OkCallbackTag, std::move(okCallback));
    LocalCacheManager::Save<Callback>(CloseCallbackTag, std::move(closeCallback));
    LocalCacheManager::Save<RewardType>(RewardTypeTag, rewardType);
    TransitionManager::Instance().LoadSceneAdditive(GameScenes::WatchMovieCoin, SceneType::Default);
}

void GetRewardDialog::ShowCoinDialog(Callback okCallback, Callback closeCallback) {
    ShowDialog(RewardType::Coin, std::move(okCallback), std::move(closeCallback));
}
void GetRewardDialog::ShowCornFieldDialog(Callback okCallback, Callback closeCallback) {
    ShowDialog(RewardType::CornField, std::move(okCallback), std::move(closeCallback));
}
void GetRewardDialog::ShowIncreaseCustomerDialog(Callback okCallback, Callback closeCallback) {
    ShowDialog(RewardType::IncreaseCustomer, std::move(okCallback), std::move(closeCallback));
}
void GetRewardDialog::ShowPerfectPopcornDialog(Callback okCallback, Callback closeCallback) {
    ShowDialog(RewardType::PerfectPopcorn, std::move(okCallback), std::move(closeCallback));
}
void GetRewardDialog::ShowVipCustomerDialog(Callback okCallback, Callback closeCallback) {
    ShowDialog(RewardType::VipCustomer, std::move(okCallback), std::move(closeCallback));
}
void GetRewardDialog::ShowButterDialog(Callback okCallback, Callback closeCallback) {
    ShowDialog(RewardType::Butter, std::move(okCallback), std::move(closeCallback));
}
void GetRewardDialog::ShowStrawBerryDialog(Callback okCallback, Callback closeCallback) {
    ShowDialog(RewardType::StrawBerry, std::move(okCallback), std::move(closeCallback));
}
void GetRewardDialog::ShowSaleVideoDialog(Callback okCallback, Callback closeCallback) {
    ShowDialog(RewardType::Sale, std::move(okCallback), std::move(closeCallback));
}
void GetRewardDialog::ShowColdVideoDialog(Callback okCallback, Callback closeCallback) {
    ShowDialog(RewardType::Cold, std::move(okCallback), std::move(closeCallback));
}
// The UnCoin type hides OK just as Cold does, which leaves the close button as the only one wired.
void GetRewardDialog::ShowUnColdDialog(Callback okCallback, Callback closeCallback) {
    ShowDialog(RewardType::UnCoin, std::move(okCallback), std::move(closeCallback));
}
// Here OK runs the callback directly, with no video before it.
void GetRewardDialog::ShowCollectCornDialog(Callback okCallback, Callback closeCallback) {
    ShowDialog(RewardType::CollectCorn, std::move(okCallback), std::move(closeCallback));
}

// Both handlers capture by value because they can run long after this call has returned.
void GetRewardDialog::ShowRewardVideo(GameScenes unloadScene, const std::string& placement, Callback successCallback) {
    videoPlayer(
        placement,
        [unloadScene, successCallback] {
            // Runs before the save, so whatever the callback changes in the record is written
            // along with the video count.
            if (successCallback) successCallback();
            GameDataManager::GameData().AddAdCount();
            GameDataManager::SaveGameData();
            TransitionManager::Instance().UnloadScene(unloadScene);
        },
        [unloadScene] {
            TransitionManager::Instance().LoadSceneAdditive(GameScenes::WatchMovieFailure, SceneType::Default);
            TransitionManager::Instance().UnloadScene(unloadScene);
        });
}

void GetRewardDialog::Start() {
    // The branches below switch on again what their type needs; narrowWindow stays hidden for
    // every type.
    for (auto* object : {&narrowWindow, &movieObject, &coinObject, &fertilizerObject, &publicityObject, &vipObject})
        GameObjectExtensions::SetActive(*object, false);
    const auto type = LocalCacheManager::Load<RewardType>(RewardTypeTag);
    const int value = static_cast<int>(type);
    // CollectCorn, value 10, is the upper limit, so 11 throws. An enumerator added after it is
    // rejected until this check is changed too.
    if (value < 0 || value > static_cast<int>(RewardType::CollectCorn))
        throw std::out_of_range("rewardType: " + std::to_string(value) + " is not a reward type");
    GameObjectExtensions::SetActive(normalWindow, true);
    // The branches may swap this pointer or clear it; at the end of Start it decides which button,
    // if any, gets the OK handler.
    engine::ui::Button* ok = okButton.get();
    auto message = [this](const char* term) {
        if (auto* text = messageText.get()) text->SetText(Translate(term));
    };
    if (type == RewardType::Cold || type == RewardType::UnCoin) {
        // The close goes to the middle of the window; in this layout, where the hidden OK stood,
        // so that it does not cover the title.
        if (auto* close = closeButton.get()) {
            // Centre to centre: a rectangle's local position is that of its pivot.
            auto centreOffset = [](engine::Transform& t) {
                // A transform that is not a rectangle has no pivot or size, so its position is
                // taken as its centre.
                auto* rect = dynamic_cast<engine::ui::RectTransform*>(&t);
                if (!rect) return engine::Vector2{0.f, 0.f};
                // With pivot x 1 and width 100 the offset is 50: placed at local x 50, the
                // rectangle has its centre at 0.
                return engine::Vector2{(rect->pivot().x - 0.5f) * rect->sizeDelta().x,
                                       (rect->pivot().y - 0.5f) * rect->sizeDelta().y};
            };
            const engine::Vector2 own = centreOffset(close->transform());
            float y = close->transform().localPosition().y;
            // Takes OK's centre, then adds the close button's own offset. OK at y -120 with pivot
            // y 0 and height 60 has its offset at -30 and its centre at -90; a close button with a
            // centred pivot lands at -90. Without an OK button the close keeps its height.
            if (ok) y = ok->transform().localPosition().y - centreOffset(ok->transform()).y + own.y;
            close->transform().SetLocalPosition({own.x, y, 0.f});
        }
        if (ok) ok->gameObject().SetActive(false);
        // Cleared so that no handler is attached to the hidden button.
        ok = nullptr;
        GameObjectExtensions::SetActive(movieObject, type == RewardType::Cold);
        message(type == RewardType::Cold ? "Quenlor/GoldCold" : "Quenlor/UnCoin");
    } else if (type == RewardType::CollectCorn) {
        if (ok) ok->gameObject().SetActive(false);
        // The corn button takes over the OK role and gets the same handler; cornCollect_ then
        // makes OnOk skip the video.
        ok = okCornButton.get();
        if (ok) ok->gameObject().SetActive(true);
        GameObjectExtensions::SetActive(movieObject, false);
        message("Quenlor/CollectCorn");
        cornCollect_ = true;
    } else {
        for (const auto& offer : kVideoOffers) {
            if (offer.type != type) continue;
            GameObjectExtensions::SetActive(movieObject, offer.movie);
            // Offers without a picture hold a null member pointer, which must not be applied to
            // this object.
            if (offer.picture) GameObjectExtensions::SetActive(this->*offer.picture, true);
            message(offer.term);
            // Stays empty for the types without a video.
            position_ = offer.placement;
            buttonName_ = offer.buttonName;
            rewardOrigin_ = offer.rewardOrigin;
            // Reported when the offer is shown, whether or not the video is played later.
            QuenlorAnalyticsManager::DesignEvent("Ad", "Impression", position_, false, "");
            QuenlorAnalyticsManager::AppFunShow(buttonName_, "");
        }
    }
    // The inner callback captures nothing and finds its function by tag, so it does not depend on
    // this component still existing when it runs.
    if (auto* close = closeButton.get())
        DialogClosing::OnFirstClick(*this, OnClickAsObservable(*close), [this] {
            DialogClosing::CloseScene(*this, transform().parent(), backgroundAnimator, GameScenes::WatchMovieCoin,
                                      [] { RunCachedOnce(CloseCallbackTag); });
        });
    if (ok) DialogClosing::OnFirstClick(*this, OnClickAsObservable(*ok), [this] { OnOk(); });
}

void GetRewardDialog::OnOk() {
    if (cornCollect_) {
        RunCachedOnce(OkCallbackTag);  // the callback opens the corn field, which replaces the dialog
        return;
    }
    // Reported when OK is pressed, before the outcome of the video is known.
    if (!position_.empty()) QuenlorAnalyticsManager::AdEvent(buttonName_, "", "", rewardOrigin_, "Reward");
    // The opener's callback is taken from the cache only on success; after a failed video it has
    // not run and is still stored.
    ShowRewardVideo(GameScenes::WatchMovieCoin, position_, [] { RunCachedOnce(OkCallbackTag); });
}

// Closes only its own scene and has no callback to run; ShowRewardVideo unloads the offer itself.
void VideoFailToLoadDialog::Start() {
    if (auto* close = closeButton.get())
        DialogClosing::OnFirstClick(*this, OnClickAsObservable(*close), [this] {
            DialogClosing::CloseScene(*this, transform().parent(), backgroundAnimator, GameScenes::WatchMovieFailure);
        });
}

}  // namespace popshop
