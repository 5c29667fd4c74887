// The mini-game screen (scene MiniGame): the world the pink brother runs through (camera with
// the three skies, the stage holder, the runner with his two hit areas and pickup marks) and
// the canvas over it: the stage list, the run header with the countdown, the start prompt, the
// result panel, the first-visit explanation, and the main screen's header and footer.
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Colliders2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "core/AnimationCurveExtensions.h"
#include "engine/core/ObjectTemplate.h"
#include "minigame/DebugGame.h"
#include "minigame/GameManager.h"
#include "minigame/HeaderView.h"
#include "minigame/Player.h"
#include "minigame/ResultManager.h"
#include "minigame/StageManager.h"
#include "minigame/StageSelectView.h"
#include "minigame/scenes/MiniGameScenes.h"
#include "minigame/templates/ScrollGameTemplates.h"
#include "shell/scenes/ShellScenes.h"
#include "shell/scenes/ShellUi.h"
#include "shell/scenes/WorldSprite.h"

namespace popshop {
namespace {

using namespace ui;
using namespace ScrollGameLayout;

// Builds the mini-game scene in code: objects are created, given components and joined by setting
// the handles those components hold. BuildMiniGameScene at the end drives it, making the manager
// object first, then the stage holder, runner and camera, and then the canvas parts in a callback
// of BuildMainScreenBars. Most helpers return what they made, and the caller stores it in the
// manager or view that works with it. Objects whose components need their fields on waking are
// kept inactive until these are set, so the order of the SetActive calls matters.
const engine::Color kBrown = Hex("#5a3212");
// The orthographic size is half the view's height: 2 × 4.8 = 9.6 units over 960 pixels. The 540
// pixels of width then show 5.4 units.
constexpr float kCameraSize = 4.8f;     // 100 pixels a unit in the 540 × 960 window
// With 2.7 units to either side of the camera, a runner at x 0 sees from -1.4 to 4.0, so most of
// the view lies ahead of him.
constexpr float kCameraLead = 1.3f;     // the camera looks this far ahead of the runner
constexpr float kJumpPeakTime = 0.38f;  // the jump rises over this, then falls as long
constexpr float kJumpHeight = 2.3f;
// The stage list's buttons, under the header's heart gauge and the place's boards.
constexpr float kButtonsTop = -600.f, kButtonStep = 158.f, kButtonHeight = 142.f;

// Scale and order change places on the way to world::Sprite, so a call to one can't simply be
// swapped for the other.
engine::SpriteRenderer& WorldSprite(engine::Transform& parent, const std::string& name, const std::string& sprite,
                                    engine::Vector3 at, engine::Vector2 scale, int order) {
    return world::Sprite(parent, name, sprite, at, order, scale);
}

// The difficulty's name is part of the sprite paths: "Easy" reads ScrollGame/Sky/Easy and
// ScrollGame/Sky/SunEasy, so a new difficulty needs both pictures. The parts take the sorting
// orders SkyOrder to SkyOrder + 3, from the air at the back to the hills in front.
engine::GameObject& Sky(engine::Transform& parent, const char* difficulty) {
    auto& sky = engine::GameObject::Create(std::string("Sky") + difficulty, &parent);
    const std::string folder = "ScrollGame/Sky/";
    WorldSprite(sky.transform(), "Air", folder + difficulty, {0.f, 0.f, 0.f}, {6.f, 10.f}, SkyOrder);
    WorldSprite(sky.transform(), "Sun", folder + "Sun" + difficulty, {1.6f, 3.2f, 0.f}, {1.f, 1.f}, SkyOrder + 1);
    WorldSprite(sky.transform(), "Cloud1", "ScrollGame/Cloud", {-1.5f, 2.4f, 0.f}, {1.f, 1.f}, SkyOrder + 2);
    WorldSprite(sky.transform(), "Cloud2", "ScrollGame/Cloud", {1.2f, 1.2f, 0.f}, {0.7f, 0.7f}, SkyOrder + 2);
    WorldSprite(sky.transform(), "Hills", "ScrollGame/Hill", {-0.8f, GroundY - 0.05f, 0.f}, {1.6f, 1.2f}, SkyOrder + 3);
    return sky;
}

// The skies are children of the camera, so they travel with it and stand still on the screen while
// the stage goes by. All three are left active here; it is SetSky that leaves one showing.
engine::Transform& BuildCamera(engine::Scene& scene, StageManager& stages) {
    auto& object = scene.CreateObject("Main Camera");
    object.SetTag("MainCamera");
    object.transform().SetLocalPosition({kCameraLead, 0.f, -10.f});
    auto& camera = object.AddComponent<engine::Camera>();
    camera.orthographicSize = kCameraSize;
    camera.backgroundColor = Hex("#8fd3ff");
    auto& skies = engine::GameObject::Create("BackGround", &object.transform());
    // Local z 30 under a camera at z -10 puts the skies at world z 20, behind the stage and the
    // runner at z 0.
    skies.transform().SetLocalPosition({0.f, 0.f, 30.f});
    auto& backGround = skies.AddComponent<BackGround>();
    backGround.skyA = &Sky(skies.transform(), "Easy");
    backGround.skyB = &Sky(skies.transform(), "Normal");
    backGround.skyC = &Sky(skies.transform(), "Hard");
    // StageManager reaches the skies through this list, so without the entry SetSky would change
    // nothing.
    stages.backGrounds.emplace_back(backGround);
    return object.transform();
}

// The offset of half the height stands the box on the runner's origin: a height of 1.6 gives an
// offset of 0.8, and the box reaches from 0 to 1.6. As a trigger it reports an overlap without
// pushing the runner or the stage.
engine::GameObject& HitArea(engine::Transform& runner, const std::string& name, engine::Vector2 size) {
    auto& area = engine::GameObject::Create(name, &runner);
    auto& box = area.AddComponent<engine::BoxCollider2D>();
    box.SetSize(size);
    box.SetOffset({0.f, size.y / 2.f});
    box.SetIsTrigger(true);
    return area;
}

// The runner's origin lies on the ground line, so the y values of his child objects are heights
// above his feet.
Player& BuildRunner(engine::Transform& world) {
    auto& object = engine::GameObject::Create("Player", &world);
    object.transform().SetLocalPosition({0.f, GroundY, 0.f});
    auto& body = object.AddComponent<engine::Rigidbody2D>();
    body.SetGravityScale(0.f);  // the run moves him; the body only lets his areas meet the stage
    body.SetFreezeRotation(true);
    WorldSprite(object.transform(), "Figure", "Shell/Brothers/Pink_Normal", {0.f, 0.8f, 0.f}, {0.5f, 0.5f}, RunnerOrder);
    auto& animator = object.AddComponent<engine::Animator>();
    animator.SetController(PinkRunnerController());

    // The marks and hit areas are set before the runner's Awake reads them.
    struct Parts {
        engine::GameObject *item, *obstacle, *marks[3];
    } parts{};
    // The pickup area is larger than the obstacle area on purpose of play: it reaches 0.5 to
    // either side and 1.6 up, the other 0.275 and 1.1. The runner can so collect what he passes
    // closely, while an obstacle has to come nearer to hit him.
    parts.item = &HitArea(object.transform(), "ItemHitCollider", {1.f, 1.6f});
    parts.obstacle = &HitArea(object.transform(), "ObstacleHitCollider", {0.55f, 1.1f});
    for (int i = 0; i < 3; ++i) {
        // For i = 0, 1, 2 the x is -0.4, 0 and 0.4, a row centred above the figure. The marks
        // start hidden.
        auto& mark = WorldSprite(object.transform(), "Level" + std::to_string(i + 1), "ScrollGame/Mark",
                                 {-0.4f + 0.4f * static_cast<float>(i), 1.95f, 0.f}, {0.7f, 0.7f}, RunnerOrder + 1);
        mark.gameObject().SetActive(false);
        parts.marks[i] = &mark.gameObject();
    }
    object.SetActive(false);  // Awake waits for the fields
    auto& player = object.AddComponent<Player>();
    player.animator = &animator;
    player.itemHitCollider = parts.item;
    player.obstacleHitCollider = parts.obstacle;
    player.level1 = parts.marks[0];
    player.level2 = parts.marks[1];
    player.level3 = parts.marks[2];
    player.jumpAnimationCurve = engine::AnimationCurve::EaseInOut(0.f, 0.f, kJumpPeakTime, kJumpHeight);
    // The curve itself holds just the rise. At time 0.57 the wrap reads it at 0.38 - 0.19 = 0.19,
    // half way up, which gives 1.15; at 0.76 it is back at 0. Without this mode the height would
    // stay at 2.3 after the peak.
    player.jumpAnimationCurve.postWrapMode = engine::WrapMode::PingPong;  // the way down mirrors the way up
    player.hitAnimationCurve = AnimationCurveExtensions::Smooth10();
    player.hitEffectPrefab = engine::ObjectTemplates::Find(ScrollGameHitEffectPath);
    object.SetActive(true);
    return player;
}

// ---- the canvas ----

engine::ui::Text& Text(engine::Transform& parent, const std::string& name, const Place& place, int size,
                       engine::Color color = kBrown) {
    // The label starts empty and waits for the component that holds its handle. It takes no taps,
    // so one that lands on the words reaches the button or panel below.
    auto& label = Label(parent, name, "", place, size, color);
    label.raycastTarget = false;
    return label;
}

// The index settles both place and badge, so the list's order from the top is Easy, Normal, Hard.
// The remainder keeps a larger index inside the three badges, which would then repeat.
StageSelectItemView& BuildStageButton(engine::Transform& list, int index) {
    static const char* const kBadges[] = {"Easy", "Normal", "Hard"};
    const char* badge = kBadges[index % 3];
    // Index 1 makes StageButton2 at y -600 - 158 = -758. The step is 16 more than the height of
    // 142, which is the gap between two buttons.
    auto& button = MakeButton(list, "StageButton" + std::to_string(index + 1), "ScrollGame/UI/StageButton", "",
                              {Top, {0.f, kButtonsTop - kButtonStep * static_cast<float>(index)}, {600.f, kButtonHeight}});
    auto& view = button.gameObject().AddComponent<StageSelectItemView>();
    view.button = &button;
    auto& tag = Picture(button.transform(), "Badge", std::string("ScrollGame/UI/Badge") + badge,
                        {{0.f, 0.5f}, {24.f, 0.f}, {190.f, 92.f}});
    tag.raycastTarget = false;
    TermLabel(tag.transform(), "Label", std::string("UI/ScrollGameDifficulty") + badge, {Center, {0.f, 2.f}, {180.f, 90.f}},
              34, engine::Color::white()).raycastTarget = false;
    view.stageHiScore = &Text(button.transform(), "HiScore", {{1.f, 0.5f}, {-30.f, 0.f}, {340.f, 80.f}}, 40);
    // The cover has the button's own size and is made after the badge and the score, so it is
    // drawn over them. Icon and text are its children, which lets SetStageActive show or hide the
    // whole lock through one object.
    auto& lock = Picture(button.transform(), "Lock", "ScrollGame/UI/LockCover", {Center, {0.f, 0.f}, {600.f, kButtonHeight}});
    Still(lock.transform(), "Icon", "ScrollGame/UI/Lock", {{0.f, 0.5f}, {40.f, 0.f}, {72.f, 80.f}});
    view.lockText = &Text(lock.transform(), "LockText", {{0.f, 0.5f}, {130.f, 0.f}, {450.f, 120.f}}, 28,
                          engine::Color::white());
    view.lockObject = &lock.gameObject();
    return view;
}

StageSelectView& BuildStageList(engine::ui::RectTransform& canvas) {
    auto& root = Fill(canvas, "StageSelect");
    // This background fills the canvas and hides the world while the list is shown.
    root.gameObject().AddComponent<engine::ui::Image>().color = Hex("#e6d9ff");
    auto& view = root.gameObject().AddComponent<StageSelectView>();
    auto& title = Picture(root, "TitleBoard", "ScrollGame/UI/Board", {Top, {0.f, -212.f}, {660.f, 100.f}});
    view.titleText = &Text(title.transform(), "Title", {Center, {0.f, 0.f}, {620.f, 100.f}}, 50);
    auto& rewards = Picture(root, "RewardBoard", "ScrollGame/UI/Board", {Top, {0.f, -326.f}, {660.f, 190.f}});
    view.itemText = &Text(rewards.transform(), "Item", {Top, {0.f, -16.f}, {620.f, 52.f}}, 32);
    // The recipe's name and its needed score share this parent, so SetRecipeActive switches both
    // at once and leaves the material line above alone.
    auto& recipe = MakeRect(rewards.transform(), "Recipe", {Top, {0.f, -72.f}, {640.f, 110.f}});
    view.recipeText = &Text(recipe, "RecipeText", {Top, {0.f, 0.f}, {620.f, 52.f}}, 32, Hex("#c2185b"));
    view.recipeNeedScoreText = &Text(recipe, "NeedScore", {Top, {0.f, -54.f}, {620.f, 46.f}}, 28);
    view.recipeObject = &recipe.gameObject();
    view.totalScore = &Text(root, "TotalScore", {Top, {0.f, -524.f}, {620.f, 60.f}}, 40);
    // The views go into the list in the order of the buttons, so a position in itemViewList is
    // also the position on the screen.
    for (int i = 0; i < 3; ++i) view.itemViewList.emplace_back(BuildStageButton(root, i));
    return view;
}

// HeaderView gets handles to the two numbers and the countdown. The labels beside the numbers keep
// the terms they are given here.
HeaderView& BuildRunHeader(engine::ui::RectTransform& canvas) {
    auto& root = Fill(canvas, "RunHeader");
    auto& header = root.gameObject().AddComponent<HeaderView>();
    auto& bar = Picture(root, "Bar", "ScrollGame/UI/RunBar", {Top, {0.f, 0.f}, {750.f, 120.f}});
    bar.raycastTarget = false;
    TermLabel(bar.transform(), "ScoreLabel", "UI/ScrollGameScore", {{0.f, 0.5f}, {30.f, 0.f}, {160.f, 80.f}}, 34,
              Hex("#ffd54a")).raycastTarget = false;
    header.text = &Text(bar.transform(), "Score", {{0.f, 0.5f}, {190.f, 0.f}, {180.f, 90.f}}, 52, engine::Color::white());
    TermLabel(bar.transform(), "TimeLabel", "UI/ScrollGameTime", {{1.f, 0.5f}, {-150.f, 0.f}, {160.f, 80.f}}, 34,
              Hex("#ffd54a")).raycastTarget = false;
    header.timeText = &Text(bar.transform(), "Time", {{1.f, 0.5f}, {-30.f, 0.f}, {110.f, 90.f}}, 52, engine::Color::white());
    auto& countDown = MakeRect(root, "CountDown", {Center, {0.f, 160.f}, {300.f, 300.f}});
    header.countDownText = &Text(countDown, "Text", {Center, {0.f, 0.f}, {300.f, 300.f}}, 200, Hex("#e94f37"));
    auto& animator = countDown.gameObject().AddComponent<engine::Animator>();
    animator.SetController(CountDownController());
    header.countDownAnimator = &animator;
    // The countdown is left inactive, so its animator doesn't play until the object is switched
    // on.
    countDown.gameObject().SetActive(false);
    return header;
}

// The start prompt belongs to the run header: it shows only in a run that waits for its tap.
engine::GameObject& BuildReadyPrompt(engine::Transform& header) {
    auto& prompt = Picture(header, "Ready", "Shell/Prompt", {Center, {0.f, 200.f}, {520.f, 110.f}});
    // Neither the picture nor its label takes taps, so the tap the prompt asks for isn't caught by
    // the prompt itself.
    prompt.raycastTarget = false;
    TermLabel(prompt.transform(), "Label", "UI/ScrollGameReady", {Center, {0.f, 0.f}, {500.f, 100.f}}, 44, kBrown)
        .raycastTarget = false;
    return prompt.gameObject();
}

// The component sits on the full-screen cover, whose dark, partly clear image dims the run and
// catches taps beside the window. Title, detail and meter are separate groups with one object
// each, so ResultManager can show or move a group as a whole.
ResultManager& BuildResultPanel(engine::ui::RectTransform& canvas) {
    auto& cover = Fill(canvas, "Result");
    cover.gameObject().AddComponent<engine::ui::Image>().color = engine::Color(0.f, 0.f, 0.f, 0.35f);
    auto& panel = Picture(cover, "Window", "UI/Common/Panel", {Center, {0.f, 30.f}, {640.f, 780.f}});
    auto& title = TermLabel(panel.transform(), "Title", "UI/ScrollGameResultTitle", {Top, {0.f, -30.f}, {600.f, 90.f}}, 60,
                            Hex("#e94f37"));
    auto& detail = MakeRect(panel.transform(), "Detail", {Center, {0.f, 110.f}, {600.f, 300.f}});
    TermLabel(detail, "ScoreLabel", "UI/ScrollGameScore", {Top, {0.f, 0.f}, {600.f, 50.f}}, 34, kBrown);
    auto& manager = cover.gameObject().AddComponent<ResultManager>();
    manager.scoreText = &Text(detail, "Score", {Top, {0.f, -48.f}, {600.f, 100.f}}, 84, Hex("#e94f37"));
    manager.materialNameText = &TermLabel(detail, "MaterialName", "UI/ScrollGameResultEarned",
                                          {Top, {0.f, -160.f}, {600.f, 46.f}}, 30, kBrown);
    // This is an empty rect; ResultManager gets its transform, not a picture.
    manager.materialImageTarget = &MakeRect(detail, "MaterialIcon", {Top, {-70.f, -210.f}, {90.f, 90.f}}).transform();
    manager.materialAmountText = &Text(detail, "MaterialAmount", {Top, {70.f, -210.f}, {160.f, 90.f}}, 52);
    auto& meter = MakeRect(panel.transform(), "Meter", {Center, {0.f, -130.f}, {600.f, 150.f}});
    TermLabel(meter, "Label", "UI/ScrollGameResultRecipe", {Top, {0.f, 0.f}, {600.f, 46.f}}, 30, kBrown);
    Picture(meter, "Back", "ScrollGame/UI/MeterBack", {Top, {0.f, -60.f}, {480.f, 44.f}}).raycastTarget = false;
    // The fill is 472 × 36 on a back of 480 × 44 and starts 4 lower, which leaves a rim of 4 on
    // each side. A change to one size needs the other changed with it.
    auto& fill = Picture(meter, "Fill", "ScrollGame/UI/MeterFill", {Top, {0.f, -64.f}, {472.f, 36.f}});
    fill.raycastTarget = false;
    // With this type, method and origin the image is cut by its fillAmount from the left: 0.25
    // would show 118 of the 472 units. A plain image would show the full bar whatever the amount.
    fill.type = engine::ui::Image::Type::Filled;
    fill.fillMethod = engine::ui::Image::FillMethod::Horizontal;
    fill.fillOrigin = engine::ui::Image::Left;
    manager.meterProgressImage = &fill;
    manager.meterProgressText = &Text(meter, "Percent", {Top, {0.f, -106.f}, {300.f, 44.f}}, 32);
    manager.closeButton = &TermButton(panel.transform(), "CloseButton", "UI/Common/Button_Green", "UI/CommonClose",
                                      {Bottom, {-150.f, 36.f}, {250.f, 100.f}});
    manager.retryButton = &TermButton(panel.transform(), "RetryButton", "UI/Common/Button_Red", "UI/ScrollGameRetry",
                                      {Bottom, {150.f, 36.f}, {250.f, 100.f}});
    manager.titleObject = &title.gameObject();
    manager.detailObject = &detail.gameObject();
    manager.meterObject = &meter.gameObject();
    manager.detailOffset = -20.f;
    // The position is copied after the rect has been placed, so a later change to Detail's place
    // in this function would leave the stored one behind.
    manager.defaultDetailObjectPos = detail.transform().localPosition();
    return manager;
}

// The popup needs no component of its own: OK merely switches the object off, and switching it on
// shows it again. It is returned active, with a cover that dims the screen and catches taps beside
// the window.
engine::GameObject& BuildTutorialPopup(engine::ui::RectTransform& canvas) {
    auto& cover = Fill(canvas, "TutorialPopup");
    cover.gameObject().AddComponent<engine::ui::Image>().color = engine::Color(0.f, 0.f, 0.f, 0.45f);
    auto& panel = Picture(cover, "Window", "UI/Common/Panel", {Center, {0.f, 40.f}, {640.f, 620.f}});
    TermLabel(panel.transform(), "Title", "UI/ScrollGameTutorialTitle", {Top, {0.f, -30.f}, {600.f, 80.f}}, 48,
              Hex("#e94f37"));
    Still(panel.transform(), "Brother", "Shell/Brothers/Pink_Cheer", {Top, {0.f, -110.f}, {150.f, 200.f}});
    TermLabel(panel.transform(), "Text", "UI/ScrollGameTutorialText", {Top, {0.f, -320.f}, {580.f, 150.f}}, 30, kBrown);
    auto& ok = TermButton(panel.transform(), "OkButton", "UI/Common/Button_Green", "UI/CommonOK",
                          {Bottom, {0.f, 30.f}, {240.f, 96.f}});
    // The listener keeps its own copy of this handle, since it runs long after this function has
    // returned. The handle is asked again at the click, and nothing happens if the object is gone.
    engine::Handle<engine::GameObject> popup(cover.gameObject());
    ok.onClick.AddListener([popup] {
        if (auto* object = popup.get()) object->SetActive(false);
    });
    return cover.gameObject();
}

// The debug panel's buttons go as soon as it wakes.
void BuildDebugPanel(engine::ui::RectTransform& canvas) {
    auto& panel = MakeRect(canvas, "DebugGame", {TopLeft, {0.f, -140.f}, {300.f, 60.f}});
    // The panel stays inactive while DebugGame's three button handles are set, because its waking
    // code works with them. Switching it on has to remain the last step.
    panel.gameObject().SetActive(false);
    auto& debug = panel.gameObject().AddComponent<DebugGame>();
    debug.resetScoreButton = &MakeButton(panel, "ResetScore", "", "", {TopLeft, {0.f, 0.f}, {90.f, 60.f}}).gameObject();
    debug.resetPlayCountButton = &MakeButton(panel, "ResetPlayCount", "", "", {TopLeft, {100.f, 0.f}, {90.f, 60.f}}).gameObject();
    debug.allHiScoreButton = &MakeButton(panel, "AllHiScore", "", "", {TopLeft, {200.f, 0.f}, {90.f, 60.f}}).gameObject();
    panel.gameObject().SetActive(true);
}

}  // namespace

// The manager object comes first because the builders write into its components: BuildCamera adds
// the skies to the StageManager, and the canvas callback sets the views of the GameManager.
void BuildMiniGameScene(engine::Scene& scene) {
    auto& managerObject = scene.CreateObject("GameManager");
    managerObject.SetActive(false);  // wired before it starts
    auto& manager = managerObject.AddComponent<GameManager>();
    auto& stages = managerObject.AddComponent<StageManager>();

    auto& world = scene.CreateObject("World");
    auto& target = engine::GameObject::Create("StageTarget", &world.transform());
    // SetBeginStages places its instances at this object's position, so a template's origin is at
    // ground height, level with the runner's feet.
    target.transform().SetLocalPosition({0.f, GroundY, 0.f});
    stages.stageTarget = &target.transform();
    manager.stageManager = &stages;
    manager.player = &BuildRunner(world.transform());
    manager.mainCamera = &BuildCamera(scene, stages);

    // The parts become siblings on the canvas in the order of these calls, and a later one is
    // drawn over an earlier one: the result panel covers the run header, and the tutorial covers
    // both.
    MainScreenBars bars = BuildMainScreenBars(scene, [&manager](engine::ui::RectTransform& canvas) {
        manager.stageSelectView = &BuildStageList(canvas);
        manager.headerView = &BuildRunHeader(canvas);
        // The header has to be made before this call, since the prompt is created under its
        // transform.
        manager.readyObject = &BuildReadyPrompt(manager.headerView.get()->transform());
        manager.resultManager = &BuildResultPanel(canvas);
        manager.tutorialPopupObject = &BuildTutorialPopup(canvas);
        BuildDebugPanel(canvas);
    });
    // The footer comes from the returned bars, so it can't be set inside the callback. It still
    // has to be in place before the manager is switched on.
    manager.footerManager = bars.visible;
    managerObject.SetActive(true);
}

}  // namespace popshop
