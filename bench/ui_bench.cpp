// UI frame cost: a shop-like list of 200 UI elements (40 rows of backdrop, icon, label, a
// button with its caption) in a scroll view with a vertical layout, one headless frame per
// iteration: input and pointer events while a finger drags the list, layout rebuild, scroll
// physics and drawing into the null backend (or the software renderer).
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

template <class MakeBackend>
void RunListFrames(benchmark::State& state, MakeBackend makeBackend) {
    engine::TestRuntime runtime;
    engine::ScriptedInput input;
    engine::InputSystem inputSystem(input);
    engine::ui::UiSystem ui;
    auto backend = makeBackend();
    engine::RenderSystem renderer(*backend);
    bench::BuildShopList(40);
    runtime.StepFrames(2);  // layouts and text pictures made once, outside the measurement
    bench::ListDrag finger;
    for (auto _ : state) {
        finger.Step(input);
        runtime.StepFrame(1.f / 60.f);
    }
    state.counters["elements"] = 200;
    engine::Screen::Reset();
}

void BM_UiFrameNullBackend(benchmark::State& state) {
    RunListFrames(state, bench::RecordingBackend);
}
BENCHMARK(BM_UiFrameNullBackend)->Unit(benchmark::kMicrosecond);

void BM_UiFrameSoftwareRenderer(benchmark::State& state) {
    RunListFrames(state, bench::SoftwareBackend);
}
BENCHMARK(BM_UiFrameSoftwareRenderer)->Unit(benchmark::kMicrosecond);

}  // namespace
