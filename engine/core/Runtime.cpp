// Runtime: the frame loop's passes, scene requests, deferred destroys and the frame systems.
#include "engine/core/Runtime.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
// Runs one engine instance frame by frame: it carries out scene requests, steps fixed and variable
// updates, runs the frame systems and destroys what was queued. RunFrame fixes the order of all
// this, so other calls mostly add to a queue that is emptied at its own point in the frame. The
// destroy, start and wake queues hold object ids, not pointers, so an object that has gone by then
// resolves to null and is skipped. Queues are swapped into a local before being walked, because
// the callbacks run from them may add more.
Runtime* g_current = nullptr;
constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";
constexpr const char* kStartSceneName = "Untitled";
}  // namespace

Runtime::Runtime(Clock& clock)
    : clock_(clock),
      previous_(g_current),
      objects_(std::make_unique<ObjectRegistry>()),
      routines_(std::make_unique<RoutineScheduler>(*this)) {
    // previous_ was read from g_current in the initializer list, so the global may only be
    // replaced from here on.
    g_current = this;
    // Load order 0 is kept for the persistent scene; nextLoadOrder_ starts at 1. It stays out of
    // scenes_, so scene counts, single loads and unloads by name do not touch it.
    persistent_.reset(new Scene(kPersistentSceneName, 0, true));
    // An empty scene to start in, so objects can be made before the first scene loads.
    scenes_.emplace_back(new Scene(kStartSceneName, nextLoadOrder_++, false));
    active_ = scenes_.back().get();
}

Runtime::~Runtime() {
    Runtime* outer = g_current;
    g_current = this;  // callbacks during teardown still see this runtime
    routines_->StopAll();
    std::vector<Scene*> scenes;  // OnDestroy may make objects (and so a stand-in scene)
    // Plain pointers are copied because scenes_ may grow during the loop below; the Scene objects
    // themselves stay at their addresses.
    for (auto& scene : scenes_) scenes.push_back(scene.get());
    for (Scene* scene : scenes) DestroyScene(*scene);
    DestroyScene(*persistent_);
    // Stops routines that OnDestroy callbacks started after the first StopAll.
    routines_->StopAll();
    // If this runtime was the current one, the one it replaced comes back; otherwise the current
    // one stays.
    g_current = outer == this ? previous_ : outer;
}

Runtime& Runtime::Current() {
    if (!g_current) throw std::logic_error("no engine runtime exists");
    return *g_current;
}

Runtime* Runtime::TryCurrent() { return g_current; }

// --- scenes ---------------------------------------------------------------------------------

Scene& Runtime::activeScene() {
    if (!active_) {
        scenes_.emplace_back(new Scene(kStartSceneName, nextLoadOrder_++, false));
        active_ = scenes_.back().get();
    }
    return *active_;
}

bool Runtime::SetActiveScene(Scene& scene) {
    for (auto& s : scenes_)
        if (s.get() == &scene) {
            active_ = &scene;
            return true;
        }
    return false;
}

// With two scenes loaded and one additive load waiting this gives 3, and still 3 once PerformLoad
// has moved that load from one term to the other.
int Runtime::sceneCount() const { return static_cast<int>(scenes_.size()) + pendingAdditiveLoads_; }

std::vector<Scene*> Runtime::ScenesInFindOrder() const {
    std::vector<Scene*> order;
    order.reserve(scenes_.size() + 1);
    order.push_back(persistent_.get());
    for (auto& s : scenes_) order.push_back(s.get());
    return order;
}

void Runtime::RequestLoad(std::string name, LoadSceneMode mode, AsyncOperation op) {
    // Returning before the counter goes up keeps pendingAdditiveLoads_ equal to the additive loads
    // really queued.
    if (!SceneRegistry::Find(name)) {
        Log::Error("scene " + name + " cannot be loaded: no scene of that name is registered");
        return;
    }
    if (mode == LoadSceneMode::Additive) ++pendingAdditiveLoads_;
    requests_.push_back({false, std::move(name), mode, std::move(op)});
}

void Runtime::RequestUnload(std::string name, AsyncOperation op) {
    // The mode is only a filler here: unload requests go to PerformUnload, which does not read it
    // or touch the additive count.
    requests_.push_back({true, std::move(name), LoadSceneMode::Additive, std::move(op)});
}

