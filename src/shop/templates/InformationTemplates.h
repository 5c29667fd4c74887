// The rows of the information screen as object templates: a history row and the two stock rows.
#pragma once
#include <string>

namespace popshop {

inline const std::string HistoryItemPrefab = "Shop/Information/HistoryItem";
inline const std::string HasProductItemPrefab = "Shop/Information/HasProductItem";
inline const std::string HasMaterialItemPrefab = "Shop/Information/HasMaterialItem";
// Row sizes in canvas units; the lists lay them out.
inline constexpr float HistoryRowHeight = 104.f;
inline constexpr float StockRowWidth = 300.f, StockRowHeight = 110.f;

void RegisterInformationTemplates();

}  // namespace popshop
