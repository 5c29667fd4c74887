// The shopping screen (the header tabs with the sale countdown and the sale-video button, the
// list of rows filling the frame between the bars), the item detail and the exchange notice.
#include "engine/core/GameObject.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "shell/scenes/DialogFrame.h"
#include "shell/scenes/ShellScenes.h"
#include "shell/scenes/ShellUi.h"
#include "shop/ShopHeaderView.h"
#include "shop/ShopItemDetailView.h"
#include "shop/ShopItemExchangeView.h"
#include "shop/ShopListView.h"
#include "shop/Shopping.h"
#include "shop/scenes/ShopScenes.h"
#include "shop/templates/ShopTemplates.h"

namespace popshop {
namespace {

using namespace ui;

const engine::Color kBrown = Hex("#5a3212");
constexpr engine::Vector2 kLeft{0.f, 0.5f}, kRight{1.f, 0.5f};
// Measured down from the top edge: the tabs run from -212 to -296, the countdown pill from -306 to
// -358, and the list starts at -372. Changing the tab height moves the pill but not the list, so
// kListTop must be adjusted with it.
constexpr float kTabsTop = -212.f, kTabHeight = 84.f, kListTop = -372.f;

// Makes one button with two complete looks stacked on it, each with its own label. The tab view
// gets both objects and both are left active, so choosing a look is its job.
ShopHeaderTabView& BuildTab(engine::Transform& parent, const std::string& name, const std::string& term, float x) {
    const Place place{TopLeft, {x, kTabsTop}, {260.f, kTabHeight}};
    auto& button = MakeButton(parent, name, "", "", place);
    // The button's own image is made fully transparent but stays in place as the touch area. The
    // looks above it ignore touches, so without this image a press would find nothing to hit.
    button.gameObject().GetComponent<engine::ui::Image>()->color = engine::Color(1.f, 1.f, 1.f, 0.f);
    auto& tab = button.gameObject().AddComponent<ShopHeaderTabView>();
    tab.button = &button;
    const Place inside{Center, {0.f, 0.f}, place.size};
    auto& on = Picture(button.transform(), "On", "Shop/Tabs/On", inside);
    auto& off = Picture(button.transform(), "Off", "Shop/Tabs/Off", inside);
    on.raycastTarget = off.raycastTarget = false;
    TermLabel(on.transform(), "Label", term, {Center, {0.f, 2.f}, place.size}, 30, engine::Color::white()).raycastTarget = false;
    TermLabel(off.transform(), "Label", term, {Center, {0.f, -2.f}, place.size}, 30, kBrown).raycastTarget = false;
    tab.onObject = &on.gameObject();
    tab.offObject = &off.gameObject();
    return tab;
}

// Builds the two tabs and the sale parts. The recipe badge leaves through the reference parameter
// because the header view does not keep it; BuildShoppingScene passes it on to Shopping.
ShopHeaderView& BuildShopHeader(engine::ui::RectTransform& canvas, engine::GameObject*& recipeBadge) {
    auto& root = MakeRect(canvas, "ShopHeader", {Top, {0.f, 0.f}, {750.f, 1334.f}});
    auto& header = root.gameObject().AddComponent<ShopHeaderView>();
    ShopHeaderTabView& material = BuildTab(root, "MaterialTab", "UI/ShopTabMaterial", 24.f);
    // The first tab ends at 24 + 260 = 284, so 294 leaves a gap of 10.
    ShopHeaderTabView& recipe = BuildTab(root, "RecipeTab", "UI/ShopTabRecipe", 294.f);
    auto& badge = Picture(recipe.transform(), "Badge", "UI/Common/Badge", {TopRight, {6.f, 6.f}, {40.f, 40.f}});
    badge.raycastTarget = false;
    // The badge starts hidden, so the tab shows no notice until Shopping switches it on.
    badge.gameObject().SetActive(false);
    recipeBadge = &badge.gameObject();

    // The countdown pill and the sale-video button belong to the material tab.
    auto& pill = Picture(root, "SaleCountdown", "Shop/Sale/Pill", {Top, {0.f, kTabsTop - kTabHeight - 10.f}, {420.f, 52.f}});
    pill.raycastTarget = false;
    auto& countdown = Label(pill.transform(), "Text", "", {Center, {0.f, 1.f}, {400.f, 52.f}}, 28, engine::Color::white());
    countdown.raycastTarget = false;
    material.timetextObject = &countdown;
    material.timePlate = &pill.gameObject();
    // The button is a child of the header root, not of the tab, though the material tab's view
    // controls it. On the 750 wide root it starts at 750 - 20 - 170 = 560, just right of the
    // recipe tab's end at 554.
    auto& video = MakeButton(root, "SaleVideoButton", "UI/Common/Button_Red", "", {TopRight, {-20.f, kTabsTop}, {170.f, kTabHeight}});
    Still(video.transform(), "Movie", "Shop/Icons/Movie", {kLeft, {12.f, 2.f}, {56.f, 44.f}});
    TermLabel(video.transform(), "Label", "UI/ShopSaleVideo", {kRight, {-12.f, 3.f}, {96.f, 60.f}}, 28,
              engine::Color::white()).raycastTarget = false;
    video.gameObject().SetActive(false);
    material.m_videobutton = &video;
    header.materialTab = &material;
    header.recipeTab = &recipe;
    return header;
}

// Stretches the list over the canvas and then insets it from both ends, so its height follows the
// canvas. The header must exist first, as the list view keeps a handle on it.
ShopListView& BuildList(engine::ui::RectTransform& canvas, ShopHeaderView& header) {
    auto& view = Fill(canvas, "ShopList");
    view.SetOffsetMin({0.f, FooterBarHeight + BannerStripHeight + 6.f});  // clear of the banner strip
    view.SetOffsetMax({0.f, kListTop});
    // Clips rows that scroll past the list's edges; without it they would be drawn over the tabs
    // and the banner strip.
    view.gameObject().AddComponent<engine::ui::RectMask2D>();
    auto& hit = view.gameObject().AddComponent<engine::ui::Image>();
    hit.color = engine::Color(1.f, 1.f, 1.f, 0.f);  // drags anywhere on the list scroll it
    auto& scroll = VerticalScrollList(view, 750.f, 12.f, 8, 16);
    auto& list = view.gameObject().AddComponent<ShopListView>();
    list.scrollRect = &scroll;
    list.headerView = &header;
    // The template is looked up while the scene is built, so RegisterShopTemplates must have run
    // by then.
    list.itemViewPrefab = engine::ObjectTemplates::Find(ShopItemViewPrefab);
    return list;
}

engine::ui::Button& CloseCross(const DialogFrame& frame) { return MakeCloseCross(*frame.window); }

}  // namespace

void BuildShoppingScene(engine::Scene& scene) {
    // The order inside the callback sets the layers: the stage colour is created first and lies
    // behind the header and the list. The local badge pointer is null until BuildShopHeader fills
    // it.
    BuildMainScreenBars(scene, [](engine::ui::RectTransform& canvas) {
        Fill(canvas, "Stage").gameObject().AddComponent<engine::ui::Image>().color = Hex("#fff1b8");
        engine::GameObject* recipeBadge = nullptr;
        ShopHeaderView& header = BuildShopHeader(canvas, recipeBadge);
        ShopListView& list = BuildList(canvas, header);
        auto& shopping = canvas.gameObject().AddComponent<Shopping>();
        shopping.listView = &list;
        shopping.recipeNotifyIcon = recipeBadge;
    });
}

void BuildShoppingExplanationScene(engine::Scene& scene) {
    DialogFrame frame = MakeDialogFrame(scene, "UI/ShopDetailTitle", {600.f, 540.f}, 150);
    auto& w = *frame.window;
    auto& dialog = w.gameObject().AddComponent<ShopItemDetailView>();
    dialog.backgroundAnimator = frame.backdrop;
    dialog.closeButton = &CloseCross(frame);
    // An empty parent for the item's icon; the view supplies the picture.
    dialog.iconTarget = &MakeRect(w, "Icon", {Top, {0.f, -120.f}, {170.f, 170.f}}).transform();
    dialog.name = &Label(w, "Name", "", {Top, {0.f, -306.f}, {540.f, 56.f}}, 40, kBrown);
    dialog.text = &Label(w, "Text", "", {Top, {0.f, -380.f}, {520.f, 120.f}}, 28, kBrown);
}

void BuildExchangeAchievementScene(engine::Scene& scene) {
    DialogFrame frame = MakeDialogFrame(scene, "UI/ExchangeTitle", {580.f, 560.f}, 150);
    auto& w = *frame.window;
    auto& dialog = w.gameObject().AddComponent<ShopItemExchangeView>();
    dialog.backgroundAnimator = frame.backdrop;
    dialog.iconTarget = &MakeRect(w, "Icon", {Top, {0.f, -120.f}, {170.f, 170.f}}).transform();
    dialog.name = &Label(w, "Name", "", {Top, {0.f, -306.f}, {520.f, 56.f}}, 40, kBrown);
    // The name ends at -306 - 56 = -362 and this line starts at -364, so a taller name box would
    // run into it.
    TermLabel(w, "Message", "UI/ExchangeMessage", {Top, {0.f, -364.f}, {520.f, 50.f}}, 28, kBrown);
    dialog.closeButton =
        &TermButton(w, "CloseButton", "UI/Common/Button_Green", "UI/CommonOK", {Bottom, {0.f, 30.f}, {240.f, 96.f}});
}

}  // namespace popshop
