// The pan area of the Cooking scene, top to bottom: camera, pan, drag area, kernels, topping,
// managers, then the screen canvas with the touch area and the temperature gauge.
#include "kitchen/scenes/CookingScene.h"

#include "core/GameData.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Colliders2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "kitchen/AutoCookView.h"
#include "kitchen/Basket.h"
#include "kitchen/CookingResult.h"
#include "kitchen/Pan.h"
#include "kitchen/scenes/KitchenScenes.h"
#include "kitchen/templates/KitchenTemplates.h"
#include "shell/GameScenes.h"
#include "shell/ShellHooks.h"
#include "shell/scenes/ShellUi.h"

namespace popshop {

namespace {

using engine::Vector2;
using engine::Vector3;

// World layout (units; the camera shows 13.34 units of height, 100 reference pixels a unit).
constexpr float kCameraSize = 6.67f;
constexpr Vector3 kPanPosition{0.f, -2.6f, 0.f};
// The pan's inside, relative to the pan: rim corners at the top, floor corners below.
constexpr float kRimX = 2.0f, kRimY = 0.9f, kFloorX = 1.7f, kFloorY = -0.3f;
constexpr float kLidHalfWidth = 2.1f;
constexpr float kLidInit = 5.6f, kLidWillFinish = 4.4f, kLidFinish = 3.2f;
// Where the pan may be dragged: its centre stays in this box.
constexpr Vector2 kBorderCenter{-0.05f, -2.7f}, kBorderSize{1.3f, 1.0f};
constexpr float kThrust = 0.06f;
constexpr Vector3 kToppingPosition{0.f, 0.f, 0.f};

engine::EdgeCollider2D& Edge(engine::Transform& parent, const char* name, std::vector<Vector2> points) {
    auto& collider = engine::GameObject::Create(name, &parent).AddComponent<engine::EdgeCollider2D>();
    collider.SetPoints(std::move(points));
    return collider;
}

engine::BoxCollider2D& Box(engine::Transform& parent, const char* name, Vector2 center, Vector2 size, bool trigger) {
    auto& collider = engine::GameObject::Create(name, &parent).AddComponent<engine::BoxCollider2D>();
    collider.SetOffset(center);
    collider.SetSize(size);
    collider.SetIsTrigger(trigger);
    return collider;
}

engine::ui::Image& Decal(engine::Transform& parent, const char* name, const char* sprite, const ui::Place& place,
                         engine::Color tint = engine::Color::white()) {
    auto& image = ui::Picture(parent, name, sprite, place, tint);
    image.raycastTarget = false;  // the finger drags the pan through the gauge
    return image;
}

// The gauge: frame, the cold and hot icons, and the slider whose track holds the three bands.
ThermoMeter& BuildGauge(engine::Transform& canvas) {
    using namespace ui;
    auto& frame = Decal(canvas, "ThermoMeter", "Kitchen/Gauge/Frame", {Top, {0.f, -96.f}, {640.f, 120.f}});
    Decal(frame.transform(), "Snow", "Kitchen/Gauge/Snow", {{0.f, 0.5f}, {14.f, 0.f}, {72.f, 72.f}});
    Decal(frame.transform(), "Flame", "Kitchen/Gauge/Flame", {{1.f, 0.5f}, {-14.f, 0.f}, {72.f, 72.f}});
    auto& track = MakeRect(frame.transform(), "Slider", {Center, {0.f, 0.f}, {460.f, 44.f}});
    auto& slider = track.gameObject().AddComponent<engine::ui::Slider>();
    slider.SetInteractable(false);
    auto& cold = Decal(track, "Cold", "Kitchen/Gauge/Track", {{0.f, 0.5f}, {0.f, 0.f}, {0.f, 44.f}}, Hex("#4aa8f0"));
    auto& yellow = Decal(track, "Yellow", "Kitchen/Gauge/Track", {Center, {0.f, 0.f}, {0.f, 44.f}}, Hex("#ffd54a"));
    auto& hot = Decal(track, "Hot", "Kitchen/Gauge/Track", {{1.f, 0.5f}, {0.f, 0.f}, {0.f, 44.f}}, Hex("#e94f37"));
    auto& handleArea = Fill(track, "HandleArea");
    auto& handle = Decal(handleArea, "Handle", "Kitchen/Gauge/Needle", {Center, {0.f, 18.f}, {40.f, 52.f}});
    handle.type = engine::ui::Image::Type::Simple;
    slider.handleRect = handle.gameObject().GetComponent<engine::ui::RectTransform>();

    auto& meter = frame.gameObject().AddComponent<ThermoMeter>();
    meter.slider = &slider;
    meter.coldCondition = cold.gameObject().GetComponent<engine::ui::RectTransform>();
    meter.yellowCondition = yellow.gameObject().GetComponent<engine::ui::RectTransform>();
    meter.hotCondition = hot.gameObject().GetComponent<engine::ui::RectTransform>();
    return meter;
}

}  // namespace

PanArea BuildPanArea(engine::Scene& scene) {
    PanArea area;
    auto& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.transform().SetPosition({0.f, 0.f, -10.f});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.orthographicSize = kCameraSize;
    camera.backgroundColor = ui::Hex("#fde7c8");

    // The pan: a kinematic body the finger moves, with its picture, walls, throw area, basket and lids.
    auto& pan = scene.CreateObject("Pan");
    pan.transform().SetPosition(kPanPosition);
    pan.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    area.panImageTarget = &engine::GameObject::Create("PanImage", &pan.transform()).transform();
    Edge(pan.transform(), "Walls",
         {{-kRimX, kRimY}, {-kFloorX, kFloorY}, {kFloorX, kFloorY}, {kRimX, kRimY}});
    auto& throwArea = Box(pan.transform(), "ThrowArea", {0.f, 0.4f}, {3.9f, 1.6f}, true);
    auto& thrower = throwArea.gameObject().AddComponent<Pan>();
    thrower.thrust = kThrust;
    Box(pan.transform(), "Basket", {0.f, 2.7f}, {4.3f, 6.6f}, true).gameObject().AddComponent<Basket>();
    auto& changer = pan.AddComponent<PanColliderChanger>();
    changer.topCollider = &Edge(pan.transform(), "TopCollider", {{-kLidHalfWidth, kLidInit}, {kLidHalfWidth, kLidInit}});
    changer.topWillFinishCollider =
        &Edge(pan.transform(), "TopWillFinishCollider", {{-kLidHalfWidth, kLidWillFinish}, {kLidHalfWidth, kLidWillFinish}});
    changer.topFinishCollider =
        &Edge(pan.transform(), "TopFinishCollider", {{-kLidHalfWidth, kLidFinish}, {kLidHalfWidth, kLidFinish}});
    changer.willFinishValue = 0.5f;
    changer.finishValue = 0.9f;
    area.panColliderChanger = &changer;

    // Only the border's bounds are read; it takes part in no collision.
    auto& border = Box(scene.CreateObject("PanBorder").transform(), "Bounds", kBorderCenter, kBorderSize, true);
    border.SetEnabled(false);

    auto& spawn = scene.CreateObject("CornSpawnTarget");
    spawn.transform().SetPosition(kPanPosition + Vector3{0.f, 0.1f, 0.f});

    auto& topping = scene.CreateObject("ToppingView");
    topping.transform().SetPosition(kToppingPosition);
    area.toppingView = &topping.AddComponent<ToppingView>();

    auto& managers = scene.CreateObject("PanManagers");
    auto& corns = managers.AddComponent<CornManager>();
    corns.cornSpawnTarget = &spawn.transform();
    corns.cornPrefab = engine::ObjectTemplates::Find(KitchenTemplatePaths::Corn);
    corns.spilledCornAnimationPrefab = engine::ObjectTemplates::Find(KitchenTemplatePaths::PopcornStrike);
    corns.cornSpillSpeed = 4.5f;
    corns.screenKoProbability = 0.35f;
    corns.maxScreenKoCount = 1;
    area.cornManager = &corns;

    // The screen: a touch area over everything (the finger drags the pan anywhere) and the gauge.
    auto& canvas = ui::MakeCanvas(scene, "Canvas", 0);
    area.canvas = &canvas;
    auto& touch = ui::Fill(canvas, "TouchArea");
    touch.gameObject().AddComponent<engine::ui::Image>().color = engine::Color(1.f, 1.f, 1.f, 0.f);
    auto& controller = touch.gameObject().AddComponent<PanController>();
    controller.target = &pan.transform();
    controller.targetBorder = &border;
    thrower.controller = &controller;
    area.panController = &controller;

    auto& meter = BuildGauge(canvas);
    area.thermoMeter = &meter;
    area.gauge = &meter.gameObject();

    auto& thermal = managers.AddComponent<ThermalControl>();
    thermal.panController = &controller;
    thermal.thermoMeter = &meter;
    area.thermalControl = &thermal;
    return area;
}

void BuildCookingScene(engine::Scene& scene) { BuildPanArea(scene); }

void RegisterKitchen() {
    RegisterKitchenTemplates();
    engine::SceneManager::RegisterScene(ToString(GameScenes::Cooking), BuildCookingScene);
    RegisterKitchenScenes();
    // The kitchen's answers to the shell: the finished automatic batch badges the kitchen tab,
    // and cooked stock still waiting from the last run goes into the tanks at start-up.
    ShellHooks& hooks = ShellHooks::Get();
    hooks.autoCookComplete = AutoCookView::CheckComplete;
    ShellHooks::Set<std::function<void(GameData&)>>(hooks.startUpSteps, "kitchen",
                                                    [](GameData& data) { CookingResult::MoveStock(data.WaitAddStock); });
}

}  // namespace popshop
