// The resource names of the shipped pans (the "prefabName" of every "PanData" row): the pan's
// model, its icon and its shop picture are registered under these.
#pragma once

#include <array>

namespace popshop {

inline constexpr std::array<const char*, 6> PanPrefabNames{"pan_normal", "pan_yellow", "pan_copper",
                                                            "pan_silver", "pan_gold",   "pan_rainbow"};

}  // namespace popshop
