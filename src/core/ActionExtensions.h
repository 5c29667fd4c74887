// ActionExtensions: shared do-nothing callbacks that stand in for an absent callback, so that a
// receiver calls its delegate without a null test.
#pragma once

#include <functional>

namespace popshop {

class ActionExtensions {
public:
    ActionExtensions() = delete;

    static inline const std::function<void()> EmptyAction = [] {};
    static inline const std::function<void(float)> EmptyActionFloat = [](float) {};
    static inline const std::function<void(bool)> EmptyActionBool = [](bool) {};
};

}  // namespace popshop
