// A data asset listing an animator controller's parameters, for ResumeAnimator to save and
// restore by name hash and type.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"

namespace popshop {

enum class ParameterType { NONE = 0, BOOL = 1, FLOAT = 2, INT = 3, TRIGGER = 4 };

struct AnimatorParameterInfo {
    ParameterType type = ParameterType::NONE;
    int hashName = 0;
    std::string name;  // for people reading the asset; not used at run time
};

struct AnimatorParameter {
    engine::AnimatorControllerPtr animatorController;
    std::vector<AnimatorParameterInfo> parameterInfos;
};

using AnimatorParameterPtr = std::shared_ptr<const AnimatorParameter>;

}  // namespace popshop
