// One headless frame of the presentation components at work, per iteration: 50 count-up labels
// and 50 tweens rolling, 20 typewriter captions revealing, a 32 × 32 wave mesh, 4 trails of 120
// points and a camera with an outline glow, at 540 × 960 on the recording backend. Every roll
// restarts when it ends, so each frame does the same work. The goal is well under 2 ms.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/TestRuntime.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "shell/presentation/LimitTrailRenderer.h"
#include "shell/presentation/MoveTo.h"
#include "shell/presentation/OutlineFilter.h"
#include "shell/presentation/PolyWave.h"
#include "shell/presentation/RichTextWithCaptionSpeed.h"
#include "shell/presentation/TextWithCountUpInt.h"

namespace {

// Trail lifetime, comet paths and the frame step all derive from this value. The trails hold 120
// frames at any step, but the 0.5 s rolls span 30 frames only at 1/60 s.
constexpr float kFrame = 1.f / 60.f;
constexpr int kOutlined = 9;

// Builds a flat square in the XZ plane with (cells + 1)² vertices 0.1 apart, stored row by row
// along x. Grid(32) gives 33 × 33 = 1089 vertices and 2 × 32 × 32 = 2048 triangles.
engine::MeshPtr Grid(int cells) {
    auto mesh = std::make_shared<engine::Mesh>();
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x)
            mesh->vertices.push_back({0.1f * static_cast<float>(x), 0.f, 0.1f * static_cast<float>(z)});
    std::vector<int> triangles;
    for (int z = 0; z < cells; ++z)
        for (int x = 0; x < cells; ++x) {
            // A row is cells + 1 vertices long, so c lies one row beyond a. With 32 cells, x = 0
            // and z = 1 give a = 33, b = 34, c = 66, d = 67. Both triangles, a-c-b and b-c-d, wind
            // the same way.
            const int a = z * (cells + 1) + x, b = a + 1, c = a + cells + 1, d = c + 1;
            triangles.insert(triangles.end(), {a, c, b, b, c, d});
        }
    mesh->SetTriangles(triangles);
    return mesh;
}

// Plain pointers into the scene that Build creates. Nothing here owns the objects, so use them
// only while the runtime that holds the scene is alive.
struct Components {
    std::vector<popshop::TextWithCountUpInt*> counters;
    std::vector<popshop::MoveTo*> tweens;
    std::vector<popshop::RichTextWithCaptionSpeed*> captions;
    std::vector<engine::Transform*> comets;
};

// Needs a live runtime. Components get their fields after AddComponent, so all setup stays between
// SuspendWake and ResumeWake.
Components Build() {
    engine::Runtime::Current().SuspendWake();
    Components c;
    auto& cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.transform().SetPosition({0.f, 0.f, -10.f});
    cameraObject.AddComponent<engine::Camera>().orthographicSize = 4.8f;
    auto& outline = cameraObject.AddComponent<popshop::OutlineFilter>();
    // The filter takes a bit mask, here 1 << 9 = 512, while SetLayer below takes the plain index
    // 9.
    outline.outlineLayer = 1u << kOutlined;
    outline.width = 12.f;
    auto& outlined = engine::GameObject::Create("Outlined");
    outlined.SetLayer(kOutlined);
    outlined.AddComponent<engine::SpriteRenderer>().SetSprite(
        engine::Sprite::Create(std::make_shared<engine::Texture2D>(64, 64, engine::render::Rgba8{255, 255, 255, 255})));

    for (int i = 0; i < 50; ++i) c.counters.push_back(&engine::GameObject::Create("Count").AddComponent<popshop::TextWithCountUpInt>());
    for (int i = 0; i < 50; ++i) c.tweens.push_back(&engine::GameObject::Create("Tween").AddComponent<popshop::MoveTo>());
    for (int i = 0; i < 20; ++i)
        c.captions.push_back(&engine::GameObject::Create("Caption").AddComponent<popshop::RichTextWithCaptionSpeed>());

    auto& sea = engine::GameObject::Create("Wave");
    sea.AddComponent<engine::MeshFilter>().SetSharedMesh(Grid(32));
    sea.AddComponent<engine::MeshRenderer>();
    sea.AddComponent<popshop::PolyWave>();

    for (int i = 0; i < 4; ++i) {
        auto& comet = engine::GameObject::Create("Comet");
        auto& trail = comet.AddComponent<popshop::LimitTrailRenderer>();
        trail.time = 120.f * kFrame;  // 120 points
        // Far beyond reach, so time alone limits the trail: a comet moves at most about 3.3 units
        // a second, under 7 units in the trail's 2 s.
        trail.length = 1000.f;
        trail.lineRendererArray.push_back(&engine::GameObject::Create("Line").AddComponent<engine::LineRenderer>());
        c.comets.push_back(&comet.transform());
    }
    engine::Runtime::Current().ResumeWake();
    return c;
}

// Starts whatever has finished again.
void KeepBusy(Components& c, int frame) {
    // The target flips between 100000 and 0, so a restarted count always has a distance to cover.
    for (auto* counter : c.counters)
        if (!counter->IsCounting()) counter->CountUpAnimation("{0:#,0}", counter->value == 0 ? 100000 : 0, 0.5f);
    // The target's x runs from 0 to 6 with the frame number. A restart 30 frames later shifts it
    // by 30 % 7 = 2, so the tween doesn't head for where it already stands.
    for (auto* tween : c.tweens)
        if (!tween->IsTweening()) tween->ChangePosition({static_cast<float>(frame % 7), 1.f, 0.f}, 0.5f, popshop::EasingType::Smooth);
    for (auto* caption : c.captions)
        if (!caption->IsChangingCaption()) caption->BeginChangingCaption("Fresh popcorn for everyone in town!", 0.02f);
    for (std::size_t i = 0; i < c.comets.size(); ++i) {
        // Each comet runs one second ahead of the previous one on the same curve. At frame 0 the
        // first is at (2, 0) and the second near (1.08, 1.93).
        const float t = static_cast<float>(frame) * kFrame + static_cast<float>(i);
        c.comets[i]->SetPosition({2.f * std::cos(t), 2.f * std::sin(t * 1.3f), 0.f});
    }
}

void BM_PresentationFrame(benchmark::State& state) {
    engine::TestRuntime runtime;
    engine::render::NullRenderBackend backend(540, 960);
    engine::RenderSystem renderer(backend);
    Components components = Build();
    int frame = 0;
    // The trails need 120 frames to fill, and 130 leaves ten to spare. The frame number carries on
    // into the measured loop, so the comets don't jump there.
    for (int i = 0; i < 130; ++i) {  // trails full, every roll under way, unmeasured
        KeepBusy(components, frame++);
        runtime.StepFrame(kFrame);
    }
    for (auto _ : state) {
        // Restarting comes before the step, so a roll that ended in the last frame is running
        // again in this one. Its cost is part of the measured time.
        KeepBusy(components, frame++);
        runtime.StepFrame(kFrame);
    }
    state.counters["countUps"] = 50;
    state.counters["tweens"] = 50;
    state.counters["typewriters"] = 20;
    // Reads the first trail and multiplies by four, as all trails share the same settings. A
    // figure well below 480 means they were not full.
    state.counters["trailPoints"] = 4 * static_cast<double>(components.comets.front()->GetComponent<popshop::LimitTrailRenderer>()->WorldPoints().size());
    // Screen is static state that outlives this function's objects, so it is reset for the next
    // benchmark in the process.
    engine::Screen::Reset();
}
BENCHMARK(BM_PresentationFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
