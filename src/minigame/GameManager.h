// The controller of the mini-game scene. Its menu shows the stage list (with the footer) or a
// run (with the run header). A run: Ready until a tap or Space, then Play for `timeLimit`
// seconds while the pink brother runs, jumps on taps, collects pickups and is knocked down by
// obstacles, the camera following him; Success shows the result panel a second later. Retry
// plays again through a rewarded video; Close goes back to the stage list. Plays are counted per
// local day: the first is free, the others need a video (see StartStage).
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "minigame/ScrollGamePlaceData.h"
#include "minigame/ScrollGameStageData.h"
#include "shell/UIVisibleController.h"

namespace engine {
class Collider2D;
}

namespace popshop {

class HeaderView;
class Player;
class ResultManager;
class StageManager;
class StageSelectView;

enum class MenuState { StageSelect = 0, Game = 1 };
enum class GameState { Ready = 0, Play = 1, Success = 2, Failure = 3 };

class GameManager : public engine::Component {
public:
    static constexpr int PlaceId = 1;  // the place the scene plays
    static constexpr double ClickThrottleSeconds = 0.2;
    static constexpr double ResultDelaySeconds = 1.0;
    static constexpr int CountDownFrom = 6;  // the first second left below this starts the countdown

    float timeLimit = 30.f;
    engine::Handle<HeaderView> headerView;
    engine::Handle<Player> player;
    engine::Handle<StageSelectView> stageSelectView;
    engine::Handle<UIVisibleController> footerManager;  // the main screen's bars, shown with the stage list
    engine::Handle<StageManager> stageManager;
    engine::Handle<ResultManager> resultManager;
    engine::Handle<engine::GameObject> readyObject;
    engine::Handle<engine::GameObject> tutorialPopupObject;
    engine::Handle<engine::Transform> mainCamera;
    engine::ReactiveProperty<MenuState> menuState{MenuState::StageSelect};
    engine::ReactiveProperty<GameState> state{GameState::Ready};
    engine::ReactiveProperty<int> scoreCount{0};
    engine::CompositeDisposable gameCompositeDisposable;
    engine::Vector3 characterBeginPos;

    using PlaceRows = std::vector<std::shared_ptr<ScrollGamePlaceData>>;
    using StageRows = std::vector<std::shared_ptr<ScrollGameStageData>>;

    // Prepares a run on the stage: the stage and the player back at the start, score 0, Ready.
    void ResetGame(const PlaceRows& placeRows, std::shared_ptr<ScrollGameStageData> stage);
    // Clears today's play count once the first local midnight after the last play has passed;
    // does not save.
    static void UpdatePlayCount();
    // A stage button's click: free when no play was started today, else through the video offer.
    void StartStage(std::shared_ptr<ScrollGameStageData> stage);

    const PlaceRows& LevelPlaceList() const { return levelPlaceList_; }
    const StageRows& StageList() const { return stageList_; }

protected:
    void Start() override;

private:
    void WireMenu();
    void WireRun();
    void WireStageList();
    void RefreshStageList();
    void BeginPlay(std::shared_ptr<ScrollGameStageData> stage);
    void StartTimer();
    void EndRun();
    void Retry();
    void FollowPlayer();
    void OnItem(engine::Collider2D* collider);
    void OnObstacle(engine::Collider2D* collider);

    PlaceRows levelPlaceList_;
    StageRows stageList_;
    std::shared_ptr<ScrollGameStageData> currentStage_;
    engine::Subject<engine::Unit> scoreUpdate_;
    engine::Vector3 cameraOffset_;
    int playEnteredFrame_ = -1;
    bool countDownStarted_ = false;
};

}  // namespace popshop
