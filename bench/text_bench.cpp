// Text frame cost: 200 labels on a canvas (counters, item names, a quarter of them Japanese),
// half of them given a new text every frame, one headless frame per iteration: layout of the
// changed texts and the glyph quads of all of them drawn into the null backend (or the
// software renderer). The goal is 0.1 ms a frame on the null backend.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "BenchScenes.h"
#include "engine/core/TestRuntime.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/ui/UiSystem.h"

namespace {

constexpr int kLabels = 200;
constexpr int kColumns = 4;
constexpr int kVariants = 50;  // texts each label cycles through

std::string LabelText(int label, int frame) {
    const std::string count = std::to_string(1000 + (label * 37 + frame) % 9000);
    switch (label % 4) {
    case 0: return "Coins " + count;
    case 1: return "<color=#d04020ff>x" + count + "</color>";
    case 2: return "Caramel " + count;
    default: return "ポップコーン " + count;
    }
}

// A canvas with `kLabels` texts in a grid of `kColumns` columns.
std::vector<engine::ui::Text*> BuildLabels() {
    using namespace engine::ui;
    auto& root = engine::GameObject::Create("Canvas");
    root.AddComponent<RectTransform>();
    root.AddComponent<CanvasScaler>();
    auto& canvas = root.AddComponent<Canvas>();
    std::vector<Text*> labels;
    for (int i = 0; i < kLabels; ++i) {
        auto& rect = bench::UiRect("Label", canvas.transform(), {180, 26});
        rect.SetAnchoredPosition({-280.f + 187.f * static_cast<float>(i % kColumns),
                                  640.f - 26.f * static_cast<float>(i / kColumns)});
        auto& text = rect.gameObject().AddComponent<Text>();
        text.fontSize = 22;
        text.color = engine::Color::black();
        text.alignment = engine::TextAnchor::MiddleLeft;
        text.SetText(LabelText(i, 0));
        labels.push_back(&text);
    }
    return labels;
}

// The texts each label takes in turn, made before the measurement so it holds only the
// engine's work.
std::vector<std::vector<std::string>> TextsPerLabel() {
    std::vector<std::vector<std::string>> texts(kLabels);
    for (int i = 0; i < kLabels; ++i)
        for (int v = 0; v < kVariants; ++v) texts[static_cast<std::size_t>(i)].push_back(LabelText(i, v * 97));
    return texts;
}

template <class MakeBackend>
void RunTextFrames(benchmark::State& state, MakeBackend makeBackend, bool retext) {
    engine::TestRuntime runtime;
    engine::ui::UiSystem ui;
    auto backend = makeBackend();
    engine::RenderSystem renderer(*backend);
    std::vector<engine::ui::Text*> labels = BuildLabels();
    const std::vector<std::vector<std::string>> texts = TextsPerLabel();
    // Every text is laid out, and every glyph drawn into the atlases, once before the measurement.
    for (int v = 0; v < kVariants; ++v) {
        for (int i = 0; i < kLabels; ++i) labels[static_cast<std::size_t>(i)]->SetText(texts[static_cast<std::size_t>(i)][v]);
        runtime.StepFrame(1.f / 60.f);
    }
    const std::uint64_t layoutsBefore = engine::render::TextLayoutCount();
    std::size_t frame = 1;
    for (auto _ : state) {
        if (retext)
            for (std::size_t i = frame % 2; i < kLabels; i += 2) labels[i]->SetText(texts[i][frame % kVariants]);
        runtime.StepFrame(1.f / 60.f);
        ++frame;
    }
    state.counters["labels"] = kLabels;
    state.counters["layouts/frame"] = static_cast<double>(engine::render::TextLayoutCount() - layoutsBefore) /
                                      static_cast<double>(std::max<std::size_t>(1, frame - 1));
    engine::Screen::Reset();
}

std::unique_ptr<engine::render::RenderBackend> NullBackend() {
    return std::make_unique<engine::render::NullRenderBackend>(540, 960);
}
std::unique_ptr<engine::render::RenderBackend> SoftwareBackend() {
    return engine::render::SdlRenderBackend::CreateHeadless(540, 960);
}

void BM_TextFrameHalfRetexted(benchmark::State& state) { RunTextFrames(state, NullBackend, true); }
BENCHMARK(BM_TextFrameHalfRetexted)->Unit(benchmark::kMicrosecond);

void BM_TextFrameUnchanged(benchmark::State& state) { RunTextFrames(state, NullBackend, false); }
BENCHMARK(BM_TextFrameUnchanged)->Unit(benchmark::kMicrosecond);

void BM_TextFrameHalfRetextedSoftware(benchmark::State& state) { RunTextFrames(state, SoftwareBackend, true); }
BENCHMARK(BM_TextFrameHalfRetextedSoftware)->Unit(benchmark::kMicrosecond);

}  // namespace
