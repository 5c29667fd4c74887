// Rendering cost of one headless frame: 300 sprites (five drawn shapes as textures, a few
// sorting orders, some rotated) drawn by one camera. Measured on the recording backend
// (the engine's own work: sorting, projecting, batching) and on the SDL software frame (the
// same plus the pixels); and the software drawing's triangle filler on its own.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "BenchScenes.h"
#include "engine/core/TestRuntime.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/ShapeRasterizer.h"
#include "engine/render/SpanRasterizer.h"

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

namespace {

// The span rasteriser alone: 300 turned 30-pixel sprites (a drawn circle) into a 540 x 960
// picture, sampled nearest (first argument 0) or bilinear (1), untinted (second argument 0) or
// 90 % opaque (1). "pixel" is the time per sprite pixel.
void BM_TurnedSpritesRasterized(benchmark::State& state) {
    render::Image art(30, 30);
    render::Shape circle;
    circle.kind = render::ShapeKind::Circle;
    circle.center = {15, 15};
    circle.radius = 14;
    circle.fill = Color(0.9f, 0.6f, 0.2f, 1);
    circle.outline = Color(0.3f, 0.2f, 0.1f, 1);
    circle.outlineWidth = 2;
    render::DrawShape(art, circle);
    render::ArgbImage texture, frame(540, 960);
    texture.CopyFrom(art);
    struct Quad {
        render::Vertex corners[4];
    };
    std::vector<Quad> quads;
    render::Rgba8 tint{255, 255, 255, static_cast<std::uint8_t>(state.range(1) ? 230 : 255)};
    for (int i = 0; i < 300; ++i) {
        float cx = 20.f + (i % 15) * 34.f, cy = 30.f + (i / 15) * 45.f, angle = 0.37f * i;
        float c = std::cos(angle) * 15.f, s = std::sin(angle) * 15.f;
        const float corners[4][4] = {{-1, -1, 0, 0}, {1, -1, 1, 0}, {1, 1, 1, 1}, {-1, 1, 0, 1}};
        Quad quad;
        for (int k = 0; k < 4; ++k)
            quad.corners[k] = {{cx + corners[k][0] * c - corners[k][1] * s, cy + corners[k][0] * s + corners[k][1] * c}, tint,
                       {corners[k][2], corners[k][3]}};
        quads.push_back(quad);
    }
    render::TriangleTexture sampled{&texture, state.range(0) == 1, false};
    for (auto _ : state) {
        for (const auto& quad : quads)
            render::RasterizeQuad(frame, {0, 0, 540, 960}, sampled, quad.corners, render::BlendMode::Alpha);
        benchmark::DoNotOptimize(frame.pixels().data());
    }
    state.counters["pixel"] = benchmark::Counter(300 * 30 * 30, benchmark::Counter::kIsIterationInvariantRate |
                                                                    benchmark::Counter::kInvert);
}
BENCHMARK(BM_TurnedSpritesRasterized)->Args({0, 0})->Args({1, 0})->Args({0, 1})->Args({1, 1})->Unit(benchmark::kMicrosecond);

}  // namespace
