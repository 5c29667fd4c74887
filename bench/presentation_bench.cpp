// The busiest screen the engine has to carry, one headless frame per iteration: 300 sprites
// seen by the main camera, a scroll list of 200 UI elements dragged by a finger, and 200 corn
// pieces tumbling in a pan under a trigger. Each frame is 0.02 s, so every frame runs one fixed
// physics step. Measured on the recording backend and on the SDL software frame; the goal is
// well under 2 ms a frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchScenes.h"
#include "engine/core/TestRuntime.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/ui/UiSystem.h"

namespace {

constexpr float kFrame = 0.02f;

template <class MakeBackend>
void RunBusyFrames(benchmark::State& state, MakeBackend makeBackend) {
    engine::TestRuntime runtime;
    engine::ScriptedInput input;
    engine::InputSystem inputSystem(input);
    engine::ui::UiSystem ui;
    auto backend = makeBackend();
    engine::RenderSystem renderer(*backend);
    bench::BuildSprites(300);
    bench::BuildShopList(40);
    bench::BuildCornPan(200);
    runtime.StepFrames(10, kFrame);  // layouts, text pictures and the settled pile, unmeasured
    bench::ListDrag finger;
    for (auto _ : state) {
        finger.Step(input);
        runtime.StepFrame(kFrame);
    }
    state.counters["sprites"] = 300;
    state.counters["elements"] = 200;
    state.counters["bodies"] = 200;
    engine::Screen::Reset();
}

void BM_BusyFrameRecorded(benchmark::State& state) {
    RunBusyFrames(state, [] { return std::make_unique<engine::render::NullRenderBackend>(540, 960); });
}
BENCHMARK(BM_BusyFrameRecorded)->Unit(benchmark::kMicrosecond);

void BM_BusyFrameSoftware(benchmark::State& state) {
    RunBusyFrames(state, [] { return engine::render::SdlRenderBackend::CreateHeadless(540, 960); });
}
BENCHMARK(BM_BusyFrameSoftware)->Unit(benchmark::kMicrosecond);

}  // namespace
