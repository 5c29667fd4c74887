// Every screen and dialog of the game, one scene each; the scene's name is the member's name
// exactly ("marketing", "shopping"). SceneType tells how an additive dialog may be unloaded.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace popshop {

enum class GameScenes : int {
    Title = 0,
    Main = 1,
    Cooking = 2,
    CookingResults = 3,
    FryingPanExplanation = 4,
    CornField = 5,
    Reinforcement = 6,
    ReinforcementDetail = 7,
    Recipe = 8,
    RecipeChoice = 9,
    marketing = 10,
    shopping = 11,
    ShoppingExplanation = 12,
    Purchase = 13,
    ExchangeAchievement = 14,
    ProductManagement = 15,
    PopcornDescription = 16,
    Tasting = 17,
    Mission = 18,
    MissionAchievement = 19,
    BulkOrder = 20,
    BulkOrderAchievement = 21,
    BulkOrderCancel = 22,
    BulkOrderTelephone = 23,
    StoreLevel = 24,
    Conversation = 25,
    Information = 26,
    SettingsDialog = 27,
    DebugOption = 28,
    WatchMovieFailure = 29,
    WatchMovieCoin = 30,
    WatchMovieCoinGet = 31,
    ApplicationExitConfirmDialog = 32,
    Update = 33,
    HowToPlay = 34,
    AutomaticCookingMovie = 35,
    AutomaticCookingConfirmation = 36,
    AutomaticCookingComplete = 37,
    AutomaticCookingCaution = 38,
    CustomizationPurchase = 39,
    CustomizationDetails = 40,
    Customize = 41,
    CustomizeExplanation = 42,
    MiniGame = 43,
    WatchMovieMiniGame = 44,
    MiniGameNotReleased = 45,
};

inline constexpr int GameScenesCount = 46;

// Default: unloaded by the dialog itself and by the reset; ManualUnloadOnly: only by UnloadScene.
enum class SceneType : int { Default = 0, ManualUnloadOnly = 1 };

// The scene name of a member; a value outside the enumeration is its decimal text.
std::string ToString(GameScenes scene);
// The member whose name is exactly `name` (case included), or none.
std::optional<GameScenes> ParseGameScenes(std::string_view name);

}  // namespace popshop
