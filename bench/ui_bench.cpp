// UI frame cost: a shop-like list of 200 UI elements (40 rows of backdrop, icon, label, a
// button with its caption) in a scroll view with a vertical layout, one headless frame per
// iteration: input and pointer events while a finger drags the list, layout rebuild, scroll
// physics and drawing into the null backend (or the software renderer).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TestRuntime.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

using namespace engine::ui;
using engine::GameObject;

RectTransform& Rect(const std::string& name, engine::Transform& parent, engine::Vector2 size) {
    auto& rt = GameObject::Create(name, &parent).AddComponent<RectTransform>();
    rt.SetSizeDelta(size);
    return rt;
}

// 5 elements per row: 40 rows make 200.
void BuildList(int rows) {
    auto& root = GameObject::Create("Canvas");
    root.AddComponent<RectTransform>();
    root.AddComponent<CanvasScaler>();
    auto& canvas = root.AddComponent<Canvas>();
    auto& view = Rect("View", canvas.transform(), {700, 1100});
    view.gameObject().AddComponent<Image>();
    view.gameObject().AddComponent<RectMask2D>();
    auto& scroll = view.gameObject().AddComponent<ScrollRect>();
    scroll.horizontal = false;
    auto& content = Rect("Content", view, {700, 0});
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    auto& group = content.gameObject().AddComponent<VerticalLayoutGroup>();
    group.spacing = 8;
    group.childForceExpandHeight = false;
    group.childControlHeight = false;
    content.gameObject().AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    scroll.content = &content;
    for (int i = 0; i < rows; ++i) {
        auto& row = Rect("Row" + std::to_string(i), content, {700, 120});
        row.gameObject().AddComponent<Image>().color = {1.f, 0.95f, 0.85f, 1.f};
        auto& icon = Rect("Icon", row, {96, 96});
        icon.SetAnchoredPosition({-280, 0});
        icon.gameObject().AddComponent<Image>().color = {0.9f, 0.6f, 0.2f, 1.f};
        auto& label = Rect("Label", row, {300, 60});
        auto& text = label.gameObject().AddComponent<Text>();
        text.fontSize = 28;
        text.color = engine::Color::black();
        text.SetText("Caramel popcorn " + std::to_string(i));
        auto& buttonRect = Rect("Buy", row, {160, 80});
        buttonRect.SetAnchoredPosition({250, 0});
        buttonRect.gameObject().AddComponent<Image>().color = {0.3f, 0.8f, 0.4f, 1.f};
        buttonRect.gameObject().AddComponent<Button>();
        auto& caption = Rect("Caption", buttonRect, {160, 80});
        auto& price = caption.gameObject().AddComponent<Text>();
        price.fontSize = 26;
        price.SetText("120");
    }
}

template <class MakeBackend>
void RunListFrames(benchmark::State& state, MakeBackend makeBackend) {
    engine::TestRuntime runtime;
    engine::ScriptedInput input;
    engine::InputSystem inputSystem(input);
    UiSystem ui;
    auto backend = makeBackend();
    engine::RenderSystem renderer(*backend);
    BuildList(40);
    runtime.StepFrames(2);  // layouts and text pictures made once, outside the measurement
    float y = 300.f;
    bool down = false;
    for (auto _ : state) {
        // A finger drags the list up and down, so events, raycasts and scrolling all run.
        if (!down) {
            input.Press({270, y});
            down = true;
        } else {
            y = y > 700.f ? 300.f : y + 7.f;
            if (y == 300.f) {
                input.Release({270, 707});
                down = false;
            } else {
                input.Move({270, y});
            }
        }
        runtime.StepFrame(1.f / 60.f);
    }
    state.counters["elements"] = 200;
    engine::Screen::Reset();
}

void BM_UiFrameNullBackend(benchmark::State& state) {
    RunListFrames(state, [] { return std::make_unique<engine::render::NullRenderBackend>(540, 960); });
}
BENCHMARK(BM_UiFrameNullBackend)->Unit(benchmark::kMicrosecond);

void BM_UiFrameSoftwareRenderer(benchmark::State& state) {
    RunListFrames(state, [] { return engine::render::SdlRenderBackend::CreateHeadless(540, 960); });
}
BENCHMARK(BM_UiFrameSoftwareRenderer)->Unit(benchmark::kMicrosecond);

}  // namespace
