// Building the market's templates from the art catalogue.
//
// Index: helpers · customers · decorations · brothers · sale coins · registration
#include "market/templates/MarketTemplates.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"
#include "market/CustomerAnimator.h"
#include "market/CustomerController.h"
#include "market/CustomerDirection.h"
#include "market/ShopStockView.h"
#include "market/TastingBasketView.h"
#include "market/templates/MarketAnimations.h"

namespace popshop::market {

namespace {

using engine::GameObject;
using engine::Vector3;

// Sorting orders: the stall behind, figures in the middle (ordered by their depth), bubbles in front.
constexpr int kStallOrder = 2;
// The gauge layers of the stock tank reach kStallOrder + 4, which is 6 now, so figures stay in
// front of the whole stall as long as kStallOrder is 5 or less.
constexpr int kFigureOrder = 10;
constexpr int kHandOrder = 11;
// The order bubble uses four layers from here: the bubble itself at 20, the wanted flavour at 21,
// the amount at 22 and the complaint mark at 23.
constexpr int kBubbleOrder = 20;

// The position is local to the parent, so children of a scaled or moved object shrink and move
// with it. Callers add components through the returned reference.
GameObject& Child(GameObject& parent, const std::string& name, Vector3 at = {}) {
    auto& child = GameObject::Create(name, &parent.transform());
    child.transform().SetLocalPosition(at);
    return child;
}

// The drawing order is absolute and not inherited from the parent, so a nested picture must be
// given its own layer.
engine::SpriteRenderer& Sprite(GameObject& parent, const std::string& name, const std::string& sprite, int order,
                               Vector3 at = {}) {
    auto& renderer = Child(parent, name, at).AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(engine::SpriteLibrary::LoadOrPlaceholder(sprite));
    renderer.sortingOrder = order;
    return renderer;
}

// Anchor and alignment are both centred, so the text grows evenly to both sides of its position
// when "x1" becomes a longer amount.
engine::ui::TextMesh& Label(GameObject& parent, const std::string& name, const std::string& text, int fontSize,
                            engine::Color color, Vector3 at, int order) {
    auto& label = Child(parent, name, at).AddComponent<engine::ui::TextMesh>();
    label.text = text;
    label.fontSize = fontSize;
    label.characterSize = 0.1f;
    label.anchor = engine::TextAnchor::MiddleCenter;
    label.alignment = engine::ui::TextMesh::Alignment::Center;
    label.color = color;
    label.sortingOrder = order;
    return label;
}

// The builder keeps its own copy of the sprite name, because the caller's string may be gone when
// the template is built. The picture is fitted into a 150 by 150 square without distortion, and it
// ignores raycasts so that a tap reaches whatever control holds the icon.
void UiIcon(const std::string& path, const std::string& sprite) {
    engine::ObjectTemplates::Register(path, [sprite](GameObject& root) {
        root.AddComponent<engine::ui::RectTransform>().SetSizeDelta({150.f, 150.f});
        auto& image = root.AddComponent<engine::ui::Image>();
        image.sprite = engine::SpriteLibrary::LoadOrPlaceholder(sprite);
        image.preserveAspect = true;
        image.raycastTarget = false;
    });
}

// ---- customers ----

const char* const kNormalLooks[] = {"Normal01", "Normal02", "Normal03", "Normal04", "Normal05", "Normal06"};
// The entries serve twice: behind "Customers/" they are template paths, and behind
// "Market/Customers/" they are the stem of the three view pictures, for example "Special01_Side".
const char* const kSpecialLooks[] = {"Special01", "Special02"};

// Builds one look as three separate branches: the body with its views, the order bubble, and the
// tap reaction. The body clips find their targets by object path, so child names and nesting here
// must match the path constants in MarketAnimations.h.
void BuildCustomerLook(GameObject& root, const std::string& look) {
    const std::string art = "Market/Customers/" + look;
    auto& view = root.AddComponent<CustomerAnimator>();

    auto& body = Child(root, "Body");
    auto& side = Child(body, SideView);
    Sprite(side, "Picture", art + "_Side", kFigureOrder);
    // Together with its parent this gives the path "Side/Hand" that the clips drive. The scale of
    // 0.55 shrinks whatever is attached to the hand.
    auto& sideHand = Child(side, "Hand", {0.42f, 0.95f, 0.f});
    sideHand.transform().SetLocalScale({0.55f, 0.55f, 1.f});
    auto& front = Child(body, FrontView);
    Sprite(front, "Picture", art + "_Front", kFigureOrder);
    // This object is the "Front/Hand" path and switches both hands together. The scale sits on
    // Left and Right instead, since those are the transforms handed out as targets.
    auto& frontHand = Child(front, "Hand");
    auto& leftHand = Child(frontHand, "Left", {-0.5f, 0.9f, 0.f});
    auto& rightHand = Child(frontHand, "Right", {0.5f, 0.9f, 0.f});
    for (auto* hand : {&leftHand, &rightHand}) hand->transform().SetLocalScale({0.55f, 0.55f, 1.f});
    auto& back = Child(body, BackView);
    Sprite(back, "Picture", art + "_Back", kFigureOrder);
    // The marks are direct children of the body because their clip paths have no view in front, so
    // they can show over whichever view is active.
    Sprite(body, NoticeMark, "Market/Customer/Notice", kBubbleOrder, {0.f, 2.55f, 0.f}).gameObject().SetActive(false);
    Sprite(body, QuestionMark, "Market/Customer/Question", kBubbleOrder, {0.f, 2.55f, 0.f}).gameObject().SetActive(false);
    // The front view is left out of this list: until the animator acts, a new customer shows its
    // front with empty hands.
    for (auto* shown : {&side, &sideHand, &frontHand, &back}) shown->SetActive(false);
    // The animator sits on the body and not on the root, because the clip paths are relative to
    // the object that holds it.
    auto& animator = body.AddComponent<engine::Animator>();
    animator.SetController(CustomerBodyController());

    // The order hangs from the root, beside the body, so the walking bob of the body does not
    // shake the bubble.
    auto& order = Child(root, "Order", {0.75f, 2.05f, 0.f});
    Sprite(order, "Bubble", "Market/Customer/Bubble", kBubbleOrder);
    // An empty mount without a sprite of its own; the flavour picture goes here at 0.6 of its
    // size.
    auto& want = Child(order, "Want", {-0.32f, 0.22f, 0.f});
    want.transform().SetLocalScale({0.6f, 0.6f, 1.f});
    auto& amount = Label(order, "Amount", "x1", 30, engine::Color{0.36f, 0.23f, 0.16f, 1.f}, {0.35f, 0.62f, 0.f}, kBubbleOrder + 2);
    Sprite(order, "Complain", "Market/Customer/Complain", kBubbleOrder + 3, {0.55f, 1.15f, 0.f}).gameObject().SetActive(false);
    auto& orderAnimator = order.AddComponent<engine::Animator>();
    orderAnimator.SetController(OrderBubbleController());
    // The whole bubble is hidden after its parts are built. The complaint mark was switched off
    // separately, so showing the bubble does not bring up the complaint with it.
    order.SetActive(false);

    // Uses the same picture and height as the body's notice mark, but as a separate object under
    // the root, so the body clips cannot switch it on or off.
    auto& tap = Sprite(root, "TapReaction", "Market/Customer/Notice", kBubbleOrder, {0.f, 2.55f, 0.f});
    tap.gameObject().SetActive(false);

    auto& direction = root.AddComponent<CustomerDirection>();
    direction.bodySides = {&side.transform()};
    view.animator = &animator;
    view.customerDirection = &direction;
    view.orderAnimator = &orderAnimator;
    view.orderPopup = &order;
    view.tapReaction = &tap.gameObject();
    view.leftPopcornTarget = &leftHand.transform();
    view.rightPopcornTarget = &rightHand.transform();
    view.frontPopcornTarget = &sideHand.transform();
    view.wantFlavorSpriteTarget = &want.transform();
    view.wantFlavorAmountText = &amount;
    // The view receives the layers for the sprites it places itself: popcorn in a hand at 11, just
    // over the figure at 10, and the flavour at 21, between the bubble and the amount.
    view.handSortingOrder = kHandOrder;
    view.bubbleSortingOrder = kBubbleOrder + 1;
}

// ---- decorations ----

const std::vector<DecorationName> kDecorations{
    {"Signboard", "board_wood"},   {"Signboard", "board_red"},   {"Signboard", "board_neon"},     {"Signboard", "board_gold"},
    {"Decoration1", "flower_pot"}, {"Decoration1", "balloon"},  {"Decoration1", "lantern"},     {"Decoration1", "popcorn_statue"},
    {"Cart", "cart_wood"},         {"Cart", "cart_red"},         {"Cart", "cart_stripe"},        {"Cart", "cart_gold"},
    {"Stock", "tank_basic"},       {"Stock", "tank_glass"},      {"Stock", "tank_tower"},        {"Stock", "tank_gold"},
    {"Decoration2", "plant"},      {"Decoration2", "parasol"},   {"Decoration2", "bench"},       {"Decoration2", "fountain"}};

// The tank's window runs from the gauge's empty height to its full one (ShopStockView's
// defaults); the fill behind the frame rises in it, hidden below by the tank's base.
void BuildStockGauge(GameObject& root, const std::string& art) {
    // The view component is added first because its minPosision sets the starting height of the
    // fill below. From back to front the layers are fill 3, frame 4, glass 5 and label 6.
    auto& gauge = root.AddComponent<ShopStockView>();
    Sprite(root, "Frame", art, kStallOrder + 2, {0.f, -1.92f, 0.f});
    // The fill starts at the empty end of the gauge, so a tank shows no stock until the view moves
    // this transform.
    auto& fill = Sprite(root, "Popcorn", "Market/Stock/Fill", kStallOrder + 1, {0.f, gauge.minPosision, 0.f});
    Sprite(root, "Glass", "Market/Stock/Glass", kStallOrder + 3, {0.f, -0.34f, 0.f});
    auto& label = Sprite(root, "Label", "Shell/Icons/Popcorn", kStallOrder + 4, {0.f, 0.95f, 0.f});
    label.transform().SetLocalScale({0.5f, 0.5f, 1.f});
    gauge.popcornImage = &fill.transform();
    gauge.textObject = &label.gameObject();
}

// Registers two templates that share one picture. For {"Signboard", "board_wood"} the picture is
// "Market/Decorations/Signboard_board_wood", the stall piece "ShopCustomize/Signboard_board_wood"
// and the list icon "ShopCustomizeIcons/Signboard_board_wood".
void RegisterDecoration(const DecorationName& name) {
    const std::string art = "Market/Decorations/" + name.category + "_" + name.prefabName;
    // Worked out beforehand so that the builder captures a plain bool and does not refer back to
    // the name entry.
    const bool stock = name.category == "Stock";
    engine::ObjectTemplates::Register("ShopCustomize/" + name.category + "_" + name.prefabName, [art, stock](GameObject& root) {
        if (stock)
            BuildStockGauge(root, art);
        else
            Sprite(root, "Sprite", art, kStallOrder);
        // Both kinds of decoration get the animator on their root, so the selection highlight is
        // driven in the same way for a tank as for a plain picture.
        root.AddComponent<engine::Animator>().SetController(DecorationController());
    });
    UiIcon("ShopCustomizeIcons/" + name.category + "_" + name.prefabName, art);
}

// ---- brothers ----

void BuildBrother(GameObject& root, const engine::AnimatorControllerPtr& controller, const std::string& face, float scale,
                  int order) {
    // The faces are 3.2 units tall and centred: lift them to stand on the walker's place.
    auto& body = Child(root, "Body", {0.f, 1.6f * scale, 0.f});
    // The scale is applied to the picture and the lift to its parent. At 0.55 the face is 3.2 *
    // 0.55 = 1.76 units tall and is lifted by 0.88, which is half of that, so its lower edge rests
    // on the root's position. Changing one without the other makes the brother float or sink.
    Sprite(body, "Sprite", face, order).transform().SetLocalScale({scale, scale, 1.f});
    body.AddComponent<engine::Animator>().SetController(controller);
}

void RegisterBrothers() {
    engine::ObjectTemplates::Register(PinkBrotherLook, [](GameObject& root) {
        BuildBrother(root, PinkBrotherController(), "Shell/Brothers/Pink_Normal", 0.55f, kFigureOrder);
        // Both basket states use the same cup picture; the smaller scale and lower position make
        // it read as nearly empty. They start hidden, leaving the choice to the view, and lie one
        // layer over the pink brother so the cup is drawn in front of him.
        auto& basket = root.AddComponent<TastingBasketView>();
        auto& many = Sprite(root, "BasketFull", "Market/Customer/PopcornCup", kHandOrder, {0.62f, 0.7f, 0.f});
        auto& few = Sprite(root, "BasketFew", "Market/Customer/PopcornCup", kHandOrder, {0.62f, 0.62f, 0.f});
        few.transform().SetLocalScale({0.6f, 0.6f, 1.f});
        many.gameObject().SetActive(false);
        few.gameObject().SetActive(false);
        basket.itemMany = &many.gameObject();
        basket.itemFew = &few.gameObject();
    });
    engine::ObjectTemplates::Register(BlueBrotherLook, [](GameObject& root) {
        // Behind the counter: drawn before the stall.
        BuildBrother(root, BlueBrotherController(), "Shell/Brothers/Blue_Normal", 0.6f, kStallOrder - 1);
    });
}

}  // namespace

// ---- registration ----

const std::vector<std::string>& NormalCustomerLooks() {
    // The list is built once, on the first call, and kept for the rest of the program, so callers
    // may hold the reference. Its paths are formed in the same way as in RegisterMarketTemplates;
    // a prefix changed in one place must be changed in the other or lookups will miss.
    static const std::vector<std::string> looks = [] {
        std::vector<std::string> paths;
        for (const char* look : kNormalLooks) paths.push_back(std::string("Customers/") + look);
        return paths;
    }();
    return looks;
}

const std::vector<std::string>& SpecialCustomerLooks() {
    static const std::vector<std::string> looks = [] {
        std::vector<std::string> paths;
        for (const char* look : kSpecialLooks) paths.push_back(std::string("Customers/") + look);
        return paths;
    }();
    return looks;
}

// The list is a namespace-level object, so it must not be read from the initialiser of a global in
// another source file, where it may not be constructed yet.
const std::vector<DecorationName>& DecorationNames() { return kDecorations; }

// ---- the sale's coins ----

void RegisterSaleCoinEffect() {
    engine::ObjectTemplates::Register(SaleCoinEffect, [](GameObject& root) {
        root.AddComponent<engine::ui::RectTransform>().SetSizeDelta({200.f, 80.f});
        // The coin must be created before the amount, because the flight to the wallet relies on
        // it being the first child.
        auto& coin = Child(root, "Coin").AddComponent<engine::ui::RectTransform>();
        coin.SetSizeDelta({64.f, 64.f});
        coin.SetAnchoredPosition({0.f, 0.f});
        auto& icon = coin.gameObject().AddComponent<engine::ui::Image>();
        icon.sprite = engine::SpriteLibrary::LoadOrPlaceholder("UI/Common/Icon_Coin");
        icon.raycastTarget = false;
        auto& amount = Child(root, "Amount").AddComponent<engine::ui::RectTransform>();
        amount.SetSizeDelta({160.f, 56.f});
        // With centred pivots the coin covers heights -32 to 32 and the amount 30 to 86, so the
        // number sits directly on top of the coin. Its text is left unset for whoever spawns the
        // effect.
        amount.SetAnchoredPosition({0.f, 58.f});
        auto& text = amount.gameObject().AddComponent<engine::ui::Text>();
        text.fontSize = 44;
        text.color = engine::Color{0.36f, 0.23f, 0.16f, 1.f};  // outline brown over the awning
        text.alignment = engine::TextAnchor::MiddleCenter;
        text.raycastTarget = false;
    });
}

// Hands a builder function for each template to the registry. It has to run before BuildShopFloor,
// which looks up the customer walker, the looks and the pink brother by path.
void RegisterMarketTemplates() {
    RegisterSaleCoinEffect();
    // The walker carries only its controller; the visible figure is a separate template, so one
    // walker can be combined with any of the looks.
    engine::ObjectTemplates::Register(CustomerControllerPrefab, [](GameObject& root) { root.AddComponent<CustomerController>(); });
    // Capturing the bare pointer is enough here, since it points to a string literal that lives as
    // long as the program.
    for (const char* look : kNormalLooks)
        engine::ObjectTemplates::Register(std::string("Customers/") + look, [look](GameObject& root) { BuildCustomerLook(root, look); });
    for (const char* look : kSpecialLooks)
        engine::ObjectTemplates::Register(std::string("Customers/") + look, [look](GameObject& root) { BuildCustomerLook(root, look); });
    // Each entry yields a stall piece and an icon, so the twenty entries register forty templates.
    for (const DecorationName& name : kDecorations) RegisterDecoration(name);
    RegisterBrothers();
}

}  // namespace popshop::market
