// The brothers' face animators: one state per face, each showing that face's picture
// ("Shell/Brothers/Blue_Happy"), reached from any state by the trigger named after the face
// ("Happy"). A trigger that names no face changes nothing.
#pragma once
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/ui/Image.h"

namespace popshop {

struct BrotherFaces {
    static const std::vector<std::string>& BlueFaces();
    static const std::vector<std::string>& PinkFaces();
    // The controller for the pictures under `prefix` ("Shell/Brothers/Blue_"); "Normal" first.
    static engine::AnimatorControllerPtr Controller(const std::string& prefix, const std::vector<std::string>& faces);
    // Puts a face animator with that controller on the figure's object.
    static engine::Animator& Attach(engine::ui::Image& figure, const engine::AnimatorControllerPtr& controller);
};

}  // namespace popshop
