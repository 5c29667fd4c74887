// The result panel of a mini-game run: records the stage's best score and the place's running
// total, pays the place's materials for the score and its recipe once the total reaches the
// target, saves, and shows the score, the material and the meter towards the recipe before
// offering Close and Retry (both handled by the scene's controller).
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Unit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigame/ScrollGamePlaceData.h"
#include "minigame/ScrollGameStageData.h"

namespace popshop {

struct ScrollGameScoreData;

class ResultManager : public engine::Component {
public:
    engine::Handle<engine::GameObject> titleObject, meterObject, detailObject;
    engine::Handle<engine::ui::Button> closeButton, retryButton;
    engine::Handle<engine::ui::Image> meterProgressImage;
    engine::Handle<engine::ui::Text> meterProgressText;
    engine::Handle<engine::ui::Text> materialNameText;  // the scene's label; not written here
    engine::Handle<engine::Transform> materialImageTarget;
    engine::Handle<engine::ui::Text> materialAmountText, scoreText;
    float detailOffset = 0.f;       // height of the detail block when the place has no recipe
    float progressDuration = 0.5f;  // the meter's animation
    float waitButtonActive = 0.5f;  // before the buttons appear (after the meter, when there is one)
    float waitProgress = 0.5f;      // before the meter moves
    float progressValue = 0.f;
    engine::Vector3 defaultDetailObjectPos;

    using PlaceRows = std::vector<std::shared_ptr<ScrollGamePlaceData>>;
    void ShowResult(int score, const PlaceRows& placeRows, const ScrollGameStageData& stage);
    void Reset();
    // Moves the meter from its value to `value` (clamped to 0..1), over progressDuration when
    // animated, else on the next frame.
    void SetProgress(float value, bool animated, std::function<void()> onComplete = {});
    engine::Observable<engine::Unit> OnClose() const;
    engine::Observable<engine::Unit> OnRetry() const;

    // The record of `id` in a score list, made with Score 0 when there is none.
    static ScrollGameScoreData& FindOrAddScore(std::vector<ScrollGameScoreData>& list, int id);

protected:
    void Awake() override;

private:
    void ShowMeter(float progress);
    void ShowButtons();
};

}  // namespace popshop
