// How a tween component's progress runs: straight, or eased in and out.
#pragma once

namespace popshop {

enum class EasingType { Linear = 0, Smooth = 1 };

}  // namespace popshop
