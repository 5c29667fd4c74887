// The pan mini-game's shared states: a kernel's condition, the grade of a play, the mini-game's
// state and the pan's heat band. Their values are fixed: the grade travels to the cooking result.
#pragma once

#include <string>

namespace popshop {

enum class CornCondition : int { Seed = 0, Simple = 1, Burnt = 2 };  // raw, popped, burnt
enum class CornResult : int { Perfect = 0, Good = 1, Failure = 2 };
enum class GameState : int { TutorialBeforeGuide = 0, Guide = 1, Playing = 2, Result = 3 };
enum class ThermalCondition : int { Cold = 0, Yellow = 1, Hot = 2 };

// Member names ("Perfect", "Hot"); a value outside the members is its number.
std::string ToString(CornCondition condition);
std::string ToString(CornResult result);
std::string ToString(GameState state);
std::string ToString(ThermalCondition condition);

}  // namespace popshop
