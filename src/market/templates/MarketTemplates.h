// The market's object templates: the customer walker and its eight looks, every decoration of
// the stall with its list icon, and the brothers' looks.
#pragma once

#include <string>
#include <vector>

namespace popshop::market {

inline constexpr const char* CustomerControllerPrefab = "Customers/Customer";
inline constexpr const char* PinkBrotherLook = "Market/BrotherPink";
inline constexpr const char* BlueBrotherLook = "Market/BrotherBlue";
// A sale's coins on the market screen's canvas: the coin (its first child, where the flight to
// the wallet starts) and the amount.
inline constexpr const char* SaleCoinEffect = "Market/SaleCoinEffect";

// "Customers/Normal01" ... and "Customers/Special01" ...
const std::vector<std::string>& NormalCustomerLooks();
const std::vector<std::string>& SpecialCustomerLooks();
// (category string, prefab name) of every decoration that has templates.
struct DecorationName {
    std::string category;
    std::string prefabName;
};
const std::vector<DecorationName>& DecorationNames();

void RegisterMarketTemplates();

}  // namespace popshop::market
