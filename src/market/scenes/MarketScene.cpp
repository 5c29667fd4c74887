// marketing: under the floor camera the street, the decorated stall with its cart, the blue
// brother, the closed sign, the tasting board, the wall clock and the VIP figure; on the canvas the bars, the
// customise coins, the increase-customer and VIP buttons, the sale coins' layer and the
// tutorial's mask. Floor units: the stall's base at y = 1, x = ±5.4 at the frame's edges.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/input/Physics2DRaycaster.h"
#include "engine/physics/Colliders2D.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/TextMesh.h"
#include "market/BrotherBlueView.h"
#include "market/ClockView.h"
#include "market/IncreaseCustomerButtonView.h"
#include "market/MarketCartView.h"
#include "market/MarketManager.h"
#include "market/MarketSignBoardView.h"
#include "market/MarketView.h"
#include "market/ShopCustomizeCoinManager.h"
#include "market/VipCustomerButtonView.h"
#include "market/scenes/MarketScenes.h"
#include "market/scenes/StallScene.h"
#include "market/templates/MarketAnimations.h"
#include "market/templates/MarketTemplates.h"
#include "shell/TutorialManager.h"
#include "shell/TutorialObjectMask.h"
#include "shell/presentation/TextWithCountUpInt.h"
#include "shell/scenes/ShellScenes.h"
#include "shell/scenes/ShellUi.h"
#include "shell/scenes/WorldSprite.h"

