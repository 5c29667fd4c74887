// The start-up hook, run once per launch before the first scene: makes the persistent root
// object, routes the back key to the exit confirmation, fixes 60 frames per second and one
// touch, and settles what the last run left pending (coins, hearts, a cooked batch), then saves.
#pragma once
#include <string>

namespace popshop {

class InitializeEngineSettings {
public:
    static inline const std::string RootTemplate = "DontDestroyObject";
    static void Initialize();
};

// Runs at the same stage; nothing to do in the game.
class InitializeEngineEditorChecker {
public:
    static void Initialize() {}
};

}  // namespace popshop