void Runtime::ProcessSceneRequests() {
    // Requests made while these run (by the new scenes' Awake, say) wait for the next frame.
    std::vector<SceneRequest> requests;
    requests.swap(requests_);
    for (auto& request : requests) {
        if (request.unload)
            PerformUnload(request);
        else
            PerformLoad(request);
        // Completes even when the builder threw or the scene to unload was not loaded, so a waiter
        // is not left hanging.
        request.op.Complete();
    }
}

void Runtime::PerformLoad(const SceneRequest& request) {
    // Must come before the early return below, or a scene unregistered since the request would be
    // counted forever.
    if (request.mode == LoadSceneMode::Additive) --pendingAdditiveLoads_;
    const SceneBuilder* builder = SceneRegistry::Find(request.name);
    if (!builder) return;  // unregistered since the request
    SceneBuilder build = *builder;  // the builder may register scenes
    if (request.mode == LoadSceneMode::Single) {
        std::vector<std::unique_ptr<Scene>> old;
        old.swap(scenes_);
        active_ = nullptr;
        for (auto& scene : old) DestroyScene(*scene);
        // Objects made while the old scenes went down landed in a stand-in scene; keep them.
        for (auto& scene : scenes_) old.push_back(std::move(scene));
        scenes_.clear();
        for (auto& scene : old)
            if (scene->rootCount() > 0) scenes_.push_back(std::move(scene));
    }
    scenes_.emplace_back(new Scene(request.name, nextLoadOrder_++, false));
    Scene& scene = *scenes_.back();
    // An additive scene becomes active only when there is no active scene.
    if (request.mode == LoadSceneMode::Single || !active_) active_ = &scene;
    // creationScene() prefers loadingScene_, so root objects the builder makes land in this scene
    // even when another one is active.
    Scene* outer = std::exchange(loadingScene_, &scene);
    SuspendWake();
    try {
        build(scene);
    } catch (const std::exception& e) {
        Log::Error("building scene " + request.name + " failed: " + e.what());
    }
    // Runs while loadingScene_ is still set, so root objects made by the woken objects also go to
    // the new scene. After a failed build, the objects made before the exception are woken too and
    // the scene stays loaded.
    ResumeWake();
    loadingScene_ = outer;
}

void Runtime::PerformUnload(const SceneRequest& request) {
    // scenes_ is in load order, so searching from the back finds the newest copy of the name.
    auto it = std::find_if(scenes_.rbegin(), scenes_.rend(), [&](auto& s) { return s->name() == request.name; });
    if (it == scenes_.rend()) return;  // not loaded: nothing to do
    Scene* scene = it->get();
    DestroyScene(*scene);
    scene->loaded_ = false;
    if (loadingScene_ == scene) loadingScene_ = nullptr;
    // A reverse iterator's base() is one past its element. For the last of three scenes it.base()
    // is index 3, while next(it).base() is index 2, the scene to erase.
    scenes_.erase(std::next(it).base());
    if (active_ == scene) active_ = scenes_.empty() ? nullptr : scenes_.back().get();
}

void Runtime::DestroyScene(Scene& scene) {
    for (Transform* root : std::vector<Transform*>(scene.roots_))
        if (objects_->Resolve(root->instanceId())) Lifecycle::DestroyNow(root->gameObject());
}

// --- lifecycle queues -----------------------------------------------------------------------

void Runtime::QueueDestroy(Object& object) { destroyQueue_.push_back(object.instanceId()); }

// Delays run on scaled time: at time 10 a delay of 2.5 is due at 12.5, and a timeScale of 0 holds
// it back. Zero or negative delays go straight to the queue for the next DestroyQueued.
void Runtime::QueueDestroy(Object& object, float delaySeconds) {
    if (delaySeconds <= 0.f)
        QueueDestroy(object);
    else
        timedDestroys_.emplace_back(time_.time + delaySeconds, object.instanceId());
}

void Runtime::QueueStart(Component& component) {
    if (component.startQueued_) return;
    component.startQueued_ = true;
    pendingStarts_.push_back(component.instanceId());
}

void Runtime::AddPendingWake(GameObject& object) {
    // Only a repeat of the newest entry is dropped; there is no search through the whole list.
    if (!pendingWakeRoots_.empty() && pendingWakeRoots_.back() == object.instanceId()) return;
    pendingWakeRoots_.push_back(object.instanceId());
}

