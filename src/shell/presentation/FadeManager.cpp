// Screen fades over the finished frame.
#include "shell/presentation/FadeManager.h"

#include "core/ActionExtensions.h"
#include "core/BehaviourExtensions.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"

namespace popshop {

// Draws a tinted full-screen rectangle in LateUpdate whose alpha is driven by one stored step
// function. FadeIn and FadeOut each install a step through BeginFade, which restarts the timer;
// LateUpdate advances the timer, runs the step and draws. Because there is one step slot and one
// timer, a new fade simply overwrites the old.
void FadeManager::Awake() {
    if (CheckInstance()) {
        // This instance returns before fadeFunc_ and the texture are set, so LateUpdate must skip
        // it.
        duplicate_ = true;
        return;
    }
    fadeFunc_ = ActionExtensions::EmptyActionFloat;
    if (isAutoFadeIn) {
        // Until FadeIn starts, the step is the empty one, so alpha stays at 1 and the screen stays
        // covered.
        isFading_ = true;
        fadeAlpha_ = 1.f;
        BehaviourExtensions::CallWaitForFrame(*this, AutoFadeInFrames, [this] { FadeIn(AutoFadeInSeconds); });
    }
    // Plain white, so the drawn colour is fadeColor alone.
    texture_ = std::make_shared<engine::Texture2D>(2, 2, engine::render::Rgba8{255, 255, 255, 255});
    texture_->SetName("FadeManager");
}

float FadeManager::Progress(float t, float interval, float from, float to) {
    // Avoids dividing by zero and gives the end value at once. Otherwise, fading in over 0.5 s, t
    // = 0.125 is a quarter of the way and gives alpha 0.75.
    if (!(interval > 0.f)) return to;
    return engine::Mathf::Lerp(from, to, t / interval);
}

void FadeManager::BeginFade(Step step) {
    timer_ = 0.f;
    isFading_ = true;
    fadeStartFrame_ = engine::Time::frameCount();
    fadeFunc_ = std::move(step);
}

void FadeManager::FadeIn(float interval) { FadeIn(interval, ActionExtensions::EmptyAction); }

void FadeManager::FadeIn(float interval, Callback callback) {
    BeginFade([this, interval, callback = std::move(callback)](float t) {
        fadeAlpha_ = Progress(t, interval, 1.f, 0.f);
        if (t >= interval) {
            isFading_ = false;
            fadeFunc_ = ActionExtensions::EmptyActionFloat;
            onFadeInEnd.Invoke();
            callback();
        }
    });
}

void FadeManager::FadeOut(float interval, Callback callback) { FadeOut(interval, std::move(callback), fadeColor); }

void FadeManager::FadeOut(float interval, Callback callback, engine::Color color) {
    // Kept after the fade, so the next fade in, or a fade out without a colour, uses it too.
    fadeColor = color;
    BeginFade([this, interval, callback = std::move(callback)](float t) {
        fadeAlpha_ = Progress(t, interval, 0.f, 1.f);
        if (t >= interval) {
            // The fade is marked as ended before the event and callback run, so either can start a
            // new fade without having it cleared afterwards.
            isFading_ = false;
            fadeFunc_ = ActionExtensions::EmptyActionFloat;
            onFadeOutEnd.Invoke();
            callback();
        }
    });
}

void FadeManager::FadeOutToTransition(float interval, std::string sceneName) {
    FadeOut(interval, [sceneName] { engine::SceneManager::LoadScene(sceneName); });
}

void FadeManager::LateUpdate() {
    if (duplicate_) return;
    if (isFading_) {
        // A long frame that started the fade would otherwise use up part of it before it was seen.
        if (engine::Time::frameCount() != fadeStartFrame_) timer_ += engine::Time::unscaledDeltaTime();
        // Held: the step may end this fade or begin another.
        Step step = fadeFunc_;
        step(timer_);
        fadeColor.a = fadeAlpha_;
    }
    // Stays true after a fade out, which ends at alpha 1, so the cover remains until something
    // lowers it.
    if (fadeAlpha_ > 0.f)
        engine::RenderSystem::DrawTexture(
            {0.f, 0.f, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())},
            texture_, fadeColor);
}

}  // namespace popshop
