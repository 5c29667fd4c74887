// A pan (row of the worksheet "PanData"): the grade a perfect batch cooked in it gets, its model
// and icon, and the eight tuning values of the pan temperature control.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "core/ProductStockData.h"

namespace engine {
struct ObjectTemplate;
}

namespace popshop {

class PanData {
public:
    int id = 0;
    std::string name;  // the designer's; players see Name()
    std::string text;
    int rarity = 0;    // a ProductRarity value
    std::string prefabName;
    float panFactor = 0.f;  // drag speed to shaking strength
    float deadZone = 0.f;   // shaking strength above which the pan cools
    float baseIncreaseSpeed = 0.f;
    float coldIncreaseSpeed = 0.f;
    float hotIncreaseSpeed = 0.f;
    float maxDecreaseSpeed = 0.f;
    float yellowSize = 0.f;   // width of the good band on the 0..1 gauge
    float randomRange = 0.f;  // largest shift of the band's centre from 0.5

    std::string Name() const;  // "Item/PanName{0:0000}" in the current language
    std::string Text() const;  // "Item/PanText{0:0000}"
    ProductRarity Rarity() const { return static_cast<ProductRarity>(rarity); }

    std::string PrefabPath() const { return "Pans/" + prefabName; }
    std::string IconPrefabPath() const { return "MaterialIcons/" + prefabName; }
    // The pan model of the mini-game and the selector's icon; null when the resource is missing.
    const engine::ObjectTemplate* GetPrefab() const;
    const engine::ObjectTemplate* GetIconPrefab() const;
};

void from_json(const nlohmann::json& row, PanData& data);

}  // namespace popshop
