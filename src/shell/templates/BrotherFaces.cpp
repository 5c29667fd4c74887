// The face controllers of the two brothers, their faces taken from the script's face numbers.
#include "shell/templates/BrotherFaces.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "shell/BrotherConversation.h"
#include "shell/templates/AnimatedGraphics.h"

namespace popshop {
namespace {

// Every named face of an enumeration numbered from 1.
template <class Face>
std::vector<std::string> FacesOf() {
    // Counts up from 1 until FaceName answers with the number itself, which marks a value that has
    // no name. If 1 to 5 are named, 6 yields "6" and five names are returned. The numbering must
    // therefore have no gaps, as names after a gap would be left out.
    std::vector<std::string> names;
    for (int i = 1;; ++i) {
        std::string name = BrotherConversation::FaceName(static_cast<Face>(i));
        if (name == std::to_string(i)) return names;
        names.push_back(std::move(name));
    }
}

}  // namespace

const std::vector<std::string>& BrotherFaces::BlueFaces() {
    // Built on the first call and kept, so the returned reference stays valid for later callers.
    static const std::vector<std::string> faces = FacesOf<BlueFaceType>();
    return faces;
}

const std::vector<std::string>& BrotherFaces::PinkFaces() {
    static const std::vector<std::string> faces = FacesOf<PinkFaceType>();
    return faces;
}

engine::AnimatorControllerPtr BrotherFaces::Controller(const std::string& prefix, const std::vector<std::string>& faces) {
    auto controller = std::make_shared<engine::AnimatorController>();
    auto& layer = controller->AddLayer("Base Layer");
    for (const auto& face : faces) {
        // The face name serves as both trigger and state, and with the prefix as clip name and
        // sprite path, so a renamed face needs a picture renamed to match.
        controller->AddParameter(face, engine::AnimatorControllerParameterType::Trigger);
        auto clip = std::make_shared<engine::AnimationClip>(prefix + face);
        // A single key at time 0 holds the same picture for the whole clip.
        clip->SetSpriteKeys("", {{0.f, prefix + face}});
        clip->SetLength(0.1f);
        layer.AddState(face, clip);
        layer.AddAnyStateTransition(face).AddCondition(engine::AnimatorConditionMode::If, face);
    }
    return controller;
}

engine::Animator& BrotherFaces::Attach(engine::ui::Image& figure, const engine::AnimatorControllerPtr& controller) {
    // The clips change the picture through this target, so it has to be on the same object as the
    // image and the animator.
    figure.gameObject().AddComponent<ImageSpriteTarget>();
    auto& animator = figure.gameObject().AddComponent<engine::Animator>();
    animator.SetController(controller);
    return animator;
}

}  // namespace popshop
