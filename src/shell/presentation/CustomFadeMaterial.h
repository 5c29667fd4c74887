// Cross-fades the picture of the sprite renderer or UI image on its object to a new sprite
// through its material: "_SubTex" takes the new picture and "_TexLerp" runs from where it is
// to 1 on the smoothed frame time; then "_MainTex" takes it and "_TexLerp" goes back to 0.
// A cross-fade cut short by disabling the object still finishes (new picture, callback).
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace popshop {

class CustomFadeMaterial : public engine::Component {
public:
    using Callback = std::function<void()>;
    static inline const std::string CrossFadeShader = "Sprites/CrossFade";

    void Change(engine::SpritePtr sprite, float duration);
    void Change(engine::SpritePtr sprite, float duration, Callback callback);
    void ChangeImmidiate(engine::SpritePtr sprite);

    // The material changed: the sprite renderer's own copy, else the image's (an image without
    // one is given a cross-fade material of its own).
    engine::Material* material() const;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void Stop();
    void SetBoth(const engine::SpritePtr& sprite);

    const int texLerp_ = engine::Shader::PropertyToID("_TexLerp");
    const int mainTex_ = engine::Shader::PropertyToID("_MainTex");
    const int subTex_ = engine::Shader::PropertyToID("_SubTex");
    engine::Coroutine routine_;
    Callback changeCallback_ = [] {};
};

}  // namespace popshop
