// Reading a mini-game stage row; its stage templates.
#include "minigame/ScrollGameStageData.h"

#include "core/JsonHelper.h"
#include "engine/base/Log.h"
#include "engine/core/Resources.h"

namespace popshop {

// Reads a stage row from JSON and turns its comma-separated name list into loaded templates.
// BeginPrefabName cuts the list, and GetBeginStagePrefabs looks up each piece under
// StagePrefabFolder, so a caller can get fewer templates than there are names, or none at all.
std::vector<std::string> ScrollGameStageData::BeginPrefabName() const {
    std::vector<std::string> names;
    std::size_t from = 0;
    while (true) {
        const std::size_t comma = beginPrefabName.find(',', from);
        // "A,B" gives "A" with from 0 and comma 1, then "B" with from 2. Spaces are kept, and an
        // empty list still gives one empty name.
        names.push_back(beginPrefabName.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        if (comma == std::string::npos) return names;
        from = comma + 1;
    }
}

std::vector<const engine::ObjectTemplate*> ScrollGameStageData::GetBeginStagePrefabs() const {
    std::vector<const engine::ObjectTemplate*> prefabs;
    for (const std::string& name : BeginPrefabName()) {
        if (const auto* prefab = engine::Resources::LoadTemplate(StagePrefabFolder + name))
            prefabs.push_back(prefab);
        else
            engine::Log::Warning("scroll game: no stage template \"" + StagePrefabFolder + name + "\" for stage " +
                                 std::to_string(id));
    }
    return prefabs;
}

void from_json(const nlohmann::json& row, ScrollGameStageData& data) {
    ReadJsonField(row, "id", data.id);
    ReadJsonField(row, "placeId", data.placeId);
    ReadJsonField(row, "difficulty", data.difficulty);
    ReadJsonField(row, "needScore", data.needScore);
    ReadJsonField(row, "beginPrefabName", data.beginPrefabName);
    ReadJsonField(row, "randomPrefabName", data.randomPrefabName);
}

}  // namespace popshop
