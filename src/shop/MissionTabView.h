// A tab of the mission dialog (Normal or Daily): its button, the on and off looks and the badge
// that says a reward waits on that tab.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Unit.h"
#include "engine/ui/Button.h"

namespace popshop {

class MissionTabView : public engine::Component {
public:
    engine::Handle<engine::ui::Button> button;
    engine::Handle<engine::GameObject> onObject, offObject, indicator;

    // Clicks of the tab until it is destroyed.
    engine::Observable<engine::Unit> ClickObservable();
    void SetToggle(bool active);
    void SetIndicator(bool active);
};

}  // namespace popshop
