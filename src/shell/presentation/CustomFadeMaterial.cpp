// Sprite cross-fades through material properties.
#include "shell/presentation/CustomFadeMaterial.h"

#include "core/ActionExtensions.h"
#include "core/BehaviourExtensions.h"
#include "engine/core/GameObject.h"

namespace popshop {

// Blends a material from its main texture to a second one, with the work of finishing held in
// changeCallback_. Change stores that work and starts a roll; either the end of the roll or
// OnDisable runs it, and it empties changeCallback_ so it runs once. A newer Change replaces it,
// so the earlier callback is dropped.
void CustomFadeMaterial::Awake() {
    changeCallback_ = ActionExtensions::EmptyAction;
    material();
}

engine::Material* CustomFadeMaterial::material() const {
    // Looked up on use, so a picture asked to change before its object first woke still has it.
    if (auto* renderer = GetComponent<engine::SpriteRenderer>()) return &renderer->material();
    auto* image = GetComponent<engine::ui::Image>();
    if (!image) return nullptr;
    // Created once and stored on the image, so later calls get the same material and its blend
    // state.
    if (!image->material) image->material = std::make_shared<engine::Material>(engine::Shader::Find(CrossFadeShader));
    return image->material.get();
}

void CustomFadeMaterial::Stop() {
    BehaviourExtensions::SafeStopRoutine(*this, routine_);
    routine_ = {};
}

void CustomFadeMaterial::SetBoth(const engine::SpritePtr& sprite) {
    engine::Material* m = material();
    if (!m) return;
    const engine::TexturePtr texture = sprite ? sprite->texture : nullptr;
    // Both slots take the same picture, so no blend between two pictures is left.
    m->SetTexture(subTex_, texture);
    m->SetTexture(mainTex_, texture);
    if (auto* renderer = GetComponent<engine::SpriteRenderer>()) renderer->SetSprite(sprite);
}

void CustomFadeMaterial::Change(engine::SpritePtr sprite, float duration) {
    Change(std::move(sprite), duration, ActionExtensions::EmptyAction);
}

void CustomFadeMaterial::Change(engine::SpritePtr sprite, float duration, Callback callback) {
    Stop();
    engine::Material* m = material();
    // With no active object to run the roll, or no material to blend, the sprite is set at once
    // and the callback runs before Change returns.
    if (!gameObject().activeInHierarchy() || !m) {
        SetBoth(sprite);
        callback();
        return;
    }
    m->SetTexture(subTex_, sprite ? sprite->texture : nullptr);
    const float from = m->GetFloat(texLerp_);
    changeCallback_ = [this, sprite, callback = std::move(callback)] {
        // Emptied before the callback runs, so a callback that calls Change again keeps the finish
        // work it has just stored.
        changeCallback_ = ActionExtensions::EmptyAction;
        if (engine::Material* mat = material()) {
            mat->SetTexture(mainTex_, sprite ? sprite->texture : nullptr);
            mat->SetFloat(texLerp_, 0.f);
        }
        if (auto* renderer = GetComponent<engine::SpriteRenderer>()) renderer->SetSprite(sprite);
        callback();
    };
    routine_ = BehaviourExtensions::CallLerpSmooth(
        *this, duration,
        [this, from](float t) {
            // Covers what is left of the way to 1: from 0.4, t = 0.5 gives 0.4 + 0.6 * 0.5 = 0.7.
            if (engine::Material* mat = material()) mat->SetFloat(texLerp_, from + (1.f - from) * engine::Mathf::Clamp01(t));
        },
        [this] {
            // Runs a copy, because the finish work overwrites changeCallback_ and would otherwise
            // destroy its own captures while still running.
            Callback finish = changeCallback_;
            finish();
        });
}

void CustomFadeMaterial::ChangeImmidiate(engine::SpritePtr sprite) {
    Stop();
    SetBoth(sprite);
}

void CustomFadeMaterial::OnDisable() {
    // The roll is stopped first, then its finish work is done here. With no change pending this
    // runs the empty action.
    Stop();
    Callback finish = changeCallback_;
    if (finish) finish();
}

}  // namespace popshop
