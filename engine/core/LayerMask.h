// Named layers (0 to 31) for objects, and masks of them, as physics and raycasts filter by. The
// built-in names are "Default" 0, "TransparentFX" 1, "Ignore Raycast" 2, "Water" 4 and "UI" 5;
// the game names the others it uses.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
public:
    static constexpr int kLayerCount = 32;

    // -1 for a name that is no layer.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // Throws std::out_of_range for a layer outside [0, 32). An empty name unnames it.
    static void SetLayerName(int layer, std::string name);
    // The mask of the named layers; names that are no layer are left out.
    static std::uint32_t GetMask(std::initializer_list<std::string_view> names);

    std::uint32_t value = 0;
    bool Contains(int layer) const { return layer >= 0 && layer < kLayerCount && (value >> layer) & 1u; }
};

}  // namespace engine
