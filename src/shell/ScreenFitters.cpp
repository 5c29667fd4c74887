// Tall-screen fitters for cameras, canvas scalers and the safe area.
#include "shell/ScreenFitters.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "shell/GameScenes.h"
#include "engine/render/Screen.h"
#include "shell/ScreenExtensions.h"

namespace popshop {
namespace {

// Measures tallness as height over width, with 0 for a screen without width so that it never
// passes as tall. The components apply their change once, in Start or Awake, and leave things
// alone when the component they adjust is missing.
float Aspect(int width, int height) { return width > 0 ? static_cast<float>(height) / static_cast<float>(width) : 0.f; }

}  // namespace

std::optional<float> CameraSizeChanger::SizeFor(int width, int height, float originalAspect,
                                                std::string_view sceneName) {
    // A screen no taller than the reference keeps its camera size, as does a scene whose name does
    // not parse or has no case below.
    if (Aspect(width, height) <= originalAspect) return std::nullopt;
    auto scene = ParseGameScenes(sceneName);
    if (!scene) return std::nullopt;
    switch (*scene) {
        case GameScenes::Title:
        case GameScenes::CornField:
        case GameScenes::marketing:
        case GameScenes::Customize: return 13.5f;
        case GameScenes::Main: return 14.f;
        default: return std::nullopt;
    }
}

void CameraSizeChanger::Start() {
    auto size = SizeFor(engine::Screen::width(), engine::Screen::height(), originalAspect,
                        engine::SceneManager::GetActiveScene().name());
    if (auto* camera = GetComponent<engine::Camera>(); size && camera) camera->orthographicSize = *size;
}

void CanvasScalerChanger::Start() {
    auto* scaler = GetComponent<engine::ui::CanvasScaler>();
    if (scaler && Aspect(engine::Screen::width(), engine::Screen::height()) > originalAspect)
        scaler->matchWidthOrHeight = 0.f;
}

void GameCameraSizeChanger::Start() {
    aspectScale_ = Aspect(engine::Screen::width(), engine::Screen::height()) / OriginalAspect();
    // Unlike the fixed sizes above, this has no threshold, so shorter screens shrink the size too.
    // At 1125 × 2436 the scale is about 1.218, and a size of 10 becomes 12.18.
    if (auto* camera = GetComponent<engine::Camera>()) camera->orthographicSize *= aspectScale_;
}

void CanvasFitter::Awake() {
    // This test uses longer over shorter side, so a long landscape screen qualifies as well.
    if (ScreenExtensions::IsNarrowScreen() && canvasScaler) canvasScaler->matchWidthOrHeight = 0.f;
}

void SafeArea::Anchors(int width, int height, engine::Rect safe, engine::Vector2& min, engine::Vector2& max) {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // Anchors are fractions of the screen: y 102 of 2436 gives 0.042. Width and height must not be
    // zero, which Start checks first.
    min = {safe.x / w, safe.y / h};
    max = {(safe.x + safe.width) / w, (safe.y + safe.height) / h};
}

void SafeArea::Start() {
    auto* rect = GetComponent<engine::ui::RectTransform>();
    if (!rect || engine::Screen::width() <= 0 || engine::Screen::height() <= 0) return;
    engine::Vector2 min, max;
    Anchors(engine::Screen::width(), engine::Screen::height(), engine::Screen::safeArea(), min, max);
    rect->SetAnchors(min, max);
}

}  // namespace popshop
