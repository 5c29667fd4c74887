// The thanks dialog of a delivered bulk order (scene BulkOrderAchievement): the caller's thanks,
// the reward and the bonus for perfect items. Its close hands the world positions of its coin and
// heart icons to the opener, whose reward flights start there.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/DialogClosing.h"

namespace popshop {

class BulkOrderCharacter;

class BulkOrderAchievedView : public engine::Component {
public:
    static inline const std::string CallbackTag = "BulkOrderAchievedViewCallback";
    using Callback = std::function<void(engine::Vector3 coinPos, engine::Vector3 heartPos)>;

    AnimatorTrigger backgroundAnimator;
    engine::Handle<engine::ui::Button> closeButton;
    engine::Handle<engine::ui::Text> heartText, coinText, bonusCoinText, messageText;
    engine::Handle<BulkOrderCharacter> bulkOrderCharacter;
    engine::Handle<engine::ui::Image> orderCharacterImage;
    engine::Handle<engine::Transform> heartIconTransform, coinIconTransform;  // where the flights start

    static void ShowDialog(Callback onComplete);

protected:
    void Start() override;
};

}  // namespace popshop
