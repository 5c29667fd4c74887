// One stage button of the mini-game's stage list: its best score, and while it is locked the
// lock with the score the stage before needs.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/rx/Observable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Unit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "minigame/ScrollGameStageData.h"

namespace popshop {

class StageSelectItemView : public engine::Component {
public:
    engine::Handle<engine::ui::Text> stageHiScore;
    engine::Handle<engine::ui::Button> button;
    engine::Handle<engine::GameObject> lockObject;
    engine::Handle<engine::ui::Text> lockText;
    engine::ReactiveProperty<int> hiScore{0};

    void SetData(const ScrollGameStageData& stage) { (void)stage; }
    // The lock text names the score the stage before needs; after a Hard stage there is none.
    void SetPrevStageData(const ScrollGameStageData& previous);
    void SetStageHiScore(int score) { hiScore.SetValue(score); }
    void SetStageActive(bool active);
    engine::Observable<engine::Unit> OnClick() const;

protected:
    void Start() override;
};

}  // namespace popshop
