// Frame-loop cost: 2,000 objects, each with a component whose Update does a little work, one
// frame per iteration (fixed step, Update, routines, LateUpdate, destroys).
#include <benchmark/benchmark.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestRuntime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {

class Mover : public engine::Component {
protected:
    void Update() override {
        engine::Vector3 p = transform().localPosition();
        p.x += engine::Time::deltaTime();
        transform().SetLocalPosition(p);
    }
};

void BM_FrameWithUpdates(benchmark::State& state) {
    engine::TestRuntime runtime;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) engine::GameObject::Create("walker").AddComponent<Mover>();
    runtime.StepFrame();  // Start runs once, outside the measurement
    for (auto _ : state) runtime.StepFrame(1.f / 60.f);
    state.counters["objects"] = count;
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithUpdates)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
