// A tab of the shop's header: selected and not selected looks. The material tab also carries the
// sale countdown and the sale-video button; while it is enabled its once-a-second tick shows the
// hourly or bought sale's time left and has the list apply or lift the sale prices.
#pragma once
#include <functional>

#include "engine/base/DateTime.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Observable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace popshop {

class ShopHeaderTabView : public engine::Component {
public:
    static constexpr float TickSeconds = 1.f;

    engine::Handle<engine::ui::Button> button, m_videobutton;
    engine::Handle<engine::GameObject> onObject, offObject;
    engine::Handle<engine::ui::Text> timetextObject;  // none: this tab runs no tick
    engine::Handle<engine::GameObject> timePlate;     // the countdown's pill: shown only with a countdown
    std::function<void(bool)> freshSale;              // the list's refresh; the material tab only
    engine::DateTime dateTime;                        // the latest tick

    ShopHeaderTabView();

    engine::Observable<engine::Unit> ClickObservable();
    void SetToggle(bool active);
    // Opens the sale-video offer; a watched video starts the bought sale.
    void SaleVideo();
    // One run of the tick (the routine calls it every second).
    void Tick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine TickEverySecond();
    bool Selected() const;

    engine::Disposable videoClicks_;
};

}  // namespace popshop
