// Shared set-up for shell tests: a test runtime whose reactive streams run on its frame clock,
// a persistent object carrying the transition manager, and empty scenes registered by name.
#pragma once

#include <memory>
#include <string>

#include "core/LocalCacheManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TestRuntime.h"
#include "engine/core/Time.h"
#include "engine/rx/FrameScheduler.h"
#include "shell/GameScenes.h"
#include "shell/TransitionManager.h"

namespace popshop::testing {

// A runtime whose streams (timers, throttles) follow its own frames.
class StreamRuntime : public engine::TestRuntime {
public:
    StreamRuntime() {
        auto& scheduler = engine::FrameScheduler::Main();
        scheduler.Reset();
        scheduler.SetClock({[] { return static_cast<double>(engine::Time::timeAsDouble()); },
                            [] { return static_cast<double>(engine::Time::unscaledTime()); },
                            [] { return static_cast<std::int64_t>(engine::Time::frameCount()); }});
        AddSystem(engine::FramePhase::Update, "streams",
                  [] { engine::FrameScheduler::Main().Run(engine::StreamPhase::Update); });
        AddSystem(engine::FramePhase::LateUpdate, "streams",
                  [] { engine::FrameScheduler::Main().Run(engine::StreamPhase::LateUpdate); });
        AddSystem(engine::FramePhase::AfterRender, "streams",
                  [] { engine::FrameScheduler::Main().Run(engine::StreamPhase::EndOfFrame); });
    }
    ~StreamRuntime() override {
        engine::FrameScheduler::Main().Reset();
        engine::FrameScheduler::Main().SetClock({});
    }
};

// Registers every scene of the game as an empty scene with one root named after it.
inline void RegisterEmptyScenes() {
    for (int i = 0; i < GameScenesCount; ++i) {
        const std::string name = ToString(static_cast<GameScenes>(i));
        engine::SceneManager::RegisterScene(name, [name](engine::Scene& scene) { scene.CreateObject(name); });
    }
}

// A persistent object with the transition manager on it.
inline TransitionManager& MakeTransitionManager() {
    auto& root = engine::GameObject::Create("DontDestroyObject");
    engine::Object::DontDestroyOnLoad(root);
    return root.AddComponent<TransitionManager>();
}

}  // namespace popshop::testing
