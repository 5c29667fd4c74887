// The mission dialog's object templates: a mission row, the all-daily row and the empty column
// that holds one tab's rows.
#pragma once
#include <string>

#include "engine/core/Math.h"

namespace popshop::shop {

inline const std::string MissionItemPrefab = "Mission/MissionItemView";
inline const std::string DailyCompleteItemPrefab = "Mission/DailyCompleteItemView";
inline const std::string MissionContainerPrefab = "Mission/RowContainer";

inline constexpr engine::Vector2 MissionRowSize{600.f, 156.f};
inline constexpr float MissionRowSpacing = 12.f;

void RegisterMissionTemplates();

}  // namespace popshop::shop
