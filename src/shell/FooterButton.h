// One tab of the footer: shows whether its screen is the current one (sprite, on/off objects)
// and is not pressable while selected.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Unit.h"
#include "engine/ui/Button.h"

namespace popshop {

class FooterButton : public engine::Component {
public:
    static constexpr int DelayCount = 2;  // frames before the on/off objects follow

    engine::SpritePtr onSprite, offSprite;
    engine::Handle<engine::GameObject> onObject, offObject;

    // The tab's clicks; the stream ends with the button.
    engine::Observable<engine::Unit> ClickObservable();
    void SetSelected(bool selected);
    engine::ui::Button* button() const { return button_.get(); }

protected:
    void Awake() override;

private:
    engine::Handle<engine::ui::Button> button_;
};

}  // namespace popshop