namespace popshop {
namespace {

using namespace ui;

constexpr int kSignOrder = 30;  // in front of the cart and the figures
const engine::Vector3 kClosedSignPlace{0.f, 2.35f, -1.f};
const engine::Vector3 kTastingBoardPlace{-3.55f, 5.55f, 0.f};
const engine::Vector3 kClockPlace{3.7f, 5.55f, 0.f};
const engine::Vector3 kVipStart{-7.f, -0.7f, -0.7f};
const engine::Vector3 kVipSpot{-3.3f, -0.7f, 0.f};

engine::SpriteRenderer& Sprite(engine::Transform& parent, const std::string& name, const std::string& sprite,
                               engine::Vector3 at, float scale, int order) {
    return world::Sprite(parent, name, sprite, at, order, {scale, scale});
}

// The sign board over the stall's left: "OPEN", or the tasting board with its countdown.
MarketSignBoardView& BuildSignBoard(engine::Transform& floor) {
    auto& root = engine::GameObject::Create("SignBoard", &floor);
    root.transform().SetLocalPosition(kTastingBoardPlace);
    auto& view = root.AddComponent<MarketSignBoardView>();
    view.normalBoardObject = &Sprite(root.transform(), "Normal", "Market/SignBoard/Normal", {}, 0.7f, kSignOrder).gameObject();
    auto& tasting = Sprite(root.transform(), "Tasting", "Market/SignBoard/Tasting", {}, 1.05f, kSignOrder);
    auto& text = engine::GameObject::Create("RemainTime", &tasting.transform()).AddComponent<engine::ui::TextMesh>();
    text.fontSize = 21;
    text.characterSize = 0.1f;
    text.anchor = engine::TextAnchor::MiddleCenter;
    text.alignment = engine::ui::TextMesh::Alignment::Center;
    text.color = Hex("#5b3a29");
    text.sortingOrder = kSignOrder + 1;
    view.tastingBoardObject = &tasting.gameObject();
    view.remainTimeText = &text;
    return view;
}

// The wall clock over the stall's right, showing the local time.
void BuildClock(engine::Transform& floor) {
    auto& face = Sprite(floor, "Clock", "Market/Clock/Face", kClockPlace, 0.8f, kSignOrder - 2);
    auto& clock = face.gameObject().AddComponent<ClockView>();
    clock.shortNeedle = &Sprite(face.transform(), "Short", "Market/Clock/Short", {}, 1.f, kSignOrder - 1).transform();
    clock.longNeedle = &Sprite(face.transform(), "Long", "Market/Clock/Long", {}, 1.f, kSignOrder - 1).transform();
}

// The VIP figure walks in from the left to its spot with its bubble; the button is on the canvas.
VipCustomerButtonView& BuildVip(engine::Transform& floor, engine::ui::Button& button) {
    auto& root = engine::GameObject::Create("Vip", &floor);
    auto& spot = engine::GameObject::Create("VipStay", &root.transform());
    spot.transform().SetLocalPosition(kVipSpot);
    auto& figure = engine::GameObject::Create("VipFigure", &root.transform());
    figure.transform().SetLocalPosition(kVipStart);
    Sprite(figure.transform(), market::SideView, "Market/Customers/Special01_Side", {0.f, 0.9f, 0.f}, 1.f, 12);
    Sprite(figure.transform(), market::FrontView, "Market/Customers/Special01_Front", {0.f, 0.9f, 0.f}, 1.f, 12);
    auto& animator = figure.AddComponent<engine::Animator>();
    animator.SetController(market::VipFigureController());
    auto& bubble = Sprite(figure.transform(), "Bubble", "Market/Vip/Bubble", {0.f, 2.35f, 0.f}, 0.8f, kSignOrder);
    bubble.gameObject().AddComponent<engine::BoxCollider2D>().SetSize({1.8f, 1.2f});
    auto& view = root.AddComponent<VipCustomerButtonView>();
    view.vipButton = &button;
    view.vipCustomerAnimator = &animator;
    view.vipSpeechBubbleObject = &bubble.gameObject();
    view.vipStayPosTransform = &spot.transform();
    return view;
}

// The increase-customer button, or the grey plate counting down the wait in its place.
IncreaseCustomerButtonView& BuildRewardButton(engine::Transform& canvas) {
    auto& root = MakeRect(canvas, "IncreaseCustomer", {Bottom, {250.f, FooterBarHeight + BannerStripHeight + 20.f}, {170.f, 170.f}});
    auto& button = MakeButton(root, "RewardButton", "Market/Buttons/IncreaseCustomer", "", {Center, {0.f, 10.f}, {150.f, 150.f}});
    auto& caption = Picture(button.transform(), "Caption", "Shell/NamePlate", {Bottom, {0.f, -30.f}, {200.f, 46.f}});
    caption.raycastTarget = false;
    TermLabel(caption.transform(), "Text", "UI/MarketingIncreaseCustomer", {Center, {0.f, 1.f}, {194.f, 42.f}}, 24,
              Hex("#5a3212")).raycastTarget = false;
    auto& waiting = Picture(root, "Waiting", "Market/Buttons/Waiting", {Center, {0.f, 10.f}, {150.f, 150.f}});
    auto& time = Label(waiting.transform(), "Time", "00:00", {Center, {0.f, 0.f}, {140.f, 50.f}}, 34, engine::Color::white());
    time.raycastTarget = false;
    auto& view = root.gameObject().AddComponent<IncreaseCustomerButtonView>();
    view.rewardButton = &button;
    view.DisableObject = &waiting.gameObject();
    view.remainTimeText = &time;
    return view;
}

// The customise coins under the header's left, as the customisation screen shows them.
void BuildCustomizeCoins(engine::Transform& canvas) {
    auto& plate = Picture(canvas, "CustomizeCoin", "Shell/Bars/Wallet", {TopLeft, {14.f, -150.f}, {200.f, 58.f}});
    Still(plate.transform(), "Icon", "Mission/Icon_CustomizeCoin", {{0.f, 0.5f}, {0.f, 0.f}, {60.f, 60.f}});
    auto& text = LabelOf<TextWithCountUpInt>(plate.transform(), "Count", "0", {Center, {20.f, 0.f}, {130.f, 54.f}}, 34,
                                             engine::Color::white(), engine::TextAnchor::MiddleRight);
    text.raycastTarget = false;
    plate.gameObject().AddComponent<ShopCustomizeCoinManager>().coinCountText = &text;
}

}  // namespace

void BuildMarketingScene(engine::Scene& scene) {
    auto& camera = market::BuildFloorCamera(nullptr, market::StallCameraCentreY, market::StallCameraHalfHeight);
    camera.SetTag("MainCamera");
    camera.AddComponent<engine::Physics2DRaycaster>();
    auto& floor = engine::GameObject::Create("Market");
    market::BuildStreetBackdrop(floor.transform());
    auto& manager = floor.AddComponent<MarketManager>();
    manager.marketView = &market::BuildStall(floor.transform());
    manager.cartView = &market::BuildCart(floor.transform());
    manager.blueView = &market::BuildBlueBrother(floor.transform());
    manager.pinkTarget = &engine::GameObject::Create("PinkTarget", &floor.transform()).transform();
    auto& closed = Sprite(floor.transform(), "CloseSign", "Market/SignBoard/Closed", kClosedSignPlace, 0.9f, kSignOrder);
    closed.gameObject().SetActive(false);
    manager.closeSign = &closed.gameObject();
    manager.signBoardView = &BuildSignBoard(floor.transform());
    BuildClock(floor.transform());
    manager.coinPrefab = engine::ObjectTemplates::Find(market::SaleCoinEffect);

    BuildMainScreenBars(scene, [&](engine::ui::RectTransform& canvas) {
        BuildCustomizeCoins(canvas);
        manager.rewardButtonView = &BuildRewardButton(canvas);
        auto& vipButton = MakeButton(canvas, "VipButton", "Market/Buttons/Vip", "",
                                     {Bottom, {-250.f, FooterBarHeight + BannerStripHeight + 50.f}, {200.f, 110.f}});
        manager.vipCustomerButtonView = &BuildVip(floor.transform(), vipButton);
        // Sale coins rise over the blue brother at the counter.
        manager.rootTransform = &MakeRect(canvas, "SaleCoins", {Center, {0.f, 150.f}, {10.f, 10.f}}).transform();
        // The tutorial's hole lies over the street's centre, where its customer stops.
        auto& target = MakeRect(canvas, "WalkerTarget", {Center, {0.f, -60.f}, {320.f, 300.f}});
        if (auto* maskObject = engine::Object::Instantiate(TutorialManager::DefaultMaskPrefab, &canvas)) {
            auto* mask = maskObject->GetComponentInChildren<TutorialObjectMask>(true);
            if (mask) mask->SetTarget(target);
            manager.walkerMask = mask;
        }
    });
}

}  // namespace popshop
