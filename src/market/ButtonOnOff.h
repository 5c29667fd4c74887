// A two-state button of the customisation screen: its clicks, and which of its two looks shows.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Unit.h"
#include "engine/ui/Button.h"

namespace popshop {

class ButtonOnOff : public engine::Component {
public:
    engine::Handle<engine::ui::Button> button;
    engine::Handle<engine::GameObject> onObject, offObject;

    // The button's clicks, ending when this view is destroyed.
    engine::Observable<engine::Unit> OnClickObservable();
    void SetActive(bool isOn);
};

}  // namespace popshop
