// The customisation screen's own controls: the customise level, the close and the information
// buttons.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Unit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace popshop {

class ShopCustomizeView : public engine::Component {
public:
    engine::Handle<engine::ui::Text> levelText;
    engine::Handle<engine::ui::Button> closeButton, infoButton;

    void SetLevel(int level);  // "Lv.{0}"
    // Clicks until the view is destroyed.
    engine::Observable<engine::Unit> OnCloseObservable();
    engine::Observable<engine::Unit> OnClickInfoObservable();
};

}  // namespace popshop
