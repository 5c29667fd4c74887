// The darkening backdrop behind every dialog and the conversation: a black image over the whole
// canvas with an Animator whose controller every dialog shares. It fades in when the dialog
// opens, and "CloseTrigger" fades it out over the 0.25 s the dialog takes to close
// ("OpenTrigger" fades it back in).
#pragma once
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace popshop {

struct DialogBackdrop {
    static constexpr float ShownAlpha = 0.6f;
    static constexpr float OpenSeconds = 0.15f;
    static constexpr float CloseSeconds = 0.25f;

    // The one controller: "Open" (default, fades in) and "Close", reached from any state by
    // "OpenTrigger" and "CloseTrigger".
    static const engine::AnimatorControllerPtr& Controller();
    // Adds the backdrop as the first child of `parent`, stretched over it; returns its animator.
    static engine::Animator& Make(engine::Transform& parent);
};

}  // namespace popshop
