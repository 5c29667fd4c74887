// The mission dialog (scene Mission): the Normal tab with the open row of each counter's chain,
// the Daily tab with the day's three missions and the all-daily row, the daily time limit, and the
// reward buttons, which open the achievement dialog and pay when it closes. Also the mission rules
// every reader shares: the progress counters, the recipe test for the late flavours and the
// payment of a reward.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/DialogClosing.h"
#include "shop/MissionData.h"

namespace popshop {

class GameData;
class MissionListView;
class MissionView;

using MissionRows = std::vector<std::shared_ptr<MissionData>>;
// What a reward button hands to the achievement dialog: the row and the payment step run when
// that dialog closes.
using MissionPayment = std::pair<MissionData, std::function<void()>>;

class MissionManager : public engine::Component {
public:
    static inline const std::string MissionDataTag = "MissionData";
    static inline const std::string CallbackTag = "MissionManagerCallback";
    static inline const std::string AchievedCallbackTag = "MissionManagerAchievedCallback";
    static inline const std::string CloseTrigger = "CloseTrigger";
    static constexpr double RewardThrottleSeconds = 1.0;
    static constexpr float TimeLimitTickSeconds = 1.f;

    AnimatorTrigger backgroundAnimator;
    engine::Handle<engine::ui::Button> closeButton;
    engine::Handle<MissionListView> listView;
    engine::Handle<engine::ui::Text> timeLimitText;
    int normalIndicateFlag = 0;  // Normal rows whose reward can be collected now
    int dailyIndicateFlag = 0;   // the same on the Daily tab

    // The customise-coin counter on screen (the market's): adds the coins and answers its new
    // count, or nullopt when no counter is shown. The game fills it in when it is put together;
    // while it is empty the coins go straight into the record.
    static inline std::function<std::optional<int>(int coins)> addToCustomizeCounter;

    // Stores both callbacks and opens the Mission dialog over the current screen. `onAchieved`
    // hears, after each paid reward, whether a reward still waits; `onClose` runs once, 0.25 s
    // after the close button.
    static void ShowDialog(std::function<void()> onClose, std::function<void(bool)> onAchieved);

    // The counter a row measures: over the whole game, and since the last daily roll-over.
    static int GetProgressValue(const MissionData& data);
    static int GetDailyProgressValue(const MissionData& data);
    // The sales missions of the shop-only flavours wait for their recipe; every other row is open.
    static bool CheckAvailableMission(const MissionData& data, const std::vector<int>& myRecipe);
    // Pays the row's reward into the wallet on screen (or the record when there is none) or the
    // customise coins; an unknown reward type is an out-of-range error and pays nothing. The
    // caller saves.
    static void GetReward(const MissionData& data);

    // From `rows` (normal rows, sheet order): per condition, in the order of each condition's
    // first row, the first row not in `achieved`; a chain that is all rewarded gives its last row
    // when `keepFinishedChains`, else nothing.
    static MissionRows FirstOpenRowPerCondition(const MissionRows& rows, const std::vector<int>& achieved,
                                                bool keepFinishedChains);
    // The Normal tab's rows in shown order: open rows first, reachable first within them,
    // customise-coin rewards first within those, then chain order.
    static MissionRows NormalTabRows(const MissionRows& sheet, const GameData& data);

    // The payment steps, each on the record and saved; a row already recorded as rewarded pays
    // nothing again (false).
    static bool PayNormalReward(const MissionData& data);
    static bool PayDailyReward(const MissionData& data);
    static bool PayAllDailyReward(const MissionData& data);
    // The all-daily row as it is built in memory: customise coins for finishing the day's set.
    static MissionData AllDailyRow(const GameData& data);

protected:
    void Start() override;

private:
    void GenerateNormalMission();
    void BuildDailyTab();
    engine::Routine UpdateTimeLimit();
    void ShowTimeLimit(bool shown);
    // Fills a row; true when its reward can be collected now.
    static bool ShowRow(MissionView& view, const MissionData& data, int current, bool rewarded,
                        const std::string& specialText = {});
    // Wires a row's reward button: the tab's badge drops at the click, `pay` runs when the
    // achievement dialog closes.
    void WireReward(MissionView& view, const MissionData& data, std::function<void()> pay);
    void AfterNormalReward();
    void AfterDailyReward(engine::Handle<MissionView> row);
    void AfterAllDailyReward(engine::Handle<MissionView> row);
    void ReportAchieved();

    std::function<void(bool)> onAchieved_;
    MissionRows missionList_;
    engine::Handle<MissionView> allDailyView_;
};

}  // namespace popshop
