// Names of the game's scenes, in enumeration order.
#include "shell/GameScenes.h"

#include <array>

namespace popshop {
namespace {

// Converts between GameScenes values and scene names through one table whose index is the
// enumeration value. The order must therefore match the enumeration: index 10 is "marketing" in
// both directions. A list longer than GameScenesCount does not compile, but a shorter one would
// leave empty names at the end.
constexpr std::array<std::string_view, GameScenesCount> kNames{
    "Title", "Main", "Cooking", "CookingResults", "FryingPanExplanation", "CornField", "Reinforcement",
    "ReinforcementDetail", "Recipe", "RecipeChoice", "marketing", "shopping", "ShoppingExplanation", "Purchase",
    "ExchangeAchievement", "ProductManagement", "PopcornDescription", "Tasting", "Mission", "MissionAchievement",
    "BulkOrder", "BulkOrderAchievement", "BulkOrderCancel", "BulkOrderTelephone", "StoreLevel", "Conversation",
    "Information", "SettingsDialog", "DebugOption", "WatchMovieFailure", "WatchMovieCoin", "WatchMovieCoinGet",
    "ApplicationExitConfirmDialog", "Update", "HowToPlay", "AutomaticCookingMovie",
    "AutomaticCookingConfirmation", "AutomaticCookingComplete", "AutomaticCookingCaution",
    "CustomizationPurchase", "CustomizationDetails", "Customize", "CustomizeExplanation", "MiniGame",
    "WatchMovieMiniGame", "MiniGameNotReleased"};

}  // namespace

std::string ToString(GameScenes scene) {
    const int value = static_cast<int>(scene);
    // Checked before indexing, because a cast integer can lie outside the table: 45 gives
    // "MiniGameNotReleased", 46 gives the text "46".
    if (value < 0 || value >= GameScenesCount) return std::to_string(value);
    return std::string(kNames[static_cast<std::size_t>(value)]);
}

std::optional<GameScenes> ParseGameScenes(std::string_view name) {
    // Compares names only, so the decimal text ToString gives for an out-of-range value does not
    // parse back.
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<GameScenes>(i);
    return std::nullopt;
}

}  // namespace popshop
