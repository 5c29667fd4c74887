// One frame (one 0.02 s fixed step) of 200 corn pieces tumbling in a walled pan with a trigger
// area over it: Box2D's step, the transform sync both ways and the trigger bookkeeping.
#include <benchmark/benchmark.h>

#include "BenchScenes.h"
#include "engine/core/TestRuntime.h"

namespace {

void BM_PhysicsFrame200Bodies(benchmark::State& state) {
    engine::TestRuntime rt;
    bench::BuildCornPan(200);
    rt.StepFrames(10, 0.02f);  // let the pile settle into contact
    for (auto _ : state) rt.StepFrame(0.02f);
}
BENCHMARK(BM_PhysicsFrame200Bodies)->Unit(benchmark::kMicrosecond);

}  // namespace
