// Full-screen colour overlay laid over the finished frame while its alpha is above 0, faded in
// and out on real time (the game's time scale does not touch it). By default it covers the
// screen when made and uncovers it over 0.5 s two frames later. One at a time: a second one
// destroys itself. A new fade replaces the running one, whose end events and callback never
// run; a fade of no length completes at its first step.
#pragma once

#include <functional>
#include <string>

#include "core/SingletonBehaviour.h"
#include "engine/core/Math.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/UiEvent.h"

namespace popshop {

class FadeManager : public SingletonBehaviour<FadeManager> {
public:
    using Callback = std::function<void()>;
    static constexpr int AutoFadeInFrames = 2;
    static constexpr float AutoFadeInSeconds = 0.5f;

    bool isAutoFadeIn = true;
    engine::Color fadeColor = engine::Color::black();
    engine::ui::UiEvent<> onFadeInEnd, onFadeOutEnd;

    bool IsFading() const { return isFading_; }
    float FadeAlpha() const { return fadeAlpha_; }

    void FadeIn(float interval);
    void FadeIn(float interval, Callback callback);
    void FadeOut(float interval, Callback callback);
    void FadeOut(float interval, Callback callback, engine::Color color);
    // Covers the screen, then loads the scene as the only one, straight through the engine.
    void FadeOutToTransition(float interval, std::string sceneName);
    void Show() { fadeAlpha_ = 1.f; }
    void Hide() { fadeAlpha_ = 0.f; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    using Step = std::function<void(float)>;
    void BeginFade(Step step);
    // The alpha of a fade `interval` long after `t` seconds, going from `from` to `to`.
    static float Progress(float t, float interval, float from, float to);

    bool duplicate_ = false;
    engine::TexturePtr texture_;
    float fadeAlpha_ = 0.f;
    bool isFading_ = false;
    float timer_ = 0.f;
    int fadeStartFrame_ = -1;  // the frame a fade began in adds no time
    Step fadeFunc_;
};

}  // namespace popshop
