// Shaders put back on renderers' materials by name.
#include "core/ShaderResetter.h"

#include "engine/base/Log.h"
#include "engine/core/Object.h"

namespace popshop {

void ShaderResetter::Awake() {
    // A Reset called before Awake has already set the flag, so the pass is not repeated.
    if (!reseted_) Reset();
    engine::Object::Destroy(this);
}

void ShaderResetter::Reset() {
    for (const ResetTarget& target : resetTargets) {
        const engine::Shader* shader = engine::Shader::Find(target.shaderName);
        if (!shader) {
            engine::Log::Warning(target.shaderName + " not exists shader.");
            continue;
        }
        // The shared material is changed, so other renderers using the same material change too.
        for (const auto& renderer : target.renderers)
            if (renderer && renderer->sharedMaterial()) renderer->sharedMaterial()->SetShader(shader);
    }
    // Set even when a shader was missing, so Awake does not retry.
    reseted_ = true;
}

}  // namespace popshop
