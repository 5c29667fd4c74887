// Main, the kitchen: under the scene camera the room (wall, window, shelf with the automatic
// cooker), the two brothers behind the counter and the stove in it; on the canvas the phone, the
// automatic cooker's button over the cooker, the coin-reward button with its countdown, the cook
// button, the bars, and the bulk-order reward flight's layer over them.
// World units are canvas units / 100, so the camera shows the 750 x 1334 canvas as 7.5 x 13.34.
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Physics2DRaycaster.h"
#include "engine/physics/Colliders2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "kitchen/KitchenManager.h"
#include "kitchen/Stove.h"
#include "kitchen/scenes/KitchenScenes.h"
#include "kitchen/templates/KitchenAnimations.h"
#include "kitchen/templates/KitchenTemplates.h"
#include "shell/scenes/ShellScenes.h"
#include "shell/scenes/ShellUi.h"
#include "shop/CoinManager.h"
#include "shop/HeartMeter.h"
#include "shell/scenes/WorldSprite.h"

namespace popshop {
namespace {

using namespace ui;

// Assembles the Main scene as objects and wired pointers, and leaves the behaviour to the
// components it attaches. The camera comes first, then KitchenManager and KitchenView on one
// object, then the room, then the canvas. BuildRoom fills the view and hands back the cooker's
// transform, which the automatic cook button needs as its target, so the room has to exist before
// the canvas widgets do. The canvas builders store what they create in KitchenManager's fields,
// and the bulk-order flight is connected last because it looks for its wallet on the finished
// canvas.
constexpr float kCameraSize = 6.67f;
constexpr float kBrotherScale = 0.6f;
constexpr float kWalkLineY = 0.726f;  // the pink brother's path, ends at x = +-3.28
// Has to agree with the place of AutoCookButton on the canvas: 2.45 x 100 = 245 and 3.37 x 100 =
// 337, the button's offset from the centre. Moving only one of them parts the button from the
// cooker's picture.
constexpr engine::Vector3 kCookerAt{2.45f, 3.37f, 0.f};
// Counts the sprites Kitchen/UI/CookProgress1 to CookProgress5; a higher count asks for a sprite
// with the next number.
constexpr int kProgressFrames = 5;
const engine::Color kBrown = Hex("#5a3212");

// The parent is dereferenced at once, so it must not be null.
engine::GameObject& WorldObject(engine::Transform* parent, const std::string& name, engine::Vector3 position) {
    return world::Object(*parent, name, position);
}

engine::SpriteRenderer& WorldSprite(engine::Transform* parent, const std::string& name, const std::string& sprite,
                                    engine::Vector3 position, int order) {
    return world::Sprite(*parent, name, sprite, position, order);
}

// Splits a brother into a root with position and Animator and a child "Sprite" with picture and
// scale. The 0.6 scale therefore stays off the root, whose transform KitchenView receives for the
// pink brother.
engine::Animator& Brother(engine::Transform& room, const std::string& name, const std::string& sprite,
                          engine::Vector3 position, int order, const engine::AnimatorControllerPtr& controller) {
    auto& object = WorldObject(&room, name, position);
    WorldSprite(&object.transform(), "Sprite", sprite, {}, order)
        .transform()
        .SetLocalScale({kBrotherScale, kBrotherScale, 1.f});
    auto& animator = object.AddComponent<engine::Animator>();
    animator.SetController(controller);
    return animator;
}

// Depth comes from the sorting orders, not from z: background -100, cooker -50, blue brother 20,
// pink brother 22, counter 40, stove 41. An order above 40 would put a brother in front of the
// counter. `cooker` is an output and is set on every call.
void BuildRoom(engine::Scene& scene, KitchenView& view, engine::Transform*& cooker) {
    auto& room = scene.CreateObject("Room").transform();
    WorldSprite(&room, "Background", "Kitchen/Room/Background", {}, -100);
    cooker = &WorldSprite(&room, "AutoCooker", "Kitchen/Room/AutoCooker", kCookerAt, -50).transform();

    view.blueBrotherAnimator = &Brother(room, "BlueBrother", "Shell/Brothers/Blue_Normal", {-1.75f, 0.95f, 0.f}, 20,
                                        kitchen::BlueBrotherController());
    auto& pink = Brother(room, "PinkBrother", "Shell/Brothers/Pink_Normal", {0.f, kWalkLineY, 0.f}, 22,
                         kitchen::PinkBrotherController());
    view.pinkBrotherAnimator = &pink;
    view.pinkTransform = &pink.transform();

    WorldSprite(&room, "Counter", "Kitchen/Room/Counter", {0.f, -1.25f, 0.f}, 40);
    auto& stove = WorldSprite(&room, "Stove", "Kitchen/Room/Stove", {0.f, -1.45f, 0.f}, 41);
    // The stove is a world sprite and not a canvas graphic, so pointer hits find it through this
    // collider and the Physics2DRaycaster on the camera. Its 3.4 x 2.0 units cover 340 x 200
    // canvas units.
    auto& hit = stove.gameObject().AddComponent<engine::BoxCollider2D>();
    hit.SetSize({3.4f, 2.0f});
    stove.gameObject().AddComponent<Stove>();
}

// A round button with an icon picture and a caption plate under it.
engine::ui::Button& RoundButton(engine::Transform& parent, const std::string& name, const std::string& sprite,
                                const std::string& caption, const Place& place) {
    auto& button = MakeButton(parent, name, sprite, "", place);
    auto& plate = Picture(button.transform(), "Caption", "Shell/NamePlate", {Bottom, {0.f, -34.f}, {170.f, 46.f}});
    // Plate and text are left out of hit testing, so the caption adds nothing to the button's
    // touch area.
    plate.raycastTarget = false;
    TermLabel(plate.transform(), "Text", caption, {Center, {0.f, 1.f}, {164.f, 42.f}}, 24, kBrown).raycastTarget = false;
    return button;
}

// Starts hidden; the returned object is what the owning view switches on and off. It ignores the
// pointer, so a visible badge does not block the corner of the button under it.
engine::GameObject& Badge(engine::Transform& parent) {
    auto& badge = Picture(parent, "Badge", "UI/Common/Badge", {TopRight, {6.f, 6.f}, {44.f, 44.f}});
    badge.raycastTarget = false;
    badge.gameObject().SetActive(false);
    return badge.gameObject();
}

void BuildPhone(engine::Transform& canvas, KitchenManager& kitchen) {
    auto& root = MakeRect(canvas, "Phone", {Center, {-262.f, 318.f}, {150.f, 150.f}});
    auto& phone = root.gameObject().AddComponent<BulkOrderIndicatorView>();
    auto& button = MakeButton(root, "Picture", "Kitchen/UI/Phone", "", {Center, {0.f, 0.f}, {150.f, 150.f}});
    // Phone and balloon get an Animator each, so either can play without disturbing the other. The
    // view receives them as phoneAnimator and indicatorAnimator.
    auto& phoneAnimator = root.gameObject().AddComponent<engine::Animator>();
    phoneAnimator.SetController(kitchen::PhoneController());
    auto& title = Picture(root, "Title", "Shell/NamePlate", {Bottom, {0.f, -40.f}, {170.f, 46.f}});
    title.raycastTarget = false;
    TermLabel(title.transform(), "Text", "UI/KitchenPhone", {Center, {0.f, 1.f}, {164.f, 42.f}}, 24, kBrown).raycastTarget = false;
    auto& balloon = MakeRect(root, "Balloon", {Center, {20.f, 118.f}, {190.f, 90.f}});
    Picture(balloon, "Picture", "Kitchen/UI/Balloon", {Center, {0.f, 0.f}, {190.f, 90.f}}).raycastTarget = false;
    auto& balloonAnimator = balloon.gameObject().AddComponent<engine::Animator>();
    balloonAnimator.SetController(kitchen::BalloonController());
    // Hidden only after its picture and Animator are in place; the view holds the object itself
    // and can show the whole balloon with one call.
    balloon.gameObject().SetActive(false);

    phone.button = &button;
    phone.phoneAnimator = &phoneAnimator;
    phone.indicatorAnimator = &balloonAnimator;
    phone.titleObject = &title.gameObject();
    phone.balloonObject = &balloon.gameObject();
    // Parented to the button and not to the root, so the badge sits at the picture's top right
    // corner and follows the button if that moves.
    phone.completedBadgeObject = &Badge(button.transform());
    kitchen.orderIndicatorView = &phone;
}

void BuildAutoCook(engine::Transform& canvas, KitchenManager& kitchen, engine::Transform& cooker) {
    auto& button = RoundButton(canvas, "AutoCookButton", "Kitchen/UI/AutoCookButton", "UI/KitchenAutoCook",
                               {Center, {245.f, 337.f}, {130.f, 130.f}});
    auto& view = button.gameObject().AddComponent<AutoCookView>();
    view.autoCookButton = &button;
    // The target is the cooker's transform in the room, in world units, although the button itself
    // lives on the canvas.
    view.buttonTarget = &cooker;
    auto& cookAnimator = button.gameObject().AddComponent<engine::Animator>();
    auto& picture = MakeRect(button.transform(), "Picture", {Center, {0.f, 0.f}, {130.f, 130.f}});
    // The frames lie exactly on top of one another and all start hidden. They are pushed in
    // counting order, so progressImages[0] is Progress1 and progressImages[4] is Progress5; code
    // that picks by index relies on this.
    for (int k = 1; k <= kProgressFrames; ++k) {
        auto& frame = Picture(picture, "Progress" + std::to_string(k), "Kitchen/UI/CookProgress" + std::to_string(k),
                              {Center, {0.f, 0.f}, {130.f, 130.f}});
        frame.raycastTarget = false;
        frame.gameObject().SetActive(false);
        view.progressImages.push_back(&frame.gameObject());
    }
    cookAnimator.SetController(kitchen::CookerController());
    view.cookAnimator = &cookAnimator;
    // Made after the progress frames, which makes it a later sibling that lies over them.
    view.notifyIcon = &Badge(button.transform());
    kitchen.autoCookView = &view;
}

void BuildCoinReward(engine::Transform& canvas, KitchenManager& kitchen) {
    auto& root = MakeRect(canvas, "CoinReward", {Center, {-282.f, -338.f}, {140.f, 140.f}});
    auto& button = RoundButton(root, "AdButton", "Kitchen/UI/RewardButton", "UI/KitchenCoinReward",
                               {Center, {0.f, 0.f}, {140.f, 140.f}});
    Picture(button.transform(), "Video", "Kitchen/UI/Video", {TopRight, {10.f, 4.f}, {56.f, 40.f}}).raycastTarget = false;
    // Same centre and size as the button and created after it, so it covers the button while it is
    // active. Its raycastTarget is not switched off as it is for the labels.
    auto& rest = Picture(root, "DisableObject", "Kitchen/UI/RewardRest", {Center, {0.f, 0.f}, {140.f, 140.f}});
    // A child of the resting picture, so the countdown appears and disappears with it. The "00:00"
    // is only the starting text; KitchenManager gets the label through remainTimeText.
    auto& time = Label(rest.transform(), "RemainTime", "00:00", {Bottom, {0.f, 20.f}, {130.f, 44.f}}, 32, engine::Color::white());
    time.raycastTarget = false;
    rest.gameObject().SetActive(false);
    kitchen.adButton = &button;
    kitchen.DisableObject = &rest.gameObject();
    kitchen.remainTimeText = &time;
}

}  // namespace

// The order of the steps matters: `view` must exist before BuildRoom fills it, and `cooker` is
// null until BuildRoom returns.
void BuildKitchenScene(engine::Scene& scene) {
    auto& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    // The sprites lie at z 0, so the camera stands 10 units in front of their plane.
    cameraObject.transform().SetPosition({0.f, 0.f, -10.f});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    // This is half the visible height: 6.67 x 2 = 13.34 units, the 1334 canvas units divided by
    // 100.
    camera.orthographicSize = kCameraSize;
    camera.backgroundColor = Hex("#ffe9c9");
    cameraObject.AddComponent<engine::Physics2DRaycaster>();

    auto& root = scene.CreateObject("KitchenManager");
    auto& kitchen = root.AddComponent<KitchenManager>();
    auto& view = root.AddComponent<KitchenView>();
    kitchen.kitchenView = &view;
    engine::Transform* cooker = nullptr;
    BuildRoom(scene, view, cooker);

    // The callback puts the kitchen's widgets on the canvas that this call creates. It captures
    // locals by reference and dereferences `cooker`, so it may run only during the call and after
    // BuildRoom.
    MainScreenBars bars = BuildMainScreenBars(scene, [&](engine::ui::RectTransform& canvas) {
        BuildPhone(canvas, kitchen);
        BuildAutoCook(canvas, kitchen, *cooker);
        BuildCoinReward(canvas, kitchen);
        kitchen.cookingButton = &TermButton(canvas, "CookingButton", "Kitchen/UI/CookButton", "UI/KitchenCook",
                                            {Bottom, {0.f, 250.f}, {320.f, 130.f}}, 48);
    });
    // The thanks dialog's coins and hearts fly over the bars to the header's wallet and gauge.
    ConnectBulkOrderFlights(BuildBulkOrderAchievedEffect(*bars.canvas), bars.canvas->GetComponentInChildren<CoinManager>(),
                            bars.heart);
}

}  // namespace popshop
