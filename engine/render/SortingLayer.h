// Sorting layers: named bands drawn back to front in the order they are listed ("Default" is
// always there). A renderer's layer is drawn before the later layers whatever its order number.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayer {
public:
    // Replaces the list; "Default" is added at the front when it is missing.
    static void SetLayers(std::vector<std::string> namesBackToFront);
    static const std::vector<std::string>& layers();
    // Position in the list; an unknown name reads as "Default" (and is logged once).
    static int GetLayerValueFromName(std::string_view name);
    // Moves on each time the list is replaced, so a cached layer value knows it is stale.
    static std::uint64_t generation();
};

}  // namespace engine
