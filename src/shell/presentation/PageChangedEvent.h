// The page a paged scroll view has settled on, for listeners set in the scene.
#pragma once

#include "engine/ui/UiEvent.h"

namespace popshop {

class PageChangedEvent : public engine::ui::UiEvent<int> {};

}  // namespace popshop
