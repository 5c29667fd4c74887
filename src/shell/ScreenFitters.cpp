// Tall-screen fitters for cameras, canvas scalers and the safe area.
#include "shell/ScreenFitters.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "shell/GameScenes.h"
#include "shell/GameScreen.h"
#include "shell/ScreenExtensions.h"

namespace popshop {
namespace {

float Aspect(int width, int height) { return width > 0 ? static_cast<float>(height) / static_cast<float>(width) : 0.f; }

}  // namespace

std::optional<float> CameraSizeChanger::SizeFor(int width, int height, float originalAspect,
                                                std::string_view sceneName) {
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
    auto size = SizeFor(GameScreen::width(), GameScreen::height(), originalAspect,
                        engine::SceneManager::GetActiveScene().name());
    if (size && camera.setOrthographicSize) camera.setOrthographicSize(*size);
}

void CanvasScalerChanger::Start() {
    if (Aspect(GameScreen::width(), GameScreen::height()) > originalAspect && canvasScaler.setMatchWidthOrHeight)
        canvasScaler.setMatchWidthOrHeight(0.f);
}

void GameCameraSizeChanger::Start() {
    aspectScale_ = Aspect(GameScreen::width(), GameScreen::height()) / OriginalAspect();
    if (camera.orthographicSize && camera.setOrthographicSize)
        camera.setOrthographicSize(camera.orthographicSize() * aspectScale_);
}

void CanvasFitter::Awake() {
    if (ScreenExtensions::IsNarrowScreen() && canvasScaler.setMatchWidthOrHeight) canvasScaler.setMatchWidthOrHeight(0.f);
}

void SafeArea::Anchors(int width, int height, engine::Rect safe, engine::Vector2& min, engine::Vector2& max) {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    min = {safe.x / w, safe.y / h};
    max = {(safe.x + safe.width) / w, (safe.y + safe.height) / h};
}

void SafeArea::Start() {
    if (!rect.setAnchors || GameScreen::width() <= 0 || GameScreen::height() <= 0) return;
    engine::Vector2 min, max;
    Anchors(GameScreen::width(), GameScreen::height(), GameScreen::safeArea(), min, max);
    rect.setAnchors(min, max);
}

}  // namespace popshop
