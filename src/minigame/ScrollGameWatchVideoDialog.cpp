// The extra-play offer: plays left, the wait until the count clears, and the video.
#include "minigame/ScrollGameWatchVideoDialog.h"

#include "core/Const.h"
#include "core/GameDataManager.h"
#include "core/GameObjectExtensions.h"
#include "core/LocalCacheManager.h"
#include "core/ScriptLocalization.h"
#include "services/QuenlorAnalyticsManager.h"
#include "shell/TransitionManager.h"
#include "shell/UiStreams.h"
#include "shop/GetRewardDialog.h"

namespace popshop {
namespace {

using Callback = std::function<void()>;

// Offers an extra play for a video, or shows the wait when no play is left. ShowDialog puts two
// callbacks into LocalCacheManager and loads the scene; Start then fills the texts and wires the
// buttons, which lead to Close or WatchVideo. Both end in the helper here, which removes a
// callback from the cache before running it, so that the callback may open the dialog again
// without its new entry being deleted. Once closing_ is set, neither a second close nor the video
// can start.
void RunAndForget(const std::string& tag) {
    auto callback = LocalCacheManager::Load<Callback>(tag, {});
    LocalCacheManager::Remove(tag);
    if (callback) callback();
}

}  // namespace

// Both tags are written even when a callback is empty, so one left over from an earlier opening
// can't run for this one.
void ScrollGameWatchVideoDialog::ShowDialog(Callback onSuccess, Callback onClose) {
    LocalCacheManager::Save<Callback>(SuccessCallbackTag, std::move(onSuccess));
    LocalCacheManager::Save<Callback>(CloseCallbackTag, std::move(onClose));
    TransitionManager::Instance().LoadSceneAdditive(GameScenes::WatchMovieMiniGame, SceneType::Default);
}

void ScrollGameWatchVideoDialog::Start() {
    const GameData& data = GameDataManager::GameData();
    // With a maximum of 3, say, and 3 plays used, left is 0: the wait object shows in place of the
    // video offer.
    const int left = Const::ScrollGameDailyPlayMaxCount - data.ScrollGameTodayPlayCount;
    GameObjectExtensions::SetActive(watchMovieObject, left > 0);
    GameObjectExtensions::SetActive(waitObject, left <= 0);
    if (left > 0) QuenlorAnalyticsManager::AppFunShow(ButtonName, "");
    if (auto* text = playCountText.get()) text->SetText(FormatTerm("System/LeftCount", std::to_string(left)));
    if (auto* text = timeLimitText.get()) {
        const engine::TimeSpan limit = data.GetScrollGameLimitTime();
        // A limit of zero or less is shown as zeros, not as negative parts.
        const bool due = limit.Ticks() > 0;
        text->SetText(FormatTerm("UI/MissionDailyTimeLimit", due ? limit.Hours() : 0, due ? limit.Minutes() : 0,
                                 due ? limit.Seconds() : 0));
    }
    for (const auto& button : {closeButton, closeButton2})
        if (auto* close = button.get()) DialogClosing::OnFirstClick(*this, OnClickAsObservable(*close), [this] { Close(); });
    if (auto* movie = movieButton.get())
        DialogClosing::OnFirstClick(*this, OnClickAsObservable(*movie), [this] { WatchVideo(); });
}

void ScrollGameWatchVideoDialog::Close() {
    if (std::exchange(closing_, true)) return;  // the other close button was first
    DialogClosing::CloseScene(*this, transform().parent(), backgroundAnimator, GameScenes::WatchMovieMiniGame,
                              [] { RunAndForget(CloseCallbackTag); });
}

void ScrollGameWatchVideoDialog::WatchVideo() {
    if (closing_) return;
    QuenlorAnalyticsManager::AdEvent(ButtonName, "", "", VideoPlacement, "Reward");
    // The success callback captures nothing of this dialog, so it doesn't depend on the component
    // still being there when the video ends.
    GetRewardDialog::ShowRewardVideo(GameScenes::WatchMovieMiniGame, VideoPlacement,
                                     [] { RunAndForget(SuccessCallbackTag); });
}

}  // namespace popshop
