// The running engine: the object table, the scenes, time, routines, the message queue and the
// frame systems. Exactly one is current at a time (the newest one made; the previous comes back
// when it goes); the static facades (SceneManager, Time, FrameLoop, Object::Destroy, ...) act on
// it. The app makes one over the system clock; each test makes its own over a TestClock.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/MessageQueue.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"

namespace engine {

class Clock;
class Scene;
class ObjectRegistry;
class RoutineScheduler;

struct TimeState {
    double time = 0.0;           // scaled, at the start of the frame
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    float deltaTime = 0.f;
    float unscaledDeltaTime = 0.f;
    float smoothDeltaTime = 0.f;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1.f;
    float maximumDeltaTime = 1.f / 3.f;
    double fixedAccumulator = 0.0;
    int frameCount = 0;
    std::uint64_t fixedStepCount = 0;
    bool inFixedStep = false;
};

class Runtime {
public:
    explicit Runtime(Clock& clock);
    // Destroys every object (OnDisable, OnDestroy) and makes the previous runtime current.
    virtual ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // Throws std::logic_error when no runtime exists.
    static Runtime& Current();
    static Runtime* TryCurrent();

    void RunFrame(float unscaledDelta);
    // OnApplicationQuit to every component (once).
    void NotifyQuit();
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);

    Clock& clock() const { return clock_; }
    TimeState& time() { return time_; }
    ObjectRegistry& objects() { return *objects_; }
    RoutineScheduler& routines() { return *routines_; }
    MessageQueue& messages() { return messages_; }

    // --- used by the engine's own pieces -------------------------------------------------
    Scene& activeScene();
    // Where new root objects go: the scene being loaded, else the active scene.
    Scene& creationScene() { return loadingScene_ ? *loadingScene_ : activeScene(); }
    Scene& persistentScene() { return *persistent_; }
    bool SetActiveScene(Scene& scene);
    const std::vector<std::unique_ptr<Scene>>& loadedScenes() const { return scenes_; }
    int sceneCount() const;
    void RequestLoad(std::string name, LoadSceneMode mode, AsyncOperation op);
    void RequestUnload(std::string name, AsyncOperation op);
    // Scenes in find order: the persistent scene, then the loaded ones by load order.
    std::vector<Scene*> ScenesInFindOrder() const;

    void QueueDestroy(Object& object);
    void QueueDestroy(Object& object, float delaySeconds);
    void QueueStart(Component& component);
    // Lifecycle calls are held back while a builder fills in objects, then run for all of them.
    void SuspendWake() { ++wakeSuspended_; }
    void ResumeWake();
    bool wakeSuspended() const { return wakeSuspended_ > 0; }
    void AddPendingWake(GameObject& root);

    SystemId AddSystem(FramePhase phase, std::string name, FrameLoop::System system);
    void RemoveSystem(SystemId id);

    bool quitRequested = false;
    bool paused = false;
    bool focused = true;
    int targetFrameRate = 60;

private:
    struct SceneRequest {
        bool unload;
        std::string name;
        LoadSceneMode mode;
        AsyncOperation op;
    };
    struct SystemEntry {
        SystemId id;
        std::string name;
        FrameLoop::System run;
    };

    void ProcessSceneRequests();
    void PerformLoad(const SceneRequest& request);
    void PerformUnload(const SceneRequest& request);
    void DestroyScene(Scene& scene);
    void RunSystems(FramePhase phase);
    void RunPendingStarts();
    void FixedSteps(float unscaledDelta);
    void DestroyQueued();
    // Calls every live, started component (in find order) that has not opted out via `skip`.
    template <class Call>
    void ForEachLiveComponent(unsigned char skip, Call call);

    Clock& clock_;
    Runtime* previous_;
    std::unique_ptr<ObjectRegistry> objects_;
    std::unique_ptr<RoutineScheduler> routines_;
    MessageQueue messages_;
    TimeState time_;

    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;
    Scene* loadingScene_ = nullptr;
    std::uint64_t nextLoadOrder_ = 1;
    std::vector<SceneRequest> requests_;
    int pendingAdditiveLoads_ = 0;

    std::vector<ObjectId> destroyQueue_;
    std::vector<std::pair<double, ObjectId>> timedDestroys_;  // scaled time due, object
    std::vector<ObjectId> pendingStarts_;
    std::vector<ObjectId> snapshot_;  // reused by every pass over the components
    std::vector<Transform*> walkStack_;  // likewise
    int wakeSuspended_ = 0;
    std::vector<ObjectId> pendingWakeRoots_;
    std::vector<SystemEntry> systems_[6];
    std::uint64_t nextSystemId_ = 1;
    bool quitNotified_ = false;
};

}  // namespace engine
