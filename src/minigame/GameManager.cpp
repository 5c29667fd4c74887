// The mini-game scene's controller. Index: set-up (menu, run input, stage list), the stage
// start and the daily count, a run (reset, timer, pickups and obstacles, end, retry).
#include "minigame/GameManager.h"

#include <stdexcept>

#include "core/Const.h"
#include "core/GameClock.h"
#include "core/GameDataManager.h"
#include "core/GameObjectExtensions.h"
#include "core/SpreadsheetDataManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/rx/FrameStreams.h"
#include "minigame/HeaderView.h"
#include "minigame/Player.h"
#include "minigame/ResultManager.h"
#include "minigame/ScrollGameSound.h"
#include "minigame/ScrollGameWatchVideoDialog.h"
#include "minigame/StageItem.h"
#include "minigame/StageManager.h"
#include "minigame/StageSelectView.h"
#include "shell/UIVisibleController.h"
#include "shop/MainScreenProgress.h"

namespace popshop {
namespace {

// Runs the mini-game scene through two reactive values: the menu state chooses between stage list
// and run, and the game state takes a run from Ready through Play to Success. Choosing a stage
// counts the play, resets the run and opens it; a tap then starts the timer and movement, and the
// end of the timer leads to the result. Subscriptions made in Start live as long as the manager,
// while those of a single run sit in gameCompositeDisposable and are dropped at the next reset.
bool TapOrSpaceDown() {
    return engine::Input::GetMouseButtonDown(0) || engine::Input::GetKeyDown(engine::KeyCode::Space);
}

// An id without a record counts as a score of 0, so a stage that was not played yet needs no
// special case.
int ScoreOf(const std::vector<ScrollGameScoreData>& list, int id) {
    for (const auto& record : list)
        if (record.Id == id) return record.Score;
    return 0;
}

}  // namespace

// ---- set-up ----

void GameManager::Start() {
    menuState.AddTo(*this);
    state.AddTo(*this);
    scoreCount.AddTo(*this);
    gameCompositeDisposable.AddTo(*this);
    scoreUpdate_.AddTo(*this);
    // Both states are set before anything subscribes, so the handlers wired below begin with the
    // stage list and a waiting run.
    menuState.SetValue(MenuState::StageSelect);
    state.SetValue(GameState::Ready);
    // A full heart gauge offers the level-up on the stage list, never in the middle of a run.
    LevelUpOffer offer = MainScreenProgress::FrameOffer();
    // The offer counts as busy exactly while the menu state is Game.
    offer.busy = menuState.AsObservable().Select([](MenuState menu) { return menu == MenuState::Game; });
    MainScreenProgress::Wire(*this, std::move(offer));
    WireMenu();
    WireRun();
    WireStageList();
}

void GameManager::WireMenu() {
    menuState
        .Subscribe([this](MenuState menu) {
            // The list and the footer bars are shown together, and the header takes their place
            // during a run.
            const bool list = menu == MenuState::StageSelect;
            if (auto* view = stageSelectView.get()) view->gameObject().SetActive(list);
            if (auto* bars = footerManager.get()) bars->SetActive(list);
            if (auto* header = headerView.get()) header->gameObject().SetActive(!list);
            switch (menu) {
                case MenuState::StageSelect:
                    ScrollGameSound::PlayBGM("bgm_Main");
                    if (auto* result = resultManager.get()) result->gameObject().SetActive(false);
                    return;
                case MenuState::Game: ScrollGameSound::PlayBGM("bgm_minigame"); return;
            }
            // Both known states return inside the switch, so only a value outside the enum's
            // handled cases arrives here.
            throw std::out_of_range("GameManager: menuState " + std::to_string(static_cast<int>(menu)));
        })
        .AddTo(*this);
    scoreCount
        .Subscribe([this](int score) {
            if (auto* header = headerView.get()) header->ChangeItemCount(score);
        })
        .AddTo(*this);
    if (auto* result = resultManager.get())
        result->OnClose()
            .ThrottleFirst(ClickThrottleSeconds)
            .Subscribe([this] {
                ScrollGameSound::ChangeVolumeUniqueBGM(1.f);
                // The daily count is renewed and the list refreshed before the menu changes, so
                // the stage list appears with the new scores and unlocked stages. The menu handler
                // then hides the result.
                UpdatePlayCount();
                scoreUpdate_.OnNext(engine::Unit());
                menuState.SetValue(MenuState::StageSelect);
            })
            .AddTo(*this);
}

void GameManager::WireRun() {
    engine::rx::EveryUpdate()
        .Subscribe([this](std::int64_t) {
            // Requires both states, because the game state is already Ready while the stage list
            // is showing and a tap there must not start a run.
            if (menuState.Value() == MenuState::Game && state.Value() == GameState::Ready && TapOrSpaceDown())
                state.SetValue(GameState::Play);
        })
        .AddTo(*this);
    state
        .Subscribe([this](GameState now) {
            GameObjectExtensions::SetActive(readyObject, now == GameState::Ready);
            if (now == GameState::Play) {
                // Remembers the frame of the starting tap so that the movement update can leave
                // that frame out.
                playEnteredFrame_ = engine::Time::frameCount();
                StartTimer();
            }
        })
        .AddTo(*this);
    // The start position and camera offset must be known before the Ready subscription below,
    // which can call FollowPlayer as soon as it is made.
    if (auto* runner = player.get()) characterBeginPos = runner->transform().position();
    // Takes out just the runner's starting x. With the camera at x 3 and the runner at x -2 the
    // offset is 5, so a runner at x 10 puts the camera at 15, while height and depth keep their
    // original values.
    if (auto* camera = mainCamera.get()) cameraOffset_ = camera->position() - engine::Vector3{characterBeginPos.x, 0.f, 0.f};
    state.AsObservable()
        .Where([](GameState now) { return now == GameState::Ready; })
        .Subscribe([this](GameState) { FollowPlayer(); })
        .AddTo(*this);
    engine::rx::EveryUpdate()
        .Subscribe([this](std::int64_t) {
            Player* runner = player.get();
            // The update that begins a run comes earlier in the same frame, and its tap still
            // reads as pressed here. Without the frame check the starting tap would also make the
            // runner jump.
            if (!runner || state.Value() != GameState::Play || engine::Time::frameCount() == playEnteredFrame_) return;
            if (TapOrSpaceDown()) runner->Jump();
            runner->Move();
            // The camera follows after the move, so it uses this frame's position and does not lag
            // by one frame.
            FollowPlayer();
        })
        .AddTo(*this);
    if (auto* runner = player.get()) {
        runner->OnHitItem().Subscribe([this](engine::Collider2D* collider) { OnItem(collider); }).AddTo(*this);
        runner->OnHitObstacle().Subscribe([this](engine::Collider2D* collider) { OnObstacle(collider); }).AddTo(*this);
    }
}

void GameManager::WireStageList() {
    UpdatePlayCount();
    GameData& data = GameDataManager::GameData();
    // The tutorial flag is set and saved as soon as the popup is shown, not when it is closed, so
    // leaving the scene early does not bring it back.
    const bool firstVisit = !HasFlag(data.FinishedFlags, TutorialFlag::ScrollGame);
    GameObjectExtensions::SetActive(tutorialPopupObject, firstVisit);
    if (firstVisit) {
        data.FinishedFlags = data.FinishedFlags | TutorialFlag::ScrollGame;
        GameDataManager::SaveGameData();
    }

    auto& sheets = SpreadsheetDataManager::Instance();
    // Rows of other places are filtered out and the sheet order is kept. That order matters: the
    // first place row gives the total score, the second the recipe, and each stage is unlocked by
    // the one before it.
    for (const auto& row : sheets.GetBaseDataList<ScrollGamePlaceData>(Const::ScrollGamePlaceDataSheet))
        if (row->placeId == PlaceId) levelPlaceList_.push_back(row);
    for (const auto& row : sheets.GetBaseDataList<ScrollGameStageData>(Const::ScrollGameStageDataSheet))
        if (row->placeId == PlaceId) stageList_.push_back(row);

    StageSelectView* view = stageSelectView.get();
    if (!view) return;
    view->SetPlaceData(levelPlaceList_);
    // The subscription is made before the notification at the end of this method, which fills in
    // the first scores and locks.
    scoreUpdate_.Subscribe([this] { RefreshStageList(); }).AddTo(*this);
    const auto& buttons = view->ItemViewList();
    // Stages and buttons are paired by index and the shorter list sets the limit, so surplus
    // stages get no button and surplus buttons are left as they are.
    for (std::size_t i = 0; i < stageList_.size() && i < buttons.size(); ++i) {
        StageSelectItemView* button = buttons[i].get();
        if (!button) continue;
        button->SetData(*stageList_[i]);
        if (i > 0) button->SetPrevStageData(*stageList_[i - 1]);
        // The click handler holds its own shared pointer to the row, so it does not depend on the
        // loop index or on the list staying unchanged.
        const auto stage = stageList_[i];
        button->OnClick().ThrottleFirst(ClickThrottleSeconds).Subscribe([this, stage] { StartStage(stage); }).AddTo(*this);
    }
    scoreUpdate_.OnNext(engine::Unit());
}

void GameManager::RefreshStageList() {
    StageSelectView* view = stageSelectView.get();
    if (!view) return;
    const GameData& data = GameDataManager::GameData();
    if (!levelPlaceList_.empty()) {
        const int total = ScoreOf(data.ScrollGamePlaceScoreList, levelPlaceList_.front()->id);
        view->SetScore(total);
        // The place's second row is its recipe row.
        view->SetRecipeActive(levelPlaceList_.size() > 1 && total < levelPlaceList_[1]->needScore);
    }
    const auto& buttons = view->ItemViewList();
    for (std::size_t i = 0; i < stageList_.size() && i < buttons.size(); ++i) {
        StageSelectItemView* button = buttons[i].get();
        if (!button) continue;
        button->SetStageHiScore(ScoreOf(data.ScrollGameStageScoreList, stageList_[i]->id));
        // The first stage is open from the start. A later one opens when the best score of the
        // stage before reaches that stage's own need, so if stage one needs 50, a best of 49 keeps
        // stage two closed and 50 opens it.
        const bool open = i == 0 || ScoreOf(data.ScrollGameStageScoreList, stageList_[i - 1]->id) >= stageList_[i - 1]->needScore;
        button->SetStageActive(open);
    }
}

// ---- the stage start and the daily count ----

void GameManager::UpdatePlayCount() {
    GameData& data = GameDataManager::GameData();
    // The count returns to zero once the remaining time has run out. This changes the data in
    // memory and does not save it.
    if (data.GetScrollGameLimitTime().Ticks() <= 0) data.ScrollGameTodayPlayCount = 0;
}

void GameManager::StartStage(std::shared_ptr<ScrollGameStageData> stage) {
    // The first play of the period starts at once. Later ones go through the video dialog, and the
    // stage begins from its callback.
    if (GameDataManager::GameData().ScrollGameTodayPlayCount == 0) {
        BeginPlay(std::move(stage));
        return;
    }
    // The callback may come after the scene has closed, so it holds a handle and checks it instead
    // of keeping a raw pointer to the manager.
    engine::Handle<GameManager> self(*this);
    ScrollGameWatchVideoDialog::ShowDialog(
        [self, stage] {
            if (auto* manager = self.get()) manager->BeginPlay(stage);
        },
        {});
}

// Counts the play (saved with the run's result) and opens the run.
void GameManager::BeginPlay(std::shared_ptr<ScrollGameStageData> stage) {
    GameData& data = GameDataManager::GameData();
    data.ScrollGameLastPlayTime = GameClock::UtcNowBinary();
    data.ScrollGameTodayPlayCount += 1;
    // The sky and opening pieces are handed over before ResetGame, which calls ResetStage on the
    // same manager.
    if (auto* stages = stageManager.get()) {
        stages->SetSky(stage->Difficulty());
        stages->SetBeginStages(stage->GetBeginStagePrefabs());
    }
    ResetGame(levelPlaceList_, stage);
    // The menu changes last, so the run is fully reset before the start tap is accepted.
    menuState.SetValue(MenuState::Game);
}

// ---- a run ----

void GameManager::ResetGame(const PlaceRows& placeRows, std::shared_ptr<ScrollGameStageData> stage) {
    // Prepares a run for both a fresh start and a retry. It does not touch the menu state or the
    // daily count; the callers do that.
    levelPlaceList_ = placeRows;
    currentStage_ = std::move(stage);
    ScrollGameSound::ChangeVolumeUniqueBGM(1.f);
    if (auto* stages = stageManager.get()) stages->ResetStage();
    if (auto* runner = player.get()) {
        // The runner must be back at the start before the state becomes Ready at the end, because
        // that change moves the camera to the runner.
        runner->transform().SetPosition(characterBeginPos);
        runner->Stay(false);
        runner->ResetCount();
    }
    scoreCount.SetValue(0);
    if (auto* header = headerView.get()) header->ChangeTimeCount(timeLimit);
    if (auto* result = resultManager.get()) result->Reset();

    // Drops the timer, end handler, retry handler and pending result of the run before. Without
    // this, handlers would pile up and one finished run would be ended several times. It must come
    // before the new subscriptions, which go into the same container.
    gameCompositeDisposable.Clear();
    // The first value is the current state, delivered on subscribing. On a retry that is still
    // Success, and without the skip the new run would end at once.
    state.AsObservable()
        .Skip(1)
        .Where([](GameState now) { return now == GameState::Success; })
        .Subscribe([this](GameState) { EndRun(); })
        .AddTo(gameCompositeDisposable);
    if (auto* result = resultManager.get())
        result->OnRetry().ThrottleFirst(ClickThrottleSeconds).Subscribe([this] { Retry(); }).AddTo(gameCompositeDisposable);
    state.SetValue(GameState::Ready);
}

void GameManager::StartTimer() {
    ScrollGameSound::PlaySE("se_minigame_Start");
    countDownStarted_ = false;
    // The limit is copied, so changing timeLimit during a run does not bend the countdown.
    const float limit = timeLimit;
    // Ticks at once and then each second. With a limit of 3 it shows 3, 2, 1 and 0; the tick after
    // that gives -1, which TakeWhile turns into completion, and completion ends the run.
    engine::rx::Timer(0.0, 1.0)
        .Select([limit](std::int64_t k) { return static_cast<int>(limit - static_cast<float>(k)); })
        .TakeWhile([](int left) { return left >= 0; })
        .Subscribe(
            [this](int left) {
                HeaderView* header = headerView.get();
                if (header) header->ChangeTimeCount(static_cast<float>(left));
                // The exchange returns the old flag and sets it, so the warning sound and the
                // header's countdown start once per run. The comparison is strict and comes first,
                // so the flag stays false until the time is below CountDownFrom.
                if (left < CountDownFrom && !std::exchange(countDownStarted_, true)) {
                    ScrollGameSound::PlaySE("se_minigame_RemainingTimeLeft");
                    if (header) header->StartCountDown();
                }
            },
            [this] {
                if (auto* header = headerView.get()) header->ChangeTimeCount(0.f);
                state.SetValue(GameState::Success);
            })
        .AddTo(gameCompositeDisposable);
}

void GameManager::FollowPlayer() {
    Player* runner = player.get();
    engine::Transform* camera = mainCamera.get();
    // Only the runner's x is added to the offset, so a jump does not move the camera up and down.
    if (runner && camera) camera->SetPosition(cameraOffset_ + engine::Vector3{runner->transform().position().x, 0.f, 0.f});
}

void GameManager::OnItem(engine::Collider2D* collider) {
    Player* runner = player.get();
    // Pickups count just during play and not while the runner is in its hit state. The same guard
    // opens OnObstacle, so a second obstacle cannot hit a runner who is still recovering.
    if (state.Value() != GameState::Play || !runner || runner->IsHit()) return;
    auto* item = collider->GetComponent<StageItem>();
    if (!item || item->ItemType() != StageItem::Type::Item1) return;
    item->Effect();
    scoreCount.SetValue(scoreCount.Value() + item->Point());
    runner->AddCount();
    // Switching the collider off keeps one item from scoring twice if the runner touches it again.
    collider->SetEnabled(false);
}

void GameManager::OnObstacle(engine::Collider2D* collider) {
    Player* runner = player.get();
    if (state.Value() != GameState::Play || !runner || runner->IsHit()) return;
    auto* item = collider->GetComponent<StageItem>();
    if (!item || item->ItemType() != StageItem::Type::Obstacle) return;
    const engine::Vector3 at = runner->transform().position();
    // The hit is placed at the point of the obstacle nearest to the runner. An obstacle does not
    // change the game state, so the timer goes on and the run continues.
    runner->Hit(collider->ClosestPoint({at.x, at.y}));
    collider->SetEnabled(false);
}

void GameManager::EndRun() {
    ScrollGameSound::PlaySE("se_minigame_End");
    if (auto* runner = player.get()) runner->Result();
    // Score, place rows and stage are copied now, so the delayed result shows the run that ended
    // even if the fields change meanwhile.
    const int score = scoreCount.Value();
    const PlaceRows places = levelPlaceList_;
    const auto stage = currentStage_;
    // The delay belongs to the run's container, so a reset within that time cancels the result.
    engine::rx::Timer(ResultDelaySeconds)
        .Subscribe([this, score, places, stage](std::int64_t) {
            if (auto* result = resultManager.get()) result->ShowResult(score, places, *stage);
        })
        .AddTo(gameCompositeDisposable);
}

void GameManager::Retry() {
    // A retry asks for the video regardless of the daily count, since a play was already counted
    // when the run began. As in StartStage, a handle guards against the scene being gone when the
    // dialog answers.
    engine::Handle<GameManager> self(*this);
    ScrollGameWatchVideoDialog::ShowDialog(
        [self] {
            GameManager* manager = self.get();
            if (!manager) return;
            GameData& data = GameDataManager::GameData();
            data.ScrollGameLastPlayTime = GameClock::UtcNowBinary();
            data.ScrollGameTodayPlayCount += 1;
            // Calls ResetGame directly and not BeginPlay: the stage is the same and the menu is
            // already in the run, so the sky, opening pieces and menu state need no change.
            manager->ResetGame(manager->levelPlaceList_, manager->currentStage_);
        },
        {});
}

}  // namespace popshop
