// The mission dialog: its opener, its tabs and rows, the reward buttons and their payment
// steps, the daily time limit and the close.
#include "shop/MissionManager.h"

#include <algorithm>

#include "core/Const.h"
#include "core/GameDataManager.h"
#include "core/LocalCacheManager.h"
#include "core/ScriptLocalization.h"
#include "core/SpreadsheetDataManager.h"
#include "engine/base/Log.h"
#include "shell/TransitionManager.h"
#include "shell/UiStreams.h"
#include "shop/MissionListView.h"
#include "shop/MissionView.h"

namespace popshop {

namespace {

// Runs the mission scene from opening to close. ShowDialog leaves two callbacks in the local
// cache; Start picks them up, loads the rows, builds both tabs and then selects Daily. A reward
// click passes through WireReward, which lowers the tab's count and caches the row with its
// payment step for the achievement dialog. When that step runs it pays first and then calls the
// matching After method to refresh the rows. The two indicate flags are shared by all of this:
// they drive the badges and the answer given to the opener.
bool Contains(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

// The worksheet's rows; a sheet that does not load leaves the dialog empty rather than closed.
MissionRows LoadMissionRows() {
    // Only a WorksheetLoadError becomes an empty list; any other exception still reaches the
    // caller.
    try {
        return SpreadsheetDataManager::Instance().GetBaseDataList<MissionData>(Const::MissionDataSheet);
    } catch (const WorksheetLoadError& e) {
        engine::Log::Error(std::string("missions: ") + e.what());
        return {};
    }
}

}  // namespace

// Both callbacks are stored before the scene is requested, because the new dialog's Start reads
// them from the cache.
void MissionManager::ShowDialog(std::function<void()> onClose, std::function<void(bool)> onAchieved) {
    LocalCacheManager::Save<std::function<void()>>(CallbackTag, std::move(onClose));
    LocalCacheManager::Save<std::function<void(bool)>>(AchievedCallbackTag, std::move(onAchieved));
    TransitionManager::Instance().LoadSceneAdditive(GameScenes::Mission, SceneType::Default);
}

void MissionManager::Start() {
    // 1. The close: the first click only.
    if (auto* close = closeButton.get())
        DialogClosing::OnFirstClick(*this, OnClickAsObservable(*close), [this] {
            LocalCacheManager::Remove(MissionDataTag);
            DialogClosing::CloseScene(*this, &transform(), backgroundAnimator, GameScenes::Mission, [] {
                // This step captures nothing and takes the callback from the cache, so it does not
                // depend on the dialog object still existing.
                auto callback = LocalCacheManager::Load<std::function<void()>>(CallbackTag, {});
                if (callback) callback();
                LocalCacheManager::Remove(CallbackTag);
                LocalCacheManager::Remove(AchievedCallbackTag);
            });
        });
    // 2. The time limit shows on the Daily tab only.
    if (auto* list = listView.get())
        list->SelectedTab()
            .Subscribe([this](MissionCategory tab) { ShowTimeLimit(tab == MissionCategory::Daily); })
            .AddTo(*this);
    // 3. The header's callback stays in the cache until the close.
    onAchieved_ = LocalCacheManager::Load<std::function<void(bool)>>(AchievedCallbackTag, {});
    // 4. The daily time limit, rewritten every second while it runs.
    StartCoroutine(UpdateTimeLimit());
    // Kept as a member because AfterNormalReward rebuilds the Normal tab from it without reading
    // the sheet again.
    missionList_ = LoadMissionRows();
    // 5. to 8. Both tabs; the dialog opens on the Daily tab.
    GenerateNormalMission();
    BuildDailyTab();
    if (auto* list = listView.get()) {
        // Comes after both tabs are built, since ShowTab can only show a container that exists;
        // the notification also makes the time limit visible.
        list->SetTab(MissionCategory::Daily);
        // BuildDailyTab only counts, so the Daily badge is set here; GenerateNormalMission sets
        // its own.
        list->SetIndicator(MissionCategory::Daily, dailyIndicateFlag > 0);
    }
}

void MissionManager::ShowTimeLimit(bool shown) {
    if (auto* text = timeLimitText.get()) text->gameObject().SetActive(shown);
}

engine::Routine MissionManager::UpdateTimeLimit() {
    auto show = [this](engine::TimeSpan left) {
        if (auto* text = timeLimitText.get())
            text->SetText(FormatTerm("UI/MissionDailyTimeLimit", left.Hours(), left.Minutes(), left.Seconds()));
    };
    // The time left is read afresh on each tick instead of being counted down, so late ticks add
    // no drift.
    engine::TimeSpan left = GameDataManager::GameData().GetDailyMissionLimitTime();
    // Written once before the loop, with a negative span raised to zero, so the text is filled
    // even when the loop ends on its first pass.
    show(left > engine::TimeSpan() ? left : engine::TimeSpan());
    for (;;) {
        // Once the reset is due the text stays as it was; the new set comes after the close.
        left = GameDataManager::GameData().GetDailyMissionLimitTime();
        if (left <= engine::TimeSpan()) co_return;
        show(left);
        co_await engine::WaitForSeconds(TimeLimitTickSeconds);
    }
}

void MissionManager::GenerateNormalMission() {
    // Counting restarts at zero because this also runs after every paid Normal reward.
    normalIndicateFlag = 0;
    auto* list = listView.get();
    if (!list) return;
    const GameData& data = GameDataManager::GameData();
    for (const auto& row : NormalTabRows(missionList_, data)) {
        MissionView* view = list->AddItemView(*row);
        if (!view) continue;
        if (ShowRow(*view, *row, GetProgressValue(*row), Contains(data.AchievedMission, row->id))) ++normalIndicateFlag;
        // The payment step holds its own copy of the row and only a handle to the dialog: the
        // reward is paid even if the dialog has gone, and just the refresh is skipped.
        const MissionData paid = *row;
        engine::Handle<MissionManager> self(*this);
        WireReward(*view, paid, [self, paid] {
            if (!PayNormalReward(paid)) return;
            if (auto* dialog = self.get()) dialog->AfterNormalReward();
        });
    }
    list->SetIndicator(MissionCategory::Normal, normalIndicateFlag > 0);
}

// Called once, from Start, so dailyIndicateFlag is added to without a reset; later changes update
// the rows in place.
void MissionManager::BuildDailyTab() {
    auto* list = listView.get();
    if (!list) return;
    const GameData& data = GameDataManager::GameData();
    engine::Handle<MissionManager> self(*this);

    // The all-daily row stands first.
    const MissionData allDaily = AllDailyRow(data);
    if (MissionView* view = list->AddDailyCompleteItemView()) {
        // Progress is the number of the day's missions already rewarded, not merely reached: with
        // one of three collected the row shows 1 against 3.
        const int current = static_cast<int>(data.dailyMissionAchievedIdArray.size());
        if (ShowRow(*view, allDaily, current, data.dailyMissionCompleted, Translate("UI/MissionAllDailyMissionAchieved")))
            ++dailyIndicateFlag;
        // Remembered so that AfterDailyReward can move this row's progress on.
        allDailyView_ = engine::Handle<MissionView>(*view);
        engine::Handle<MissionView> row(*view);
        WireReward(*view, allDaily, [self, allDaily, row] {
            if (!PayAllDailyReward(allDaily)) return;
            if (auto* dialog = self.get()) dialog->AfterAllDailyReward(row);
        });
    }
    // The day's missions appear in sheet order, whatever their order in dailyMissionIdArray, and
    // rewarded ones stay listed.
    for (const auto& row : missionList_) {
        if (!Contains(data.dailyMissionIdArray, row->id)) continue;
        MissionView* view = list->AddItemView(*row);
        if (!view) continue;
        if (ShowRow(*view, *row, GetDailyProgressValue(*row), Contains(data.dailyMissionAchievedIdArray, row->id)))
            ++dailyIndicateFlag;
        const MissionData paid = *row;
        engine::Handle<MissionView> shown(*view);
        WireReward(*view, paid, [self, paid, shown] {
            if (!PayDailyReward(paid)) return;
            if (auto* dialog = self.get()) dialog->AfterDailyReward(shown);
        });
    }
}

// The result feeds the badge counts. With a target of 10 and a counter at 12 it is true until the
// reward is recorded, then false.
bool MissionManager::ShowRow(MissionView& view, const MissionData& data, int current, bool rewarded,
                             const std::string& specialText) {
    view.SetData(data, current, specialText);
    view.SetButtonActive(current >= data.count);
    if (rewarded) view.SetRewarded();
    return !rewarded && current >= data.count;
}

void MissionManager::WireReward(MissionView& view, const MissionData& data, std::function<void()> pay) {
    engine::Handle<MissionManager> self(*this);
    // Every category but Daily counts as Normal, which keeps SetIndicator within the two values it
    // accepts.
    const MissionCategory tab = data.Category() == MissionCategory::Daily ? MissionCategory::Daily : MissionCategory::Normal;
    // Clicks within a second of an accepted one are dropped, so a double click neither lowers the
    // count twice nor opens two dialogs.
    view.RewardButton()
        .ThrottleFirst(RewardThrottleSeconds)
        .Subscribe([self, data, pay, tab] {
            auto* dialog = self.get();
            if (!dialog) return;
            int& flag = tab == MissionCategory::Daily ? dialog->dailyIndicateFlag : dialog->normalIndicateFlag;
            // The count falls at the click, before payment: from 2 to 1 the badge stays lit, from
            // 1 to 0 it goes out. The After methods therefore do not subtract again.
            --flag;
            if (auto* list = dialog->listView.get()) list->SetIndicator(tab, flag > 0);
            // Saved before the scene is requested, so the payment is in place when the achievement
            // dialog starts.
            LocalCacheManager::Save<MissionPayment>(MissionDataTag, MissionPayment{data, pay});
            TransitionManager::Instance().LoadSceneAdditive(GameScenes::MissionAchievement, SceneType::Default);
        })
        .AddTo(*this);
}

// A paid row uncovers the next one of its chain and can change the order, so the whole tab is
// rebuilt. Reporting comes last because it needs the recounted flag.
void MissionManager::AfterNormalReward() {
    if (auto* list = listView.get()) list->ResetItemList(MissionCategory::Normal);
    GenerateNormalMission();
    ReportAchieved();
}

void MissionManager::AfterDailyReward(engine::Handle<MissionView> row) {
    if (auto* view = row.get()) view->SetRewarded();
    const GameData& data = GameDataManager::GameData();
    const int goal = static_cast<int>(data.dailyMissionIdArray.size());
    const int current = static_cast<int>(data.dailyMissionAchievedIdArray.size());
    if (auto* all = allDailyView_.get()) {
        all->ChangeProgress(goal, current);
        all->SetButtonActive(current >= goal);
    }
    // The last payment of the set makes the all-daily reward collectable. With three missions, the
    // third click may take the count to 0; current 3 against goal 3 raises it to 1 and relights
    // the badge.
    if (current >= goal) {
        ++dailyIndicateFlag;
        if (auto* list = listView.get()) list->SetIndicator(MissionCategory::Daily, dailyIndicateFlag > 0);
    }
    ReportAchieved();
}

void MissionManager::AfterAllDailyReward(engine::Handle<MissionView> row) {
    if (auto* view = row.get()) view->SetRewarded();
    ReportAchieved();
}

// The opener hears one answer for both tabs, so true can come from a waiting reward on the tab not
// shown.
void MissionManager::ReportAchieved() {
    if (onAchieved_) onAchieved_(normalIndicateFlag + dailyIndicateFlag > 0);
}

}  // namespace popshop
