// Sprite cross-fades through material properties.
#include "shell/presentation/CustomFadeMaterial.h"

#include "core/ActionExtensions.h"
#include "core/BehaviourExtensions.h"
#include "engine/core/GameObject.h"

namespace popshop {

void CustomFadeMaterial::Awake() {
    texLerp_ = engine::Shader::PropertyToID("_TexLerp");
    mainTex_ = engine::Shader::PropertyToID("_MainTex");
    subTex_ = engine::Shader::PropertyToID("_SubTex");
    changeCallback_ = ActionExtensions::EmptyAction;
    if (auto* image = GetComponent<engine::ui::Image>()) {
        image_ = image;
        if (!image->material) image->material = std::make_shared<engine::Material>(engine::Shader::Find(CrossFadeShader));
    }
    spriteRenderer_ = GetComponent<engine::SpriteRenderer>();
}

engine::Material* CustomFadeMaterial::material() const {
    if (auto* renderer = spriteRenderer_.get()) return &renderer->material();
    if (auto* image = image_.get()) return image->material.get();
    return nullptr;
}

void CustomFadeMaterial::Stop() {
    BehaviourExtensions::SafeStopRoutine(*this, routine_);
    routine_ = {};
}

void CustomFadeMaterial::SetBoth(const engine::SpritePtr& sprite) {
    engine::Material* m = material();
    if (!m) return;
    const engine::TexturePtr texture = sprite ? sprite->texture : nullptr;
    m->SetTexture(subTex_, texture);
    m->SetTexture(mainTex_, texture);
    if (auto* renderer = spriteRenderer_.get()) renderer->SetSprite(sprite);
}

void CustomFadeMaterial::Change(engine::SpritePtr sprite, float duration) {
    Change(std::move(sprite), duration, ActionExtensions::EmptyAction);
}

void CustomFadeMaterial::Change(engine::SpritePtr sprite, float duration, Callback callback) {
    Stop();
    engine::Material* m = material();
    if (!gameObject().activeInHierarchy() || !m) {
        SetBoth(sprite);
        callback();
        return;
    }
    m->SetTexture(subTex_, sprite ? sprite->texture : nullptr);
    const float from = m->GetFloat(texLerp_);
    changeCallback_ = [this, sprite, callback = std::move(callback)] {
        changeCallback_ = ActionExtensions::EmptyAction;
        if (engine::Material* mat = material()) {
            mat->SetTexture(mainTex_, sprite ? sprite->texture : nullptr);
            mat->SetFloat(texLerp_, 0.f);
        }
        if (auto* renderer = spriteRenderer_.get()) renderer->SetSprite(sprite);
        callback();
    };
    routine_ = BehaviourExtensions::CallLerpSmooth(
        *this, duration,
        [this, from](float t) {
            if (engine::Material* mat = material()) mat->SetFloat(texLerp_, from + (1.f - from) * engine::Mathf::Clamp01(t));
        },
        [this] {
            Callback finish = changeCallback_;
            finish();
        });
}

void CustomFadeMaterial::ChangeImmidiate(engine::SpritePtr sprite) {
    Stop();
    SetBoth(sprite);
}

void CustomFadeMaterial::OnDisable() {
    Stop();
    Callback finish = changeCallback_;
    if (finish) finish();
}

}  // namespace popshop
