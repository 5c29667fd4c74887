// The busiest screens the engine has to carry, headless, measured on the recording backend and
// on the SDL software frame (540 x 960):
//   BusyFrame: one frame per iteration of 300 sprites seen by the main camera, a scroll list of
//     200 UI elements dragged by a finger, and 200 corn pieces tumbling in a pan under a trigger.
//     Each frame is 0.02 s, so every frame runs one fixed physics step. Goal: well under 2 ms.
//   LivelyRun: 1000 frames of 1/60 s per iteration from the scene's first frame: 300 small
//     sprites moving and turning, 200 bodies falling onto a floor and coming to rest, 200 texts
//     given new words every frame. "frame" is the time per frame over the run; goals: 0.35 ms
//     recorded, 2.5 ms drawn in software. "asleep" counts the bodies at rest at the end.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

#include "BenchScenes.h"
#include "engine/core/TestRuntime.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/Rigidbody2D.h"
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
    RunBusyFrames(state, bench::RecordingBackend);
}
BENCHMARK(BM_BusyFrameRecorded)->Unit(benchmark::kMicrosecond);

void BM_BusyFrameSoftware(benchmark::State& state) {
    RunBusyFrames(state, bench::SoftwareBackend);
}
BENCHMARK(BM_BusyFrameSoftware)->Unit(benchmark::kMicrosecond);

// Everything one lively run needs, made before the clock starts and dropped after it stops.
struct LivelyRun {
    engine::TestRuntime runtime;
    engine::ScriptedInput input;
    engine::InputSystem inputSystem{input};
    engine::ui::UiSystem ui;
    std::unique_ptr<engine::render::RenderBackend> backend;
    std::optional<engine::RenderSystem> renderer;

    explicit LivelyRun(std::unique_ptr<engine::render::RenderBackend> made) : backend(std::move(made)) {
        renderer.emplace(*backend);
        bench::BuildMainCamera();
        bench::BuildWanderingSprites(300);
        bench::BuildFallingBodies(200);
        bench::BuildTickingTexts(200);
    }
    ~LivelyRun() {
        renderer.reset();
        engine::Screen::Reset();
    }
    int Asleep() const {
        int asleep = 0;
        for (auto* body : engine::Object::FindObjectsOfType<engine::Rigidbody2D>()) asleep += body->IsAwake() ? 0 : 1;
        return asleep;
    }
};

template <class MakeBackend>
void RunLively(benchmark::State& state, MakeBackend makeBackend) {
    constexpr int kFrames = 1000;
    int asleep = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<LivelyRun>(makeBackend());
        state.ResumeTiming();
        run->runtime.StepFrames(kFrames, 1.f / 60.f);
        state.PauseTiming();
        asleep = run->Asleep();
        run.reset();
        state.ResumeTiming();
    }
    state.counters["frame"] = benchmark::Counter(kFrames, benchmark::Counter::kIsIterationInvariantRate |
                                                              benchmark::Counter::kInvert);
    state.counters["asleep"] = asleep;
}

void BM_LivelyRunRecorded(benchmark::State& state) {
    RunLively(state, bench::RecordingBackend);
}
BENCHMARK(BM_LivelyRunRecorded)->Unit(benchmark::kMillisecond);

void BM_LivelyRunSoftware(benchmark::State& state) {
    RunLively(state, bench::SoftwareBackend);
}
BENCHMARK(BM_LivelyRunSoftware)->Unit(benchmark::kMillisecond);

}  // namespace
