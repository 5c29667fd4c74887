// Animator save and restore.
#include "shell/presentation/ResumeAnimator.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace popshop {

// Save copies each layer's state and time, and the listed parameter values, out of the animator;
// Restore writes them back. Awake has to come first, since it finds the animator and sizes the
// layer list. Saved values are matched by position, layers by number and parameters by their place
// in the asset's list, so that list must keep its order between a save and a restore.
void ResumeAnimator::Awake() {
    auto* animator = GetComponent<engine::Animator>();
    animator_ = animator;
    // A hash of 0 marks a layer as not yet saved, and Restore reads it that way.
    layerInfo_.assign(animator ? static_cast<std::size_t>(animator->layerCount()) : 0u, LayerInfo{});
}

void ResumeAnimator::Save() {
    auto* animator = animator_.get();
    if (!animator) return;
    layerInfo_.resize(static_cast<std::size_t>(animator->layerCount()));
    for (int layer = 0; layer < animator->layerCount(); ++layer) {
        const engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(layer);
        layerInfo_[static_cast<std::size_t>(layer)] = {info.fullPathHash, info.normalizedTime};
    }
    if (!parameter) return;
    // Made at the first save, so an empty optional tells Restore that there are no parameter
    // values to write.
    if (!parameters_) parameters_.emplace(parameter->parameterInfos.size());
    for (std::size_t i = 0; i < parameter->parameterInfos.size(); ++i) {
        const AnimatorParameterInfo& p = parameter->parameterInfos[i];
        Value& v = (*parameters_)[i];
        switch (p.type) {
            case ParameterType::FLOAT: v.f = animator->GetFloat(p.hashName); break;
            case ParameterType::INT: v.i = animator->GetInteger(p.hashName); break;
            case ParameterType::BOOL:
            case ParameterType::TRIGGER: v.b = animator->GetBool(p.hashName); break;
            case ParameterType::NONE: break;
        }
    }
}

void ResumeAnimator::Restore() {
    auto* animator = animator_.get();
    if (!animator) return;
    // The animator's layer count may differ from the saved one, so both limits apply.
    for (int layer = 0; layer < animator->layerCount() && layer < static_cast<int>(layerInfo_.size()); ++layer) {
        const LayerInfo& saved = layerInfo_[static_cast<std::size_t>(layer)];
        // A saved time of 0.4 resumes the state 40 percent of the way through; a hash of 0 starts
        // the present state again at 0.
        if (saved.nameHash != 0)
            animator->Play(saved.nameHash, layer, saved.time);
        else
            animator->Play(animator->GetCurrentAnimatorStateInfo(layer).fullPathHash, layer, 0.f);
    }
    if (!parameter || !parameters_) return;
    for (std::size_t i = 0; i < parameter->parameterInfos.size() && i < parameters_->size(); ++i) {
        const AnimatorParameterInfo& p = parameter->parameterInfos[i];
        const Value& v = (*parameters_)[i];
        switch (p.type) {
            case ParameterType::FLOAT: animator->SetFloat(p.hashName, v.f); break;
            case ParameterType::INT: animator->SetInteger(p.hashName, v.i); break;
            case ParameterType::BOOL:
            case ParameterType::TRIGGER: animator->SetBool(p.hashName, v.b); break;
            case ParameterType::NONE: break;
        }
    }
}

void ResumeAnimator::RestoreAnimator(engine::GameObject& target) {
    for (ResumeAnimator* resume : target.GetComponentsInChildren<ResumeAnimator>())
        if (resume->isActiveAndEnabled()) resume->Save();
}

}  // namespace popshop
