// The start-up hook table.
#include "engine/core/StartupHooks.h"

#include <exception>
#include <vector>

#include "engine/base/Log.h"

namespace engine {

namespace {
struct Hook {
    std::string name;
    std::function<void()> run;
    bool done = false;
};
std::vector<Hook>& Hooks() {
    static std::vector<Hook> hooks;
    return hooks;
}
}  // namespace

void StartupHooks::Register(std::string name, std::function<void()> hook) {
    Hooks().push_back({std::move(name), std::move(hook)});
}

void StartupHooks::RunAll() {
    // By index: a hook may register another, which then runs in this same call.
    for (std::size_t i = 0; i < Hooks().size(); ++i) {
        if (Hooks()[i].done) continue;
        Hooks()[i].done = true;
        std::function<void()> run = Hooks()[i].run;
        try {
            if (run) run();
        } catch (const std::exception& e) {
            Log::Error("start-up hook " + Hooks()[i].name + " failed: " + e.what());
        }
    }
}

void StartupHooks::Clear() { Hooks().clear(); }

}  // namespace engine
