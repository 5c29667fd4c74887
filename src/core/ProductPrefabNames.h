// The resource names of the shipped flavours (the "prefabName" of every "ProductData" row): the
// flavour templates ("Popcorns/", "PopcornToppings/", icons) are registered under these.
#pragma once

#include <array>
#include <string_view>

namespace popshop {

inline constexpr std::array<std::string_view, 24> ProductPrefabNames{
    "package_salt",        "package_butter",          "package_caramel",      "package_chocolate",
    "package_strawberry",  "package_cheese",          "package_curry",        "package_matcha",
    "package_honey",       "package_soy_butter",      "package_cinnamon",     "package_maple",
    "package_milk_tea",    "package_black_pepper",    "package_seaweed_salt", "package_lemon",
    "package_cola",        "package_blueberry_yogurt", "package_rainbow_candy", "package_truffle_salt",
    "package_cafe_latte",  "package_mango",           "package_wasabi",       "package_pumpkin"};

}  // namespace popshop
