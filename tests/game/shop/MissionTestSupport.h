// Test helpers for missions: the game over the shipped resources with mission rows of the
// test's own, a record at shop level 1 whose daily set was made just now (so the observer does
// not roll it over), and the open mission dialog's rows.
#pragma once

#include <vector>

#include "shop/GameDataObserver.h"
#include "shop/MissionCompleteView.h"
#include "shop/MissionListView.h"
#include "shop/MissionManager.h"
#include "shop/MissionView.h"
#include "tests/game/field/FieldTestSupport.h"

namespace popshop::testing {

using Type = MissionRewardType;
inline constexpr MissionCategory Normal = MissionCategory::Normal;
inline constexpr MissionCategory Daily = MissionCategory::Daily;

// A row in the worksheet's column order.
inline MissionData Row(int id, MissionCategory category, int level, int condition, int count,
                       MissionRewardType type = MissionRewardType::Coin, int reward = 30) {
    return MissionData{id, static_cast<int>(category), level, condition, count, static_cast<int>(type), reward, ""};
}

class MissionFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Data().ViewedShopLevel = 1;
        Data().lastDailyMissionSetTime = UtcNow().ToBinary();
        Data().dailyMissionCompleted = true;  // no all-daily reward waits unless a test says so
    }
    void UseMissions(const std::vector<MissionData>& rows) {
        MissionRows shared;
        for (const auto& row : rows) shared.push_back(std::make_shared<MissionData>(row));
        SpreadsheetDataManager::Instance().CacheRows(Const::MissionDataSheet, shared);
    }
    // The kitchen with its header (wallet and badge) and the observer polling.
    void OpenKitchen() {
        PastKitchenFirstPlay();
        Open(GameScenes::Main);
    }
    MissionManager& OpenMissions() {
        MissionManager::ShowDialog([this] { ++closes; }, [this](bool achieved) { achievedReports.push_back(achieved); });
        rt.StepFrames(3);
        auto* dialog = engine::Object::FindObjectOfType<MissionManager>();
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    std::vector<MissionView*> Rows(MissionManager& dialog, MissionCategory tab) { return dialog.listView.get()->Rows(tab); }
    static bool Shown(const engine::Handle<engine::GameObject>& object) { return object.get() && object.get()->activeSelf(); }
    static bool Collectable(MissionView& row) { return row.rewardButton.get()->gameObject().activeSelf(); }
    static std::string Progress(MissionView& row) { return row.progressText.get()->text(); }
    // Taps a row's collect button and lets the achievement dialog open.
    void Collect(MissionView& row) {
        row.rewardButton.get()->Press();
        rt.StepFrames(3);
    }
    // Closes the achievement dialog (which pays) and waits for it to go.
    void CloseAchievement() {
        auto* view = engine::Object::FindObjectOfType<MissionCompleteView>();
        ASSERT_NE(view, nullptr);
        view->closeButton.get()->Press();
        rt.StepSeconds(0.3f);
    }
    int closes = 0;
    std::vector<bool> achievedReports;
};

}  // namespace popshop::testing
