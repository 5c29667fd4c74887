// The shop's object templates: every item's picture ("Materials/<prefabName>") and icon
// ("MaterialIcons/<prefabName>"; the pans' icons come with the kitchen), and the row view of
// the shop list.
#pragma once
#include <array>
#include <string>
#include <string_view>

namespace popshop {

// The "prefabName" of every material row of "ShopData".
inline constexpr std::array<std::string_view, 25> MaterialPrefabNames{
    "salt",     "butter",    "caramel",    "chocolate",    "strawberry", "cheese",        "curry",
    "matcha",   "honey",     "soy_sauce",  "cinnamon",     "maple",      "tea_leaves",    "black_pepper",
    "seaweed",  "lemon",     "cola",       "blueberry",    "rainbow_sugar", "truffle",    "coffee",
    "mango",    "wasabi",    "pumpkin",    "milk"};

inline const std::string ShopItemViewPrefab = "Shop/ShopItemView";
constexpr float ShopRowWidth = 700.f, ShopRowHeight = 176.f;

void RegisterShopTemplates();

}  // namespace popshop