void Runtime::ResumeWake() {
    // Suspensions nest. After two SuspendWake calls the first ResumeWake goes from 2 to 1 and
    // returns; the second reaches 0 and wakes everything.
    if (--wakeSuspended_ > 0) return;
    std::vector<ObjectId> pending;
    pending.swap(pendingWakeRoots_);
    for (ObjectId id : pending)
        if (auto* g = static_cast<GameObject*>(objects_->Resolve(id))) Lifecycle::WakeTree(*g);
}

void Runtime::RunPendingStarts() {
    // A Start may create components that queue their own Start; looping until the queue is empty
    // runs those in this same call.
    while (!pendingStarts_.empty()) {
        std::vector<ObjectId> starts;
        starts.swap(pendingStarts_);
        for (ObjectId id : starts) {
            auto* c = static_cast<Component*>(objects_->Resolve(id));
            if (!c) continue;
            // Cleared before the checks below, so a component that is not live now can be queued
            // again later.
            c->startQueued_ = false;
            if (!c->live_ || c->started_ || c->destroying_) continue;
            // Set before the call, so Start is not entered a second time, and the passes accept
            // the component from now on.
            c->started_ = true;
            Lifecycle::Call(*c, "Start", [c] { c->Start(); });
        }
    }
}

void Runtime::DestroyQueued() {
    std::erase_if(timedDestroys_, [this](const std::pair<double, ObjectId>& entry) {
        // The small slack keeps a destroy from slipping a frame when summed deltas fall just short
        // of the due time.
        if (time_.time < entry.first - 1e-6) return false;
        destroyQueue_.push_back(entry.second);
        return true;
    });
    // Destroying an object may queue others; they go in this call too.
    while (!destroyQueue_.empty()) {
        std::vector<ObjectId> queue;
        queue.swap(destroyQueue_);
        for (ObjectId id : queue)
            if (Object* object = objects_->Resolve(id)) Object::DestroyImmediate(object);
    }
}

// --- passes ---------------------------------------------------------------------------------

template <class Call>
void Runtime::ForEachLiveComponent(unsigned char skip, Call call) {
    // A snapshot in find order: objects made during the pass wait for the next one.
    snapshot_.clear();
    std::vector<Transform*>& stack = walkStack_;  // empty between walks; no call runs during one
    for (Scene* scene : ScenesInFindOrder()) {
        // Pushing in reverse makes the stack pop in list order, parents first. Root A with
        // children B and C, then root D, are visited as A, B, C, D.
        for (auto it = scene->roots_.rbegin(); it != scene->roots_.rend(); ++it) stack.push_back(*it);
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            GameObject& g = t->gameObject();
            // Skipping here, before the children are pushed, leaves out the whole subtree.
            if (!g.activeInHierarchy_) continue;
            for (std::size_t i = 1; i < g.components_.size(); ++i)  // [0] is the transform
                if (g.components_[i]->live_ && !(g.components_[i]->skips_ & skip))
                    snapshot_.push_back(g.components_[i]->instanceId());
            for (auto child = t->children_.rbegin(); child != t->children_.rend(); ++child) stack.push_back(*child);
        }
    }
    std::vector<ObjectId> ids;
    // Taking the ids out leaves snapshot_ free for a pass started from inside a call; the swap at
    // the end hands the buffer back for reuse.
    ids.swap(snapshot_);
    for (ObjectId id : ids) {
        auto* c = static_cast<Component*>(objects_->Resolve(id));
        // Checked again because an earlier call in this pass may have disabled or destroyed the
        // component.
        if (c && c->live_ && c->started_ && !c->destroying_) call(*c);
    }
    ids.swap(snapshot_);
}

void Runtime::FixedSteps(float unscaledDelta) {
    TimeState& t = time_;
    // The cap limits catch-up after a stall: with the defaults, a 1 s frame adds only 0.333 s,
    // which gives 16 steps of 0.02 and carries about 0.013 over.
    t.fixedAccumulator += std::min(unscaledDelta, t.maximumDeltaTime) * t.timeScale;
    // A hair of slack so that steps made of float sums are not lost to rounding.
    while (t.fixedDeltaTime > 0.f && t.fixedAccumulator >= t.fixedDeltaTime - 1e-7) {
        t.fixedAccumulator -= t.fixedDeltaTime;
        ++t.fixedStepCount;
        t.fixedTime += t.fixedDeltaTime;
        t.inFixedStep = true;
        // Gives components made since the last step their Start before their first FixedUpdate.
        RunPendingStarts();
        ForEachLiveComponent(Component::kSkipFixedUpdate, [](Component& c) { Lifecycle::Call(c, "FixedUpdate", [&] { c.FixedUpdate(); }); });
        RunSystems(FramePhase::FixedStep);
        routines_->RunFixedPass();
        t.inFixedStep = false;
    }
}

