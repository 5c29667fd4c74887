// The mini-game's debug panel as shipped: it removes its own buttons (reset scores, reset the
// day's plays, best scores everywhere) when it is created and does nothing else.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/rx/ReactiveProperty.h"

namespace popshop {

class DebugGame : public engine::Component {
public:
    engine::ReactiveProperty<bool> isDebug{false};
    engine::Handle<engine::GameObject> lineRendererCenter, lineRendererFront, character;
    engine::Handle<engine::GameObject> resetScoreButton, resetPlayCountButton, allHiScoreButton;

protected:
    void Awake() override;
};

}  // namespace popshop
