// The harvester machine: corn pieces flying in add to its count; in each frame that the count
// rises it starts a run that spits out one loose corn piece per frame for every corn seed
// received (fewer once the loose corn piles up), and reports each finished run with the
// colliders of the pieces it made.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider2D.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"

namespace popshop {

class CornHarvester : public engine::Component {
public:
    static inline const std::string PutOutTrigger = "PutOut";
    static inline const std::string WaitTrigger = "Wait";
    static constexpr float spreadX = 0.3f;  // sideways share of the throw, either way

    using Colliders = std::vector<engine::Handle<engine::Collider2D>>;
    using Finished = std::pair<int, Colliders>;  // corn seed of the run, the pieces it made

    engine::Handle<engine::Transform> harvestedSpawnTransform;  // spawn point and parent of loose corn
    const engine::ObjectTemplate* harvestedPrefab = nullptr;     // a body with a collider
    float thrust = 100.f;
    engine::Handle<engine::Transform> machineTarget;
    float cullCornRate = 0.8f;
    int firstCornLimit = 200;
    int secondCornLimit = 300;

    // Replaces the machine model under machineTarget.
    void SetMachine(const engine::ObjectTemplate& machinePrefab);
    void AddCount(int value) { count_.SetValue(count_.Value() + value); }
    engine::Observable<Finished> FinishHarvested() const { return finishHarvested_.AsObservable(); }
    // The run: cnt steps, one per frame, then the callback with the run's pieces.
    engine::Routine Harvested(int cnt, std::function<void(Colliders)> callback);

    int Count() const { return count_.Value(); }
    int RunningCount() const { return runningCount_; }
    engine::Animator* MachineAnimator() const { return machineAnimator_.get(); }

protected:
    void Awake() override;
    void Start() override;

private:
    void StartRun(int cnt);
    void SpitOut(Colliders& colliders);

    engine::Handle<engine::Animator> machineAnimator_;
    int runningCount_ = 0;
    engine::ReactiveProperty<int> count_{0};
    engine::Subject<Finished> finishHarvested_;
};

}  // namespace popshop
