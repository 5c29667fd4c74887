// A row of the "ScrollGameStageData" worksheet: one stage of a mini-game place, its difficulty
// (sky and lock text), the best score that opens the next stage, and the stage templates a run
// is built from.
#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
struct ObjectTemplate;
}

namespace popshop {

enum class ScrollGameDifficulty { Easy = 1, Normal = 2, Hard = 3 };

struct ScrollGameStageData {
    static inline const std::string StagePrefabFolder = "ScrollGame/Stages/Stage";

    int id = 0;
    int placeId = 0;
    int difficulty = 0;
    int needScore = 0;
    std::string beginPrefabName;   // comma-separated template names
    std::string randomPrefabName;  // comma-separated template names; a run does not read them

    ScrollGameDifficulty Difficulty() const { return static_cast<ScrollGameDifficulty>(difficulty); }
    // `beginPrefabName` split at every ",".
    std::vector<std::string> BeginPrefabName() const;
    // The templates "ScrollGame/Stages/Stage" + name, in order; a missing one is left out with a
    // warning naming it.
    std::vector<const engine::ObjectTemplate*> GetBeginStagePrefabs() const;
};

void from_json(const nlohmann::json& row, ScrollGameStageData& data);

}  // namespace popshop
