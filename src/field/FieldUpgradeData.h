// Master row of the corn field's upgrades (worksheet "FieldUpgradeData"): a plant line's unlock
// and rank-ups (types 1 to 3) or a harvester machine level (type 4), with its price and yield.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/PlantLineData.h"

namespace engine {
struct ObjectTemplate;
}

namespace popshop {

enum class CornFieldUpgradeType { FieldTop = 1, FieldCenter = 2, FieldBottom = 3, Machine = 4 };

struct FieldUpgradeData {
    int type = 0;
    int level = 0;      // line: the rank the row leads to (0 unlocks); machine: its level from 1
    int price = 0;      // coins
    int harvested = 0;  // line: pieces per ripe seedling; machine: corn seed per piece
    std::string prefabName;

    CornFieldUpgradeType Type() const { return static_cast<CornFieldUpgradeType>(type); }
    std::string PrefabPath() const { return "Machines/" + prefabName; }
    std::string IconPrefabPath() const { return "MachineIcons/" + prefabName; }
    // The machine model and icon templates; null when the resource is missing.
    const engine::ObjectTemplate* GetPrefab() const;
    const engine::ObjectTemplate* GetIconPrefab() const;

    // Top, Center, Bottom give FieldTop, FieldCenter, FieldBottom; std::out_of_range naming
    // "lineType" otherwise.
    static CornFieldUpgradeType PlantTypeToUpgradeType(PlantLineType lineType);
};

void from_json(const nlohmann::json& row, FieldUpgradeData& data);

// The lookups the field, its upgrades and its harvest make in the worksheet's rows: the first
// row of a type and level in sheet order, with the fallbacks for a missing row.
struct FieldUpgradeRows {
    using Rows = std::vector<std::shared_ptr<FieldUpgradeData>>;
    static constexpr int MissingPrice = 1;
    static constexpr int MissingLineYield = 1;
    static constexpr int MissingMachineYield = 20;

    // The worksheet's rows (loaded once, shared).
    static Rows Load();
    static const FieldUpgradeData* Find(const Rows& rows, CornFieldUpgradeType type, int level);
    static int Price(const Rows& rows, CornFieldUpgradeType type, int level);
    // Corn pieces one ripe seedling of this rank yields (read from the centre line's rows).
    static int LineYield(const Rows& rows, CornFieldUpgradeType type, int level);
    // Corn seed per piece at this machine level.
    static int MachineYield(const Rows& rows, int level);
    // The highest machine level the rows hold; 0 without machine rows.
    static int MaxMachineLevel(const Rows& rows);
};

}  // namespace popshop
