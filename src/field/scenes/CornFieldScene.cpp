// CornField: under the scene camera the field's picture, three soil lines of seven seedlings
// and the harvester machine above the corn pile; the fever's lights and the two brothers; on the
// canvas the bars, the corn counters, the side buttons and the tutorial mask over the centre line.
// World units are canvas units / 100, so the camera shows the 750 x 1334 canvas as 7.5 x 13.34.
#include <array>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/input/Physics2DRaycaster.h"
#include "engine/physics/Colliders2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/TextMesh.h"
#include "field/CornField.h"
#include "field/scenes/FieldScenes.h"
#include "field/templates/FieldAnimations.h"
#include "field/templates/FieldTemplates.h"
#include "shell/TutorialManager.h"
#include "shell/scenes/ShellScenes.h"
#include "shell/scenes/ShellUi.h"
#include "shell/scenes/WorldSprite.h"

namespace popshop {
namespace {

using namespace ui;

// Half the height the camera shows: 1334 / 2 / 100 = 6.67.
constexpr float kCameraSize = 6.67f;
constexpr int kSeedlingsPerLine = 7;
// Seven seedlings span six gaps, 6 x 0.85 = 5.1 units, which leaves room for the sign on the left
// of a 7.5 wide view.
constexpr float kSeedlingSpacing = 0.85f;
constexpr float kMachineY = -2.35f;
// The walls stand just inside the view's half width of 3.75, and the floor lies 1.82 above its
// lower edge at -6.67.
constexpr float kFloorY = -4.85f, kWallX = 3.72f;
struct LineLook {
    PlantLineType type;
    float y;  // the soil's centre
};
// The order matters: BuildCornFieldScene stores each line's soil animator under the same index,
// and BuildFever reads 0 as top, 1 as centre and 2 as bottom.
constexpr std::array<LineLook, 3> kLines{{{PlantLineType::Top, 3.0f}, {PlantLineType::Center, 1.1f},
                                          {PlantLineType::Bottom, -0.8f}}};

// The parent is dereferenced, so it must not be null; the position is relative to it.
engine::GameObject& WorldObject(engine::Transform* parent, const std::string& name, engine::Vector3 position) {
    return world::Object(*parent, name, position);
}

// A higher order draws in front. The scene uses -100 for the background, -40 and 50 for the fever
// lights, 2 to 5 for soil and signs, 10 for seedlings and 35 for the brothers.
engine::SpriteRenderer& WorldSprite(engine::Transform* parent, const std::string& name, const std::string& sprite,
                                    engine::Vector3 position, int order) {
    return world::Sprite(*parent, name, sprite, position, order);
}

// Builds one rank's look: four stage objects, each with its own sprite and animator, so that every
// stage can be animated apart from the others. The rank and stage numbers also make up the
// sprite's path, for instance Rank2_Stage3.
CornSeedlingStageView& BuildStageView(engine::Transform& view, int rank) {
    auto& object = WorldObject(&view, "Rank" + std::to_string(rank), {});
    object.SetLayer(view.gameObject().layer());
    auto& stages = object.AddComponent<CornSeedlingStageView>();
    // Pointers to the four named handles let the loop fill them by index; stage 1 goes to entry 0.
    engine::Handle<engine::Animator>* animators[] = {&stages.seedlingStage1, &stages.seedlingStage2,
                                                     &stages.seedlingStage3, &stages.seedlingStage4};
    for (int stage = 1; stage <= 4; ++stage) {
        auto& stageObject = WorldObject(&object.transform(), "Stage" + std::to_string(stage), {});
        WorldSprite(&stageObject.transform(), "Sprite",
                    "Field/Seedling/Rank" + std::to_string(rank) + "_Stage" + std::to_string(stage), {}, 10);
        auto& animator = stageObject.AddComponent<engine::Animator>();
        animator.SetController(field::SeedlingStageController());
        *animators[stage - 1] = &animator;
        // At zero scale nothing is drawn, so a new seedling shows no stage until one is scaled up,
        // though all four objects stay active.
        stageObject.transform().SetLocalScale(engine::Vector3::zero());
    }
    return stages;
}

// Builds one seedling with the looks of all three ranks under a single view. The collider sits on
// the outer object together with CornSeedling, so the touch area does not depend on which rank or
// stage is visible.
CornSeedling& BuildSeedling(engine::Transform& line, float x) {
    auto& object = WorldObject(&line, "Seedling", {x, 0.05f, 0.f});
    // The camera's raycaster looks at this layer alone; on another layer the seedling would get no
    // touches.
    object.SetLayer(field::SeedlingLayer);
    auto& hit = object.AddComponent<engine::BoxCollider2D>();
    // Narrower than the spacing of 0.85, so neighbours keep a gap of 0.07 and a touch meets one
    // seedling at most.
    hit.SetSize({0.78f, 1.2f});
    // Half the height, which stands the box on the seedling's origin: it reaches from 0 to 1.2
    // above it. The next line is 1.9 higher, so boxes of two lines do not meet.
    hit.SetOffset({0.f, 0.6f});
    // A trigger reports contacts but pushes nothing, so the seedlings are no obstacle to physics
    // bodies.
    hit.SetIsTrigger(true);
    auto& viewObject = WorldObject(&object.transform(), "View", {});
    viewObject.SetLayer(field::SeedlingLayer);
    auto& view = viewObject.AddComponent<CornSeedlingView>();
    view.seedling1 = &BuildStageView(viewObject.transform(), 1);
    view.seedling2 = &BuildStageView(viewObject.transform(), 2);
    view.seedling3 = &BuildStageView(viewObject.transform(), 3);
    view.growingArrowPrefab = engine::Resources::LoadTemplate(field::GrowingArrowPrefab);
    auto& seedling = object.AddComponent<CornSeedling>();
    seedling.seedlingView = &view;
    return seedling;
}

// Builds one soil line with its sign and seedlings. The line is returned, while the soil's
// animator goes out through the reference parameter, because the fever effect needs it later and
// PlantLine is not given it.
PlantLine& BuildLine(engine::Transform& field, const LineLook& look, engine::Animator*& soilAnimator) {
    auto& object = WorldObject(&field, std::string("PlantLine_") + (look.type == PlantLineType::Top      ? "Top"
                                                                   : look.type == PlantLineType::Center ? "Center"
                                                                                                        : "Bottom"),
                               {0.f, look.y, 0.f});
    auto& soil = WorldSprite(&object.transform(), "Soil", "Field/Stage/Soil", {0.f, 0.f, 0.f}, 2);
    auto& glow = WorldSprite(&soil.transform(), "Glow", "Field/Stage/SoilGlow", {0.f, 0.f, 0.f}, 3);
    // The glow starts fully transparent. It is a child of the soil, which carries the animator for
    // the light.
    glow.color.a = 0.f;
    soilAnimator = &soil.gameObject().AddComponent<engine::Animator>();
    soilAnimator->SetController(field::SoilLightController());

    auto& line = object.AddComponent<PlantLine>();
    line.lineName = look.type;
    // The sign stands left of the first seedling, whose box begins at -2.55 - 0.39 = -2.94.
    WorldSprite(&object.transform(), "SignBoard", "Field/Stage/SignBoard", {-3.33f, 0.42f, 0.f}, 4);
    auto& board = WorldObject(&object.transform(), "SignText", {-3.33f, 0.44f, 0.f}).AddComponent<engine::ui::TextMesh>();
    board.fontSize = 28;
    board.characterSize = 0.1f;
    board.anchor = engine::TextAnchor::MiddleCenter;
    board.alignment = engine::ui::TextMesh::Alignment::Center;
    board.fontStyle = engine::FontStyle::Bold;
    board.color = Hex("#fff6e0");
    // One above the sign board's 4, or the board could cover the text.
    board.sortingOrder = 5;
    line.board = &board;
    // Centres the row on the line: -0.85 x 6 / 2 = -2.55 for the first seedling, and the last one
    // lands on 2.55. They are added from left to right.
    const float first = -kSeedlingSpacing * (kSeedlingsPerLine - 1) / 2.f;
    for (int i = 0; i < kSeedlingsPerLine; ++i)
        line.seedlings.push_back(&BuildSeedling(object.transform(), first + kSeedlingSpacing * static_cast<float>(i)));
    return line;
}

// Builds the machine and the corn pile below it. Besides returning the harvester it sets the
// controller's harvestInsertPosition, since the intake is a child of the machine object.
CornHarvester& BuildHarvester(engine::Transform& field, CornField& controller) {
    auto& object = WorldObject(&field, "CornHarvester", {0.f, kMachineY, 0.f});
    auto& harvester = object.AddComponent<CornHarvester>();
    harvester.machineTarget = &WorldObject(&object.transform(), "Machine", {}).transform();
    // A child of the field and not of the machine, so loose corn would not follow if the machine
    // moved. It lies at -2.35 - 0.7 = -3.05, between the pile's walls and above the floor at
    // -4.85.
    harvester.harvestedSpawnTransform = &WorldObject(&field, "LooseCorn", {0.f, kMachineY - 0.7f, 0.f}).transform();
    harvester.harvestedPrefab = engine::Resources::LoadTemplate(field::LooseCornPrefab);
    // Relative to the machine, so in the field the intake is at -2.35 + 0.75 = -1.6, above the
    // machine's centre.
    controller.harvestInsertPosition = &WorldObject(&object.transform(), "Intake", {0.f, 0.75f, 0.f}).transform();

    // The pile's floor and walls.
    auto& pile = WorldObject(&field, "CornPile", {});
    auto& floor = pile.AddComponent<engine::EdgeCollider2D>();
    // One open chain: down the left wall, along the floor and up the right wall. The top stays
    // open, and the walls reach y = 2, well above the spawn point at -3.05.
    floor.SetPoints({{-kWallX, 2.f}, {-kWallX, kFloorY}, {kWallX, kFloorY}, {kWallX, 2.f}});
    return harvester;
}

// Builds one brother and returns the animator, which sits on the outer object.
engine::Animator& BuildBrother(engine::Transform& field, const std::string& name, const std::string& sprite,
                               engine::Vector3 position) {
    auto& object = WorldObject(&field, name, position);
    auto& renderer = WorldSprite(&object.transform(), "Sprite", sprite, {}, 35);
    // The half size is set on the sprite's child, so the object with the animator keeps a scale of
    // 1.
    renderer.transform().SetLocalScale({0.5f, 0.5f, 1.f});
    auto& animator = object.AddComponent<engine::Animator>();
    animator.SetController(field::BrotherController());
    return animator;
}

// Builds the fertilizer's lights and the brothers and hands both to the controller. The soil
// animators must exist already, so the lines have to be built first.
void BuildFever(engine::Transform& field, CornField& controller, const std::array<engine::Animator*, 3>& soils) {
    auto& effect = WorldObject(&field, "FertilizerEffect", {}).AddComponent<FertilizerEffectView>();
    // The back light falls between the background at -100 and the soil at 2; the front light at 50
    // covers the brothers at 35 too.
    auto& back = WorldSprite(&field, "FeverBackLight", "Field/Effect/FeverBack", {0.f, 1.1f, 0.f}, -40);
    auto& front = WorldSprite(&field, "FeverFrontLight", "Field/Effect/FeverFront", {0.f, 1.3f, 0.f}, 50);
    // Both lights start hidden; the effect view gets their objects so that it can switch them.
    back.gameObject().SetActive(false);
    front.gameObject().SetActive(false);
    effect.feverBackLight = &back.gameObject();
    effect.feverFrontLight = &front.gameObject();
    effect.soilTopLightAnimator = soils[0];
    effect.soilCenterLightAnimator = soils[1];
    effect.soilBottomLightAnimator = soils[2];
    controller.fertilizerEffectView = &effect;

    auto& brothers = WorldObject(&field, "BrotherFertilizerAnimation", {}).AddComponent<BrotherFertilizerAnimation>();
    brothers.pinkBrotherAnimator = &BuildBrother(field, "PinkBrother", "Shell/Brothers/Pink_Cheer", {-1.9f, 0.1f, -1.f});
    brothers.blueBrotherAnimator = &BuildBrother(field, "BlueBrother", "Shell/Brothers/Blue_Happy", {1.9f, 2.0f, -1.f});
    // The farming targets repeat the brothers' starting positions, so the two places must be
    // changed together.
    brothers.pinkFarmingTarget = &WorldObject(&field, "PinkFarming", {-1.9f, 0.1f, -1.f}).transform();
    brothers.blueFarmingTarget = &WorldObject(&field, "BlueFarming", {1.9f, 2.0f, -1.f}).transform();
    // The walk ends keep each brother's height and lie at 5.8, which is 2.05 beyond the view's
    // edge at 3.75. Each way is 5.8 - 1.9 = 3.9 units long.
    brothers.pinkWalkEndTarget = &WorldObject(&field, "PinkWalkEnd", {-5.8f, 0.1f, -1.f}).transform();
    brothers.blueWalkEndTarget = &WorldObject(&field, "BlueWalkEnd", {5.8f, 2.0f, -1.f}).transform();
    brothers.walkSpeed = 2.5f;
    controller.brotherFertilizerAnimation = &brothers;
}

// A round side button with an icon and a caption under it.
engine::ui::Button& SideButton(engine::Transform& parent, const std::string& name, const std::string& icon,
                               const std::string& caption, engine::Vector2 position) {
    auto& button = MakeButton(parent, name, "UI/Common/Button_Round", "", {Center, position, {124.f, 124.f}});
    // Icon and caption let touches pass, so the round button picture alone is the touch area.
    Picture(button.transform(), "Icon", icon, {Center, {0.f, 6.f}, {84.f, 84.f}}).raycastTarget = false;
    auto& plate = Picture(button.transform(), "Caption", "Shell/NamePlate", {Bottom, {0.f, -34.f}, {170.f, 46.f}});
    plate.raycastTarget = false;
    TermLabel(plate.transform(), "Text", caption, {Center, {0.f, 1.f}, {164.f, 42.f}}, 24, Hex("#5a3212")).raycastTarget = false;
    return button;
}

// Builds the canvas and connects its widgets to the controller. Later siblings draw over earlier
// ones, which is why the mask is made last. The rectangle over the centre line is also handed out
// through centreTarget.
void BuildCanvas(engine::Scene& scene, CornField& field, const engine::ui::RectTransform*& centreTarget) {
    MainScreenBars bars = BuildMainScreenBars(scene);
    auto& canvas = *bars.canvas;
    field.uiVisibleController = bars.visible;

    // The plate's corner and the icon's size fix the point that animationTarget marks in the
    // world, so moving the counter means moving that target as well.
    auto& counterPlate = Picture(canvas, "CornCounter", "Shell/Bars/Wallet", {TopLeft, {14.f, -150.f}, {210.f, 62.f}});
    Picture(counterPlate.transform(), "Icon", "Field/Icons/Corn", {{0.f, 0.5f}, {0.f, 0.f}, {62.f, 62.f}}).raycastTarget = false;
    auto& counterBody = MakeRect(counterPlate.transform(), "Body", {Center, {24.f, 0.f}, {140.f, 56.f}});
    auto& counterText = LabelOf<TextWithCountUpInt>(counterBody, "Count", "0", {Center, {0.f, 0.f}, {140.f, 56.f}}, 36,
                                                    engine::Color::white(), engine::TextAnchor::MiddleRight);
    auto& counter = counterPlate.gameObject().AddComponent<HarvestedCounterView>();
    counter.counter = &counterText;
    // The animator is added to the plate, so the icon and the number both lie below it.
    counter.counterAnimator = &counterPlate.gameObject().AddComponent<engine::Animator>();
    counter.counterAnimator.get()->SetController(field::CounterController());
    field.counterView = &counter;

    // Starts 6 units under the corn counter, which ends at 150 + 62 = 212 from the top.
    auto& additionRoot = MakeRect(canvas, "HarvestedAddition", {TopLeft, {40.f, -218.f}, {190.f, 60.f}});
    auto& additionBody = MakeRect(additionRoot, "Body", {Center, {0.f, 0.f}, {190.f, 60.f}});
    Picture(additionBody, "Plate", "Shell/NamePlate", {Center, {0.f, 0.f}, {190.f, 56.f}}).raycastTarget = false;
    auto& additionText =
        LabelOf<TextWithCountUpInt>(additionBody, "Count", "0", {Center, {0.f, 1.f}, {180.f, 52.f}}, 34, Hex("#d9452b"));
    additionText.raycastTarget = false;
    auto& addition = additionRoot.gameObject().AddComponent<HarvestedAdditionView>();
    addition.counter = &additionText;
    addition.counterAnimator = &additionRoot.gameObject().AddComponent<engine::Animator>();
    addition.counterAnimator.get()->SetController(field::CounterController());
    field.additionView = &addition;

    // Upgrade and fertilizer share this parent, so the controller can hide both by one object.
    auto& side = Fill(canvas, "SideButtons");
    auto& upgrade = SideButton(side, "UpgradeButton", "Field/Buttons/Upgrade", "UI/FieldUpgrade", {292.f, -210.f});
    auto& badge = Picture(upgrade.transform(), "Badge", "UI/Common/Badge", {TopRight, {8.f, 8.f}, {40.f, 40.f}});
    badge.raycastTarget = false;
    field.upgradeButton = &upgrade;
    field.upgradeButtonBadge = &badge.gameObject();
    field.sideButtons = &side.gameObject();

    auto& fertilizerRoot = MakeRect(side, "Fertilizer", {Center, {-292.f, -210.f}, {124.f, 124.f}});
    auto& reward = SideButton(fertilizerRoot, "FertilizerButton", "Field/Buttons/Fertilizer", "UI/FieldFertilizer", {0.f, 0.f});
    // The resting look has the button's place and size and is made after it, so while shown it
    // covers the button.
    auto& rest = Picture(fertilizerRoot, "FertilizerRest", "UI/Common/Button_Gray", {Center, {0.f, 0.f}, {124.f, 124.f}});
    Picture(rest.transform(), "Icon", "Field/Buttons/FertilizerRest", {Center, {0.f, 14.f}, {64.f, 64.f}}).raycastTarget = false;
    auto& restText = Label(rest.transform(), "Time", "00:00", {Bottom, {0.f, 8.f}, {120.f, 40.f}}, 28, engine::Color::white());
    restText.raycastTarget = false;
    auto& fertilizer = fertilizerRoot.gameObject().AddComponent<FertilizerButtonView>();
    fertilizer.rewardButton = &reward;
    fertilizer.DisableObject = &rest.gameObject();
    fertilizer.remainTimeText = &restText;
    field.fertilizerButtonView = &fertilizer;

    // Placed on the canvas itself, so hiding the side buttons leaves this one alone.
    field.promoteGrowthButton =
        &SideButton(canvas, "PromoteGrowthButton", "Field/Buttons/PromoteGrowth", "UI/FieldPromoteGrowth", {-292.f, -392.f});

    // The tutorial's mask lies over everything, with its hole over the centre line.
    auto& target = MakeRect(canvas, "CenterLineTarget", {Center, {0.f, 172.f}, {740.f, 190.f}});
    // The target reaches from 172 - 95 = 77 to 267 canvas units above the middle. The centre
    // line's touch boxes go from 1.15 to 2.35 world units, or 115 to 235, and so lie inside it.
    centreTarget = &target;
    // Without a mask instance the controller's cornFieldMask is left unset and the rest of the
    // scene still stands.
    if (auto* maskObject = engine::Object::Instantiate(TutorialManager::DefaultMaskPrefab, &canvas)) {
        auto* mask = maskObject->GetComponent<TutorialObjectMask>();
        mask->SetTarget(target);
        mask->SetTargetArrow(target);
        field.cornFieldMask = mask;
    }
}

}  // namespace

// Puts the scene together in the order its parts need: camera, controller, lines, harvester,
// fever, canvas. The controller is created early because the builders write their handles straight
// into it.
void BuildCornFieldScene(engine::Scene& scene) {
    auto& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.transform().SetPosition({0.f, 0.f, -10.f});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.orthographicSize = kCameraSize;
    camera.backgroundColor = Hex("#bfe8ff");
    // The mask is a set of bits, so the layer's number is shifted into place; other layers are
    // ignored.
    cameraObject.AddComponent<engine::Physics2DRaycaster>().eventMask = 1 << field::SeedlingLayer;

    auto& root = scene.CreateObject("CornField");
    auto& controller = root.AddComponent<CornField>();
    auto& world = root.transform();
    WorldSprite(&world, "Stage", "Field/Stage/Background", {0.f, 0.f, 0.f}, -100);

    // BuildLine fills one entry per line, and BuildFever reads them after the loop.
    std::array<engine::Animator*, 3> soils{};
    for (std::size_t i = 0; i < kLines.size(); ++i) controller.plantLines.push_back(&BuildLine(world, kLines[i], soils[i]));
    controller.cornHarvester = &BuildHarvester(world, controller);
    controller.harvestSpawnTarget = &WorldObject(&world, "FlyingCorn", {}).transform();
    controller.harvestPrefab = engine::Resources::LoadTemplate(field::HarvestCornPrefab);
    controller.harvestEffectPrefab = engine::Resources::LoadTemplate(field::HarvestEffectPrefab);
    // This is the corn icon of the counter in world units. The icon's centre is 14 + 31 = 45 from
    // the left and 150 + 31 = 181 from the top, so -330 and 486 from the middle, or about -3.3 and
    // 4.86.
    controller.animationTarget = &WorldObject(&world, "CounterTarget", {-3.29f, 4.85f, 0.f}).transform();
    BuildFever(world, controller, soils);

    const engine::ui::RectTransform* centre = nullptr;
    BuildCanvas(scene, controller, centre);
}

}  // namespace popshop
