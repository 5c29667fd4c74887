// Rendering cost of one headless frame: 300 sprites (five drawn shapes as textures, a few
// sorting orders, some rotated) drawn by one camera. Measured on the recording backend
// (the engine's own work: sorting, projecting, batching) and on the SDL software frame (the
// same plus the pixels).
#include <benchmark/benchmark.h>

#include "BenchScenes.h"
#include "engine/core/TestRuntime.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"

namespace {

using namespace engine;

void BM_SpriteFrameRecorded(benchmark::State& state) {
    TestRuntime runtime;
    render::NullRenderBackend backend;
    RenderSystem renderer(backend);
    bench::BuildSprites(static_cast<int>(state.range(0)));
    runtime.StepFrame();
    for (auto _ : state) runtime.StepFrame();
    state.counters["sprites"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_SpriteFrameRecorded)->Arg(300)->Unit(benchmark::kMicrosecond);

void BM_SpriteFrameSoftware(benchmark::State& state) {
    TestRuntime runtime;
    auto backend = render::SdlRenderBackend::CreateHeadless(540, 960);
    RenderSystem renderer(*backend);
    bench::BuildSprites(static_cast<int>(state.range(0)));
    runtime.StepFrame();
    for (auto _ : state) runtime.StepFrame();
    state.counters["sprites"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_SpriteFrameSoftware)->Arg(0)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
