// What the shell asks of the subsystems above it. The shell includes none of them: each
// subsystem fills in its hooks when the game registers itself (its Register... function), so the
// footer, the header, the persistent root and the start-up can use a subsystem's answer. An
// empty hook means the subsystem is not in the game: its badge stays hidden, its dialog does not
// open, its part of the root is not added.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/rx/Observable.h"

namespace popshop {

class HeartMeter;
class GameData;

struct ShellHooks {
    // ---- footer
    std::function<bool()> autoCookComplete;  // kitchen: the automatic cooker's batch is done
    std::function<bool()> earnedRecipe;      // shop: a recipe was earned that the player has not seen
    std::function<bool()> fieldRipe;         // field: every seedling of the record is ripe
    std::function<void()> showScrollGameLock;  // mini-game: the notice of the locked mini-game
    // shop: the coins-earned dialog with its interstitial caption; `onClose` runs when it closes.
    std::function<void(int coins, std::function<void()> onClose)> showCoinGet;
    // shop: coins into the wallet shown on this screen; false when there is none.
    std::function<bool(int coins)> addToWallet;
    // shop: the viewed shop level, its current value first and then each change.
    std::function<engine::Observable<int>()> shopLevels;

    // ---- header
    // shop: whether an achieved mission waits, its current value first and then each change.
    std::function<engine::Observable<bool>()> missionAchieved;
    // shop: checks the missions again and answers whether one is achieved.
    std::function<bool()> checkMissionProgress;
    std::function<void(std::function<void()> onClose, std::function<void(bool)> onAchieved)> showMissionDialog;
    // shop: the wallet and the heart gauge in a header bar; with `fromRecord` the header shows the
    // record and offers the level-up by itself, for a screen that does not wire them.
    std::function<HeartMeter*(engine::Transform& header, bool fromRecord)> buildHeaderParts;

    // ---- title
    // market: the street with the stall and the camera over it; returns the "Title" object, on
    // which the title and the market's shop front live.
    std::function<engine::GameObject&()> buildTitleStreet;

    // ---- persistent root and start-up, one entry per subsystem in registration order
    // (registering a subsystem again replaces its entry)
    template <class F>
    struct Named {
        std::string subsystem;
        F run;
    };
    // Managers of a subsystem that live on the persistent root object for the whole run.
    std::vector<Named<std::function<void(engine::GameObject& root)>>> persistentParts;
    // Steps on the loaded record at start-up, after the waiting values have moved in and
    // before the record is saved.
    std::vector<Named<std::function<void(GameData& data)>>> startUpSteps;

    template <class F>
    static void Set(std::vector<Named<F>>& list, const std::string& subsystem, F run) {
        for (auto& entry : list)
            if (entry.subsystem == subsystem) {
                entry.run = std::move(run);
                return;
            }
        list.push_back({subsystem, std::move(run)});
    }

    static ShellHooks& Get();
};

}  // namespace popshop
