// The object templates of the corn field and the storage tanks: machine models and icons,
// flying and loose corn, the harvest burst and growth arrow, the popcorn icons of every
// flavour and the storage tank's picture.
#pragma once
#include <string>

namespace popshop::field {

inline const std::string HarvestCornPrefab = "Field/HarvestCorn";
inline const std::string LooseCornPrefab = "Field/LooseCorn";
inline const std::string HarvestEffectPrefab = "Field/HarvestEffect";
inline const std::string GrowingArrowPrefab = "Field/GrowingArrow";

// Physics and drawing layers of the field.
inline constexpr int SeedlingLayer = 8;
inline constexpr int LooseCornLayer = 9;
// Heavy enough that the machine's throw moves a piece well under 2 units per physics step.
inline constexpr float LooseCornMass = 5.f;
inline constexpr float LooseCornRadius = 0.09f;
inline constexpr int MachineCount = 10;

// "machine_01" ... "machine_10".
std::string MachineName(int level);
void RegisterFieldTemplates();

}  // namespace popshop::field
