// The kitchen's phone: ringing with its speech balloon when an order calls, waiting otherwise;
// tappable while it rings or while an order is open, with its title while it waits for the next
// order, and a badge once every item of the open order is cooked.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Unit.h"
#include "engine/ui/Button.h"

namespace popshop {

class BulkOrderIndicatorView : public engine::Component {
public:
    static inline const int Ring = engine::Animator::StringToHash("Ring");
    static inline const int Wait = engine::Animator::StringToHash("Wait");
    static inline const int Speech = engine::Animator::StringToHash("Speech");

    engine::Handle<engine::ui::Button> button;
    engine::Handle<engine::Animator> phoneAnimator, indicatorAnimator;
    engine::Handle<engine::GameObject> titleObject, balloonObject, completedBadgeObject;

    engine::Observable<engine::Unit> TappedPhone();
    void SetIndicate(bool receive, bool achieved);
    void SetBadgeActive(bool active);
};

}  // namespace popshop
