// AnimatorExtensions: the first state behaviour of a type on an animator.
#pragma once

#include "engine/anim/Animator.h"

namespace popshop {

class AnimatorExtensions {
public:
    AnimatorExtensions() = delete;

    // The animator's first state behaviour of type T goes to the callback; true if there was one.
    template <class T, class Callback>
    static bool FindBehaviour(const engine::Animator& animator, Callback&& callback) {
        T* behaviour = animator.GetBehaviour<T>();
        if (!behaviour) return false;
        callback(*behaviour);
        return true;
    }
};

}  // namespace popshop
