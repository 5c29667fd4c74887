// One frame (one 0.02 s fixed step) of 200 corn pieces tumbling in a walled pan with a trigger
// area over it: Box2D's step, the transform sync both ways and the trigger bookkeeping; and the
// same pile once it has come to rest and sleeps (only the trigger's overlaps are left to find).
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

void BM_PhysicsFrame200RestingBodies(benchmark::State& state) {
    engine::TestRuntime rt;
    bench::BuildCornPan(200, engine::RigidbodySleepMode2D::StartAwake);
    rt.StepFrames(500, 0.02f);  // 10 s: the pile settles and falls asleep
    for (auto _ : state) rt.StepFrame(0.02f);
}
BENCHMARK(BM_PhysicsFrame200RestingBodies)->Unit(benchmark::kMicrosecond);

}  // namespace
