// ShaderExtensions: a material made in code for one effect. Our engine has no editor and saves
// no assets, so "hidden and never saved" is simply a material nobody else holds.
#pragma once

#include "engine/render/Material.h"

namespace popshop {

class ShaderExtensions {
public:
    ShaderExtensions() = delete;

    static engine::MaterialPtr CreateHiddenMaterial(const engine::Shader* shader);
};

}  // namespace popshop
