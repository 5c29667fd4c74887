// The cooker's collection dialog (scene AutomaticCookingComplete): the products of the finished
// run as tiles; collecting puts them on the shelf and into the tanks, or first warns when some
// would find no tank.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "kitchen/AutoCookPopcornView.h"
#include "kitchen/AutoCookRun.h"
#include "shell/DialogClosing.h"

namespace popshop {

class AutoCookCompleteView : public engine::Component {
public:
    static inline const std::string CallbackTag = "AutoCookCompleteViewCallback";
    static constexpr double GetThrottleSeconds = 0.3;

    AnimatorTrigger backgroundAnimator;
    engine::Handle<engine::ui::Button> closeButton, getButton;
    std::vector<engine::Handle<AutoCookPopcornView>> popcorns;

    static void ShowDialog(std::function<void()> onClose);
    // Places the products at grade Normal (shelf first, each saved), ends the run, advances the
    // cooker's level and saves.
    static void Store(const AutoCookProducts& products);
    // Tile j shows product j when there is one; the others hide. The tiles' layout is rebuilt at
    // the end of the frame.
    static void ShowTiles(engine::Component& owner, const std::vector<engine::Handle<AutoCookPopcornView>>& tiles,
                          const AutoCookProducts& products, bool red);

protected:
    void Start() override;

private:
    AutoCookProducts products_;
};

}  // namespace popshop
