// Names of the pan mini-game's states, for logs, tests and the harness.
#include "kitchen/PopcornGameTypes.h"

namespace popshop {

namespace {
template <class E, std::size_t N>
std::string NameOf(E value, const char* const (&names)[N]) {
    const int i = static_cast<int>(value);
    return i >= 0 && i < static_cast<int>(N) ? names[i] : std::to_string(i);
}
}  // namespace

std::string ToString(CornCondition condition) { return NameOf(condition, {"Seed", "Simple", "Burnt"}); }
std::string ToString(CornResult result) { return NameOf(result, {"Perfect", "Good", "Failure"}); }
std::string ToString(GameState state) { return NameOf(state, {"TutorialBeforeGuide", "Guide", "Playing", "Result"}); }
std::string ToString(ThermalCondition condition) { return NameOf(condition, {"Cold", "Yellow", "Hot"}); }

}  // namespace popshop
