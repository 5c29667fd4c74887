#include "field/FieldUpgradeData.h"

#include <stdexcept>

#include "core/JsonHelper.h"
#include "engine/core/Resources.h"

namespace popshop {

CornFieldUpgradeType FieldUpgradeData::PlantTypeToUpgradeType(PlantLineType lineType) {
    switch (lineType) {
        case PlantLineType::Top: return CornFieldUpgradeType::FieldTop;
        case PlantLineType::Center: return CornFieldUpgradeType::FieldCenter;
        case PlantLineType::Bottom: return CornFieldUpgradeType::FieldBottom;
    }
    throw std::out_of_range("lineType: " + std::to_string(static_cast<int>(lineType)) + " is not a plant line");
}

const engine::ObjectTemplate* FieldUpgradeData::GetPrefab() const { return engine::Resources::LoadTemplate(PrefabPath()); }
const engine::ObjectTemplate* FieldUpgradeData::GetIconPrefab() const {
    return engine::Resources::LoadTemplate(IconPrefabPath());
}

void from_json(const nlohmann::json& row, FieldUpgradeData& data) {
    ReadJsonField(row, "type", data.type);
    ReadJsonField(row, "level", data.level);
    ReadJsonField(row, "price", data.price);
    ReadJsonField(row, "harvested", data.harvested);
    ReadJsonField(row, "prefabName", data.prefabName);
}

}  // namespace popshop
