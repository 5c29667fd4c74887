// The close step every dialog of the game shares: its content vanishes (local scale 0), the
// backdrop animator gets "CloseTrigger", and 0.25 s of game time later the cached callback runs
// and the dialog's scene unloads. Also the first-click-only wiring of close buttons.
#pragma once
#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Unit.h"
#include "shell/GameScenes.h"

namespace popshop {

// Sets a named trigger on an animator the scene wired in; empty when there is none.
using AnimatorTrigger = std::function<void(const std::string& trigger)>;
// An engine animator as a trigger target; the trigger is dropped once the animator is gone.
AnimatorTrigger TriggerOn(engine::Animator& animator);
// A button's click stream as the scene wires it in.
using ClickStream = engine::Observable<engine::Unit>;

class DialogClosing {
public:
    static inline const std::string OpenTrigger = "OpenTrigger";
    static inline const std::string CloseTrigger = "CloseTrigger";
    static constexpr float CloseSeconds = 0.25f;

    // Hides `content` at once, fires "CloseTrigger", and after 0.25 s runs `callback` (when
    // set) and then `after` on `owner`.
    static engine::Coroutine Close(engine::Component& owner, engine::Transform* content,
                                   const AnimatorTrigger& background, std::function<void()> callback,
                                   std::function<void()> after);
    // The same, ending in TransitionManager::UnloadScene(scene).
    static engine::Coroutine CloseScene(engine::Component& owner, engine::Transform* content,
                                        const AnimatorTrigger& background, GameScenes scene,
                                        std::function<void()> callback = {});

    // Calls `onClick` for the first click only; the subscription ends with `owner`.
    static void OnFirstClick(engine::Component& owner, const ClickStream& clicks, std::function<void()> onClick);
};

}  // namespace popshop
