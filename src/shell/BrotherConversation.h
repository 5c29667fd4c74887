// The brothers' conversation dialog: one line per tap, spoken by the blue brother, the pink one
// or both with their faces; the tap after the last line closes it and runs the opener's callback.
#pragma once
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "shell/BrotherScriptData.h"
#include "shell/DialogClosing.h"

namespace popshop {

// A conversation opened without its lines.
struct ConversationDataError : std::logic_error {
    using std::logic_error::logic_error;
};

class BrotherConversation : public engine::Component {
public:
    static inline const std::string ScriptDataTag = "BrotherConversationScriptData";
    static inline const std::string CallbackTag = "BrotherConversationCallback";
    static constexpr double TapThrottleSeconds = 0.1;

    AnimatorTrigger backgroundAnimator;
    AnimatorTrigger brotherBlueAnimator;
    AnimatorTrigger brotherPinkAnimator;
    engine::Handle<engine::Transform> brotherBlue;  // the figures the face animators sit on
    engine::Handle<engine::Transform> brotherPink;
    engine::Handle<engine::Transform> brotherBlueTarget, brotherPinkTarget;
    engine::Handle<engine::Transform> brotherBlueBothTarget, brotherPinkBothTarget;
    engine::Handle<engine::GameObject> blueNameObject, pinkNameObject, bothNameObject;
    engine::Handle<engine::ui::Text> brotherText;

    // Stores the lines and the callback under the two tags and opens the dialog. Without a
    // callback any stale one is removed first, so it cannot run again.
    static void Open(std::vector<BrotherScriptData> rows, std::function<void()> onComplete);

    void SetData(const BrotherScriptData& row);
    int TapCount() const { return taps_; }

    static std::string FaceName(BlueFaceType face);
    static std::string FaceName(PinkFaceType face);

protected:
    void Start() override;

private:
    void OnTap();
    void Close();

    std::vector<BrotherScriptData> rows_;
    int taps_ = 0;
    bool closing_ = false;
};

}  // namespace popshop
