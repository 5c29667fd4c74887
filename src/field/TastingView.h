// The tasting dialog (scene Tasting): the flavour of the tank chosen for tasting, following the
// screen's choice while it is open, and the buttons that give the tank for tasting or close.
// It fades out for half a second, without shrinking, before its callback runs.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/rx/Observable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "core/ProductData.h"
#include "shell/DialogClosing.h"

namespace popshop {

class TastingView : public engine::Component {
public:
    static inline const std::string TastingDataTag = "TastingData";
    static constexpr float CloseSeconds = 0.5f;
    static constexpr double TastingTapThrottle = 0.3;

    using Choice = std::pair<int, std::shared_ptr<ProductData>>;  // tank number, its flavour or none
    struct Data {
        engine::Observable<Choice> choices;  // the current choice at once, then every new one
        std::function<void()> close;
        std::function<void()> tasting;
    };

    AnimatorTrigger backgroundAnimator;
    engine::Handle<engine::ui::Button> closeButton, tastingButton;
    engine::Handle<engine::ui::Text> popcornName;
    engine::Handle<engine::Transform> packageImageTarget;

    static void ShowDialog(engine::Observable<Choice> choices, std::function<void()> close, std::function<void()> tasting);

protected:
    void Start() override;

private:
    void CloseThen(std::function<void()> callback);
};

}  // namespace popshop