void Runtime::RunFrame(float unscaledDelta) {
    TimeState& t = time_;
    unscaledDelta = std::max(unscaledDelta, 0.f);
    t.unscaledDeltaTime = unscaledDelta;
    t.deltaTime = unscaledDelta * t.timeScale;
    t.time += t.deltaTime;
    t.unscaledTime += unscaledDelta;
    ++t.frameCount;
    // Moves a fifth of the way to the new delta each frame: from 0.02 with a delta of 0.04 it
    // becomes 0.024. The first frame has nothing to smooth from.
    t.smoothDeltaTime = t.frameCount == 1 ? t.deltaTime : t.smoothDeltaTime + 0.2f * (t.deltaTime - t.smoothDeltaTime);

    // Runs before the start and update passes, so a scene loaded now already updates in this
    // frame.
    ProcessSceneRequests();
    RunSystems(FramePhase::Input);
    messages_.Drain();
    FixedSteps(unscaledDelta);

    RunPendingStarts();
    ForEachLiveComponent(Component::kSkipUpdate, [](Component& c) { Lifecycle::Call(c, "Update", [&] { c.Update(); }); });
    RunSystems(FramePhase::Update);
    routines_->RunFramePass();

    ForEachLiveComponent(Component::kSkipLateUpdate, [](Component& c) { Lifecycle::Call(c, "LateUpdate", [&] { c.LateUpdate(); }); });
    RunSystems(FramePhase::LateUpdate);

    RunSystems(FramePhase::Render);
    RunSystems(FramePhase::AfterRender);
    ForEachLiveComponent(Component::kSkipAfterRender, [](Component& c) { Lifecycle::Call(c, "OnAfterRender", [&] { c.OnAfterRender(); }); });

    routines_->RunEndOfFramePass();
    DestroyQueued();
}

void Runtime::NotifyQuit() {
    if (quitNotified_) return;
    quitNotified_ = true;
    // A mask of 0 matches no skip bit, so components cannot opt out of this call.
    ForEachLiveComponent(0, [](Component& c) { Lifecycle::Call(c, "OnApplicationQuit", [&] { c.OnApplicationQuit(); }); });
}

void Runtime::NotifyPause(bool isPaused) {
    paused = isPaused;
    ForEachLiveComponent(
        0, [&](Component& c) { Lifecycle::Call(c, "OnApplicationPause", [&] { c.OnApplicationPause(isPaused); }); });
}

void Runtime::NotifyFocus(bool isFocused) {
    focused = isFocused;
    ForEachLiveComponent(
        0, [&](Component& c) { Lifecycle::Call(c, "OnApplicationFocus", [&] { c.OnApplicationFocus(isFocused); }); });
}

// --- systems --------------------------------------------------------------------------------

SystemId Runtime::AddSystem(FramePhase phase, std::string name, FrameLoop::System system) {
    SystemId id{nextSystemId_++};
    systems_[static_cast<int>(phase)].push_back({id, std::move(name), std::move(system)});
    return id;
}

void Runtime::RemoveSystem(SystemId id) {
    // Entries are emptied, not erased, so the indices in RunSystems stay valid when a system
    // removes itself or another.
    for (auto& list : systems_)
        for (auto& entry : list)
            if (entry.id.value == id.value) entry.run = nullptr;  // dropped after the pass
}

void Runtime::RunSystems(FramePhase phase) {
    auto& list = systems_[static_cast<int>(phase)];
    std::size_t count = list.size();  // systems added now start next frame
    for (std::size_t i = 0; i < count; ++i) {
        if (!list[i].run) continue;
        // The copy also keeps the function alive if the system removes itself while running.
        FrameLoop::System run = list[i].run;  // the list may grow while it runs
        try {
            run();
        } catch (const std::exception& e) {
            Log::Error("frame system " + list[i].name + " failed: " + e.what());
        }
    }
    std::erase_if(list, [](const SystemEntry& e) { return !e.run; });
}

}  // namespace engine
