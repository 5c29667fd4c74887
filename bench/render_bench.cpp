// Rendering cost of one headless frame: 300 sprites (five drawn shapes as textures, a few
// sorting orders, some rotated) drawn by one camera. Measured on the recording backend
// (the engine's own work: sorting, projecting, batching) and on the SDL software frame (the
// same plus the pixels).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TestRuntime.h"
#include "engine/core/Transform.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/ShapeRasterizer.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using namespace engine;

std::vector<SpritePtr> Shapes() {
    std::vector<SpritePtr> sprites;
    for (render::ShapeKind kind : {render::ShapeKind::Circle, render::ShapeKind::RoundRect, render::ShapeKind::Ellipse,
                                   render::ShapeKind::Circle, render::ShapeKind::RoundRect}) {
        render::Image image(100, 100);
        render::Shape shape;
        shape.kind = kind;
        shape.rect = {4, 4, 92, 92};
        shape.radius = kind == render::ShapeKind::Circle ? 46.f : 20.f;
        shape.center = {50, 50};
        shape.fill = Color(0.9f, 0.6f, 0.2f, 1);
        shape.outline = Color(0.3f, 0.2f, 0.1f, 1);
        shape.outlineWidth = 4;
        render::DrawShape(image, shape);
        sprites.push_back(Sprite::Create(std::make_shared<Texture2D>(std::move(image)), "shape"));
    }
    return sprites;
}

void BuildSprites(int count) {
    static const std::vector<SpritePtr> sprites = Shapes();
    auto& cameraObject = GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.transform().SetPosition({0, 0, -10});
    cameraObject.AddComponent<Camera>().orthographicSize = 4.8f;
    for (int i = 0; i < count; ++i) {
        auto& object = GameObject::Create("sprite");
        object.transform().SetPosition({(i % 20) * 0.27f - 2.6f, (i / 20) * 0.6f - 4.5f, 0});
        object.transform().SetLocalScale({0.4f, 0.4f, 1});
        if (i % 7 == 0) object.transform().SetEulerAngles({0, 0, 30.f});
        auto& renderer = object.AddComponent<SpriteRenderer>();
        renderer.SetSprite(sprites[static_cast<std::size_t>(i) % sprites.size()]);
        renderer.sortingOrder = i % 3;
        renderer.color = Color(1, 1, 1, 0.9f);
    }
}

void BM_SpriteFrameRecorded(benchmark::State& state) {
    TestRuntime runtime;
    render::NullRenderBackend backend;
    RenderSystem renderer(backend);
    BuildSprites(static_cast<int>(state.range(0)));
    runtime.StepFrame();
    for (auto _ : state) runtime.StepFrame();
    state.counters["sprites"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_SpriteFrameRecorded)->Arg(300)->Unit(benchmark::kMicrosecond);

void BM_SpriteFrameSoftware(benchmark::State& state) {
    TestRuntime runtime;
    auto backend = render::SdlRenderBackend::CreateHeadless(540, 960);
    RenderSystem renderer(*backend);
    BuildSprites(static_cast<int>(state.range(0)));
    runtime.StepFrame();
    for (auto _ : state) runtime.StepFrame();
    state.counters["sprites"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_SpriteFrameSoftware)->Arg(0)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
