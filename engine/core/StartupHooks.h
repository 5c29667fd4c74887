// Operations that run once per launch, before the first scene loads (the game's start-up hook,
// the publisher layer's own). Registered by the game at start-up; run by the app.
#pragma once

#include <functional>
#include <string>

namespace engine {

class StartupHooks {
public:
    // Process-wide; hooks run in the order they were registered. The name appears in error logs.
    static void Register(std::string name, std::function<void()> hook);
    // Runs each hook not yet run in this process; one that throws is logged and the rest still run.
    static void RunAll();
    static void Clear();  // for tests
};

}  // namespace engine
