// Materials made in code.
#include "core/ShaderExtensions.h"

#include <memory>

namespace popshop {

engine::MaterialPtr ShaderExtensions::CreateHiddenMaterial(const engine::Shader* shader) {
    return std::make_shared<engine::Material>(shader);
}

}  // namespace popshop
