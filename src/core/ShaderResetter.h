// ShaderResetter: a scene component that looks shaders up by name and puts them on the shared
// materials of listed renderers, once, when its object is created, then removes itself. UI images
// draw without a material in this engine, so listed images keep their look.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"

namespace popshop {

struct ResetTarget {
    std::string shaderName;
    std::vector<engine::Handle<engine::Renderer>> renderers;
    std::vector<engine::Handle<engine::ui::Image>> images;
};

class ShaderResetter : public engine::Component {
public:
    std::vector<ResetTarget> resetTargets;

    // Every target in order: a missing shader logs "<name> not exists shader." and the next
    // target is served.
    void Reset();
    bool reseted() const { return reseted_; }

protected:
    void Awake() override;

private:
    bool reseted_ = false;
};

}  // namespace popshop
