// The list of sorting layers.
#include "engine/render/SortingLayer.h"

#include <algorithm>
#include <set>

#include "engine/base/Log.h"

namespace engine {

namespace {
std::vector<std::string>& Layers() {
    // Built on the first call, so static initialisers elsewhere can already ask for layers.
    static std::vector<std::string> layers{"Default"};
    return layers;
}
std::uint64_t& Generation() {
    static std::uint64_t generation = 1;
    return generation;
}
}  // namespace

void SortingLayer::SetLayers(std::vector<std::string> names) {
    // A listed "Default" keeps its place, so its value need not be 0: {"Back", "Default"} gives it
    // 1.
    if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
    Layers() = std::move(names);
    ++Generation();
}

std::uint64_t SortingLayer::generation() { return Generation(); }

const std::vector<std::string>& SortingLayer::layers() { return Layers(); }

int SortingLayer::GetLayerValueFromName(std::string_view name) {
    const auto& layers = Layers();
    // With a name listed twice, the first position counts.
    auto it = std::find(layers.begin(), layers.end(), name);
    if (it != layers.end()) return static_cast<int>(it - layers.begin());
    // Outlives SetLayers, so a name already reported stays silent after the list changes.
    static std::set<std::string, std::less<>> reported;
    if (reported.insert(std::string(name)).second)
        Log::Warning("Sorting layer \"" + std::string(name) + "\" is not listed; drawn as \"Default\"");
    // Recurses once at most, since the list holds "Default" from the start and SetLayers keeps it
    // there.
    return GetLayerValueFromName("Default");
}

}  // namespace engine
