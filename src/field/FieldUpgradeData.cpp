/*
 * Reads the upgrade rows and answers lookups by type and level. Find does the matching, and the
 * price and yield lookups add a fallback for a missing row. The rows are passed in by the caller,
 * so one loaded list can serve many lookups.
 */
#include "field/FieldUpgradeData.h"

#include <stdexcept>

#include "core/Const.h"
#include "core/JsonHelper.h"
#include "core/SpreadsheetDataManager.h"
#include "engine/core/Resources.h"

namespace popshop {

CornFieldUpgradeType FieldUpgradeData::PlantTypeToUpgradeType(PlantLineType lineType) {
    switch (lineType) {
        case PlantLineType::Top: return CornFieldUpgradeType::FieldTop;
        case PlantLineType::Center: return CornFieldUpgradeType::FieldCenter;
        case PlantLineType::Bottom: return CornFieldUpgradeType::FieldBottom;
    }
    // The switch has no default, so a value cast from outside the three lines ends up here.
    throw std::out_of_range("lineType: " + std::to_string(static_cast<int>(lineType)) + " is not a plant line");
}

const engine::ObjectTemplate* FieldUpgradeData::GetPrefab() const { return engine::Resources::LoadTemplate(PrefabPath()); }
const engine::ObjectTemplate* FieldUpgradeData::GetIconPrefab() const {
    return engine::Resources::LoadTemplate(IconPrefabPath());
}

FieldUpgradeRows::Rows FieldUpgradeRows::Load() {
    return SpreadsheetDataManager::Instance().GetBaseDataList<FieldUpgradeData>(Const::FieldUpgradeDataSheet);
}

// Scans in order, so the first of duplicate rows wins. The returned pointer is borrowed from the
// shared row and must not outlive its owners.
const FieldUpgradeData* FieldUpgradeRows::Find(const Rows& rows, CornFieldUpgradeType type, int level) {
    for (const auto& row : rows)
        if (row->Type() == type && row->level == level) return row.get();
    return nullptr;
}

int FieldUpgradeRows::Price(const Rows& rows, CornFieldUpgradeType type, int level) {
    const auto* row = Find(rows, type, level);
    // The fallback covers a missing row only: a row priced 0 returns 0, while no row at all costs
    // 1.
    return row ? row->price : MissingPrice;
}

int FieldUpgradeRows::LineYield(const Rows& rows, CornFieldUpgradeType type, int level) {
    const auto* row = Find(rows, type, level);
    return row ? row->harvested : MissingLineYield;
}

int FieldUpgradeRows::MachineYield(const Rows& rows, int level) {
    const auto* row = Find(rows, CornFieldUpgradeType::Machine, level);
    return row ? row->harvested : MissingMachineYield;
}

int FieldUpgradeRows::MaxMachineLevel(const Rows& rows) {
    // Gaps in the levels do not matter: machine rows 1, 2 and 5 give 5.
    int highest = 0;
    for (const auto& row : rows)
        if (row->Type() == CornFieldUpgradeType::Machine && row->level > highest) highest = row->level;
    return highest;
}

void from_json(const nlohmann::json& row, FieldUpgradeData& data) {
    // The type stays a plain number here and is cast only in Type(), so an unknown value loads
    // without an error but equals none of the named types.
    ReadJsonField(row, "type", data.type);
    ReadJsonField(row, "level", data.level);
    ReadJsonField(row, "price", data.price);
    ReadJsonField(row, "harvested", data.harvested);
    ReadJsonField(row, "prefabName", data.prefabName);
}

}  // namespace popshop
