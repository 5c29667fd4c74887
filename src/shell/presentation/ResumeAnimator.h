// Saves its animator's state (each layer's state and normalised time, and the parameters its
// asset lists) and restores it each time the object is enabled again. Before any save, enabling
// restarts each layer's current state from its beginning.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "shell/presentation/AnimatorParameter.h"

namespace engine {
class Animator;
class GameObject;
}

namespace popshop {

class ResumeAnimator : public engine::Component {
public:
    struct LayerInfo {
        int nameHash = 0;
        float time = 0.f;
    };

    AnimatorParameterPtr parameter;  // may be none

    void Save();
    void Restore();
    const std::vector<LayerInfo>& Layers() const { return layerInfo_; }
    // Saves every active ResumeAnimator in the target and below it.
    static void RestoreAnimator(engine::GameObject& target);

protected:
    void Awake() override;
    void OnEnable() override { Restore(); }

private:
    struct Value {
        float f = 0.f;
        int i = 0;
        bool b = false;
    };

    engine::Handle<engine::Animator> animator_;
    std::vector<LayerInfo> layerInfo_;
    std::optional<std::vector<Value>> parameters_;
};

}  // namespace popshop
