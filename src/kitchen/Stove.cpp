// The stove's tap.
#include "kitchen/Stove.h"

#include "shell/TransitionManager.h"

namespace popshop {

void Stove::OnPointerClick(engine::PointerEventData& /*eventData*/) { TransitionManager::Instance().LoadScene(GameScenes::Cooking); }

}  // namespace popshop
