// Reading a mission row and its text.
#include "shop/MissionData.h"

#include "core/JsonHelper.h"
#include "core/ScriptLocalization.h"

namespace popshop {

// Supplies a mission's localised text from its id and fills a MissionData from a worksheet row.
std::string MissionData::Text() const { return Translate(TermKeyWithId("Mission/MissionText", id)); }

// Each column name must match the sheet; Text() builds its term from the id, not the text column.
void from_json(const nlohmann::json& row, MissionData& data) {
    ReadJsonField(row, "id", data.id);
    ReadJsonField(row, "category", data.category);
    ReadJsonField(row, "shopLevel", data.shopLevel);
    ReadJsonField(row, "condition", data.condition);
    ReadJsonField(row, "count", data.count);
    ReadJsonField(row, "rewardType", data.rewardType);
    ReadJsonField(row, "reward", data.reward);
    ReadJsonField(row, "text", data.text);
}

}  // namespace popshop
