// The cooker's offer dialog.
#include "kitchen/AutoCookDialog.h"

#include "core/GameClock.h"
#include "core/GameDataManager.h"
#include "core/LocalCacheManager.h"
#include "core/ScriptLocalization.h"
#include "engine/base/CompositeFormat.h"
#include "kitchen/AutoCookRun.h"
#include "services/QuenlorAnalyticsManager.h"
#include "services/QuenlorSDKAdapter.h"
#include "shell/TransitionManager.h"
#include "shell/UiStreams.h"
#include "shop/GetRewardDialog.h"

namespace popshop {

namespace {

// Offers a cooker run and starts it once the reward video has been earned. ShowDialog caches two
// actions and loads the scene; Start then fills the texts from the progress record and the
// worksheet row of the current level, and wires the buttons. The close button runs the close
// action, while the movie button hands StartRun to the reward dialog. StartRun is static and works
// on global state alone, so it does not need this dialog to be alive. Each text is optional and is
// skipped when its handle is empty.
void SetText(const engine::Handle<engine::ui::Text>& handle, const std::string& text) {
    if (auto* shown = handle.get()) shown->SetText(text);
}

}  // namespace

void AutoCookDialog::ShowDialog(std::function<void()> onSuccess, std::function<void()> onClose) {
    LocalCacheManager::Save<std::function<void()>>(SuccessCallbackTag, std::move(onSuccess));
    LocalCacheManager::Save<std::function<void()>>(CloseCallbackTag, std::move(onClose));
    TransitionManager::Instance().LoadSceneAdditive(GameScenes::AutomaticCookingMovie, SceneType::Default);
}

void AutoCookDialog::StartRun() {
    // The hours are read once, so the stored finish time and the push use the same number even if
    // the remote value changes.
    const int hours = AutoCookRun::RunHours();
    AutoCookRun::Start(GameDataManager::GameData(), GameClock::UtcNow(), hours);
    // The run is saved before the success action, which therefore sees a started run already on
    // record.
    GameDataManager::SaveGameData();
    LocalCacheManager::RunAndRemove(SuccessCallbackTag);
    if (auto* bridge = QuenlorSDKAdapter::Instance().currAdSingle()) bridge->nofityPush(hours);
}

void AutoCookDialog::Start() {
    const GameData& data = GameDataManager::GameData();
    const AutoCookRows rows = AutoCookRun::Rows();
    const AutoCookData* row = AutoCookRun::CurrentRow(rows, data.AutoCookLevel);
    // The top level has no next one, so it shows MAX and dashes instead of a count. With no rows
    // TopLevel is 0, which also counts as the top for level 0 and up.
    const bool top = data.AutoCookLevel >= AutoCookRun::TopLevel(rows);

    QuenlorAnalyticsManager::DesignEvent("Ad", "Impression", "AutoCook", false, "");
    QuenlorAnalyticsManager::AppFunShow("AutocookRewardButton", "");

    SetText(cookerLevelText, top ? "MAX" : engine::Format("{0}", data.AutoCookLevel));
    // Without a row for the level, the yield and the run count keep the text they already have.
    if (row) {
        SetText(earnCountText, engine::Format("{0}{1}", row->earnCount, ScriptLocalization::Unit::Amount()));
        SetText(usesCountText, top ? "--/--" : engine::Format("{0}/{1}", data.AutoCookUsesCount, row->clearCount));
    }
    SetText(durationText, engine::Format("{0}{1}", AutoCookRun::RunHours(), ScriptLocalization::Unit::Hours()));

    if (auto* close = closeButton.get())
        DialogClosing::OnFirstClick(*this, OnClickAsObservable(*close), [this] {
            LocalCacheManager::RunAndRemove(CloseCallbackTag);
            DialogClosing::CloseScene(*this, transform().parent(), backgroundAnimator, GameScenes::AutomaticCookingMovie);
        });
    if (auto* movie = movieButton.get())
        DialogClosing::OnFirstClick(*this, OnClickAsObservable(*movie), [] {
            QuenlorAnalyticsManager::AdEvent("AutocookRewardButton", "", "", "AutocookReward", "Reward");
            GetRewardDialog::ShowRewardVideo(GameScenes::AutomaticCookingMovie, "AutoCook", StartRun);
        });
}

}  // namespace popshop
