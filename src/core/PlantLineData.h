// The corn field's saved lines and seedlings: which lines are owned at which rank, and for each
// planted line its seedlings' planting time (local clock), rank and ripening period.
#pragma once

#include <vector>

#include "engine/base/DateTime.h"

namespace popshop {

enum class PlantLineType { Top = 0, Center = 1, Bottom = 2 };
enum class CornFieldRank { Rank1 = 0, Rank2 = 1, Rank3 = 2 };

struct PlantLineData {
    CornFieldRank Level = CornFieldRank::Rank1;
    PlantLineType Type = PlantLineType::Top;

    PlantLineData() = default;
    PlantLineData(PlantLineType type, CornFieldRank level) : Level(level), Type(type) {}
    bool operator==(const PlantLineData&) const = default;
};

struct SeedlingData {
    engine::DateTime FirstTime;  // local clock reading at planting
    CornFieldRank Level = CornFieldRank::Rank1;
    int Period = 0;  // seconds from planting to ripeness

    SeedlingData() = default;
    SeedlingData(engine::DateTime firstTime, int period, CornFieldRank level)
        : FirstTime(firstTime), Level(level), Period(period) {}
    bool operator==(const SeedlingData&) const = default;
};

struct SeedlingProgressData {
    std::vector<SeedlingData> Seedlings;
    PlantLineType type = PlantLineType::Top;
    bool operator==(const SeedlingProgressData&) const = default;
};

}  // namespace popshop
