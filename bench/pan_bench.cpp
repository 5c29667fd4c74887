// One frame of the pan mini-game while the finger shakes the pan: the kernels' growth and spill
// checks, the pan's throws through the trigger, the lids, the temperature and its gauge, the
// physics step and the drawing on the recording backend. 20 graded kernels alone (goal: 0.3 ms
// of CPU), then with the 40 extra kernels of a play's end (goal: 0.5 ms).
#include <benchmark/benchmark.h>

#include "core/Const.h"
#include "core/SpreadsheetDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TestRuntime.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"
#include "kitchen/scenes/CookingScene.h"
#include "kitchen/templates/KitchenTemplates.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

// Shakes the pan 0.1 units a frame each way, as a finger does.
class Shake {
public:
    explicit Shake(popshop::PanController& pan) : pan_(pan) {
        pan_.BeginDragAt(Screen(pan_.target->position()));
    }
    void Step() {
        const engine::Vector3 at = pan_.target->position() + engine::Vector3{step_ % 12 < 6 ? 0.1f : -0.1f, 0.f, 0.f};
        pan_.DragTo(Screen(at));
        ++step_;
    }

private:
    static engine::Vector2 Screen(engine::Vector3 world) {
        const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    popshop::PanController& pan_;
    int step_ = 0;
};

void RunPanFrames(benchmark::State& state, bool withExtras) {
    engine::Resources::SetRoot(POPSHOP_RESOURCE_DIR);
    engine::TestRuntime runtime;
    engine::ui::UiSystem ui;
    engine::render::NullRenderBackend backend;
    engine::RenderSystem renderer(backend);
    popshop::RegisterKitchenTemplates();
    popshop::PanArea area;
    engine::SceneManager::RegisterScene("Bench/Pan", [&area](engine::Scene& scene) { area = popshop::BuildPanArea(scene); });
    engine::SceneManager::LoadScene("Bench/Pan");
    runtime.StepFrame(kFrame);

    auto& sheets = engine::GameObject::Create("SpreadsheetDataManager").AddComponent<popshop::SpreadsheetDataManager>();
    area.thermalControl->SetPanData(*sheets.GetBaseDataList<popshop::PanData>(popshop::Const::PanDataSheet).front());
    area.thermalControl->ResetMeter(true);
    area.cornManager->RespawnCorn();
    area.thermalControl->StartMeter();
    if (withExtras) {
        // Twelve kernels pop: 0.6 of the play, and the extras come over the next frames.
        int popped = 0;
        for (popshop::Corn* corn : area.cornManager->Corns())
            if (popped++ < 12) corn->ChangeGrowSpeed(1000.f);
    }
    runtime.StepFrames(60, kFrame);  // the pile settles, unmeasured
    Shake shake(*area.panController);
    for (auto _ : state) {
        shake.Step();
        runtime.StepFrame(kFrame);
    }
    state.counters["kernels"] = static_cast<double>(area.cornManager->cornSpawnTarget->childCount());
    engine::SceneManager::UnregisterScene("Bench/Pan");
}

void BM_PanFrame20Kernels(benchmark::State& state) { RunPanFrames(state, false); }
void BM_PanFrame20KernelsAnd40Extras(benchmark::State& state) { RunPanFrames(state, true); }
BENCHMARK(BM_PanFrame20Kernels)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PanFrame20KernelsAnd40Extras)->Unit(benchmark::kMicrosecond);

}  // namespace
