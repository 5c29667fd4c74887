// A marker scenes place beside sprite renderers; it has no fields and does nothing.
#pragma once

#include "engine/core/Component.h"

namespace popshop {

class SpriteRendererSpriteSwapper : public engine::Component {};

}  // namespace popshop
