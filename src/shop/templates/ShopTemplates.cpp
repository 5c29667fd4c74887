/*
 * Registers builders for the shop's pictures and its item row under path-like names, so that other
 * code can create them by name. Materials, recipes and pans share the Materials/ prefix, and a
 * lookup needs no knowledge of which kind it is asking for. The item row is built with an empty
 * icon parent and with both the purchase and the exchange area; its ShopItemView receives handles
 * to all the parts that change. Registration has to come before the shopping screen is built,
 * since that screen looks up the row template at once.
 */
#include "shop/templates/ShopTemplates.h"

#include "core/PanPrefabNames.h"
#include "core/ProductPrefabNames.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Slider.h"
#include "shell/scenes/ShellUi.h"
#include "shell/templates/IconTemplate.h"
#include "shop/ShopItemPurchaseButton.h"
#include "shop/ShopItemView.h"

namespace popshop {
namespace {

using namespace ui;

const engine::Color kBrown = Hex("#5a3212");
const engine::Color kPriceBrown = Hex("#b5651d");
constexpr engine::Vector2 kRight{1.f, 0.5f}, kLeft{0.f, 0.5f};
// The larger size belongs to the Materials/ templates and the smaller to MaterialIcons/, for
// recipes as well as materials.
constexpr float kPictureSize = 130.f, kIconSize = 96.f;

// A recipe's picture: its flavour's icon on a recipe scroll.
void RegisterRecipePicture(std::string_view product) {
    // Cuts the first 8 characters, so package_salt would give salt. The prefix is not checked:
    // each product name has to begin with it, and substr throws for a name shorter than 8.
    const std::string flavour(product.substr(std::string_view("package_").size()));
    const std::string icon = "PopcornIcons/" + std::string(product);
    // Registers the same drawing at two sizes. The builder runs long after this loop, so it takes
    // copies of the icon path and the size; size is captured with an initialiser because it is a
    // structured binding.
    for (const auto& [path, size] : {std::pair{"Materials/recipe_" + flavour, kPictureSize},
                                     std::pair{"MaterialIcons/recipe_" + flavour, kIconSize}})
        engine::ObjectTemplates::Register(path, [icon, size = size](engine::GameObject& root) {
            auto& rect = root.AddComponent<engine::ui::RectTransform>();
            rect.SetSizeDelta({size, size});
            rect.SetAnchoredPosition({0.f, 0.f});
            Still(rect, "Scroll", "Shop/Recipe/Scroll", {Center, {0.f, 0.f}, {size, size}});
            // The flavour covers 60 % of the scroll at either size: 78 units of 130, or 57.6 of
            // 96.
            Still(rect, "Flavour", icon, {Center, {0.f, 0.f}, {size * 0.6f, size * 0.6f}});
        });
}

// A label-only look (a usable or not usable face, an owned badge) over a picture.
engine::GameObject& Face(engine::Transform& parent, const std::string& name, const std::string& sprite,
                         const std::string& term, const Place& place, engine::Color ink = engine::Color::white()) {
    auto& picture = Picture(parent, name, sprite, place);
    // Neither the picture nor its label takes touches, so a face can lie over a button's touch
    // area without blocking it.
    picture.raycastTarget = false;
    TermLabel(picture.transform(), "Label", term, {Center, {0.f, 3.f}, place.size}, 28, ink).raycastTarget = false;
    return picture.gameObject();
}

// The coin-purchase area of a row: the price and the buy button with its looks.
void BuildPurchaseArea(engine::ui::RectTransform& row, ShopItemView& view) {
    // This area and the exchange area occupy the same place at the row's right edge. Both are
    // built for each row, and the view gets both objects to choose between them.
    auto& area = MakeRect(row, "Purchase", {kRight, {-16.f, 0.f}, {220.f, 150.f}});
    view.purchaseObject = &area.gameObject();
    auto& plate = MakeRect(area, "Price", {Top, {0.f, -6.f}, {200.f, 50.f}});
    Still(plate, "Coin", "UI/Common/Icon_Coin", {kLeft, {10.f, 0.f}, {44.f, 44.f}});
    view.price = &Label(plate, "Value", "", {kRight, {-8.f, 0.f}, {140.f, 50.f}}, 34, kPriceBrown,
                        engine::TextAnchor::MiddleRight);

    const Place face{Bottom, {0.f, 8.f}, {200.f, 80.f}};
    auto& buttonRect = MakeRect(area, "PurchaseButton", face);
    // A transparent image is the touch area for the whole button, as all the faces over it ignore
    // touches. It stays put while the faces are switched.
    auto& hit = buttonRect.gameObject().AddComponent<engine::ui::Image>();
    hit.color = engine::Color(1.f, 1.f, 1.f, 0.f);
    auto& purchase = buttonRect.gameObject().AddComponent<ShopItemPurchaseButton>();
    purchase.purchaseButton = &buttonRect.gameObject().AddComponent<engine::ui::Button>();
    const Place inside{Center, {0.f, 0.f}, face.size};
    purchase.onObject = &Face(buttonRect, "On", "UI/Common/Button_Green", "UI/PurchaseBuy", inside);
    purchase.offObject = &Face(buttonRect, "Off", "UI/Common/Button_Gray", "UI/PurchaseBuy", inside);
    // Built by hand instead of with Face because it carries two labels on the same spot, one for
    // learned and one for purchased. The button component gets each label's object so that one can
    // be shown at a time.
    auto& owned = Picture(buttonRect, "SoldOut", "Shop/Row/Owned", inside);
    owned.raycastTarget = false;
    purchase.soldOutObject = &owned.gameObject();
    const engine::Color green = Hex("#2e8a44");
    auto& learned = TermLabel(owned.transform(), "Learned", "UI/ShopLearned", {Center, {0.f, 3.f}, face.size}, 28, green);
    auto& bought = TermLabel(owned.transform(), "Purchased", "UI/ShopPurchased", {Center, {0.f, 3.f}, face.size}, 28, green);
    learned.raycastTarget = bought.raycastTarget = false;
    purchase.learnedObject = &learned.gameObject();
    purchase.purchasedObject = &bought.gameObject();
    // Hiding the badge hides both labels with it, so a new row starts without an owned look.
    owned.gameObject().SetActive(false);
    view.purchaseButton = &purchase;
}

// The exchange area of a recipe row: videos watched against those needed, the exchange button's
// looks, the owned badge and the dedicated-video button.
void BuildExchangeArea(engine::ui::RectTransform& row, ShopItemView& view) {
    auto& area = MakeRect(row, "Exchange", {kRight, {-16.f, 0.f}, {220.f, 150.f}});
    view.exchangeObject = &area.gameObject();
    auto& slider = GaugeBar(area, "Progress", {Top, {0.f, -14.f}, {200.f, 34.f}});
    view.progressBar = &slider;
    view.progressText = &Label(slider.transform(), "Text", "", {Center, {0.f, 1.f}, {200.f, 34.f}}, 24, kBrown);

    const Place face{Bottom, {0.f, 8.f}, {200.f, 80.f}};
    auto& exchange = TermButton(area, "ExchangeButton", "UI/Common/Button_Orange", "UI/ShopExchange", face, 30);
    view.exchangeButton = &exchange;
    // Here the usable look is the exchange button itself, unlike in the purchase area: switching
    // it off also removes the thing to press.
    view.onObject = &exchange.gameObject();
    view.offObject = &Face(area, "ExchangeOff", "UI/Common/Button_Gray", "UI/ShopExchange", face);
    // The grey look, this badge and the video button all use the exchange button's place, so they
    // are alternatives. This one starts hidden.
    view.soldOutObject = &Face(area, "SoldOut", "Shop/Row/Owned", "UI/ShopLearned", face, Hex("#2e8a44"));
    view.soldOutObject.get()->SetActive(false);
    auto& video = MakeButton(area, "VideoButton", "UI/Common/Button_Red", "", face);
    Still(video.transform(), "Movie", "Shop/Icons/Movie", {kLeft, {14.f, 2.f}, {56.f, 44.f}});
    TermLabel(video.transform(), "Label", "UI/ShopVideo", {kRight, {-14.f, 3.f}, {110.f, 60.f}}, 28,
              engine::Color::white()).raycastTarget = false;
    video.gameObject().SetActive(false);  // only the two video recipes show it
    view.videoButton = &video;
}

void BuildItemRow(engine::GameObject& root) {
    auto& row = root.AddComponent<engine::ui::RectTransform>();
    row.SetSizeDelta({ShopRowWidth, ShopRowHeight});
    // Reports the row's size to the list's layout, in addition to the size set on the rectangle.
    auto& element = root.AddComponent<engine::ui::LayoutElement>();
    element.preferredWidthValue = ShopRowWidth;
    element.preferredHeightValue = ShopRowHeight;
    auto& panel = root.AddComponent<engine::ui::Image>();
    panel.sprite = engine::SpriteLibrary::LoadOrPlaceholder("Shop/Row/Panel");
    panel.type = engine::ui::Image::Type::Sliced;
    auto& view = root.AddComponent<ShopItemView>();

    Still(row, "IconBack", "Shop/Row/IconBack", {kLeft, {16.f, 0.f}, {144.f, 144.f}});
    // The icon's parent is centred on the back plate: 23 + 65 and 16 + 72 both give 88. Its 130
    // units match kPictureSize, so a Materials/ picture fits without scaling.
    view.iconTarget = &MakeRect(row, "Icon", {kLeft, {23.f, 0.f}, {130.f, 130.f}}).transform();
    // Created after the icon's parent so that it lies over the picture's corner and can still be
    // pressed.
    view.detailButton = &MakeButton(row, "DetailButton", "UI/Common/Button_Round", "i", {TopLeft, {8.f, -6.f}, {52.f, 52.f}}, 30);
    view.itemName = &Label(row, "Name", "", {TopLeft, {176.f, -20.f}, {290.f, 60.f}}, 32, kBrown,
                           engine::TextAnchor::MiddleLeft);
    auto& stock = Picture(row, "Stock", "Shop/Row/Stock", {TopLeft, {176.f, -98.f}, {200.f, 48.f}});
    stock.raycastTarget = false;
    TermLabel(stock.transform(), "Label", "UI/ShopStock", {kLeft, {14.f, 0.f}, {100.f, 48.f}}, 24, kBrown,
              engine::TextAnchor::MiddleLeft).raycastTarget = false;
    view.stockCount = &Label(stock.transform(), "Count", "0", {kRight, {-14.f, 0.f}, {90.f, 48.f}}, 28, kBrown,
                             engine::TextAnchor::MiddleRight);
    // Neither area is hidden here; a row's look is settled once its view is given an item.
    BuildPurchaseArea(row, view);
    BuildExchangeArea(row, view);
}

}  // namespace

void RegisterShopTemplates() {
    // Each material gets two templates that share one sprite and differ only in size and path
    // prefix.
    for (std::string_view name : MaterialPrefabNames) {
        const std::string sprite = "Shop/Materials/" + std::string(name);
        RegisterIconTemplate("Materials/" + std::string(name), sprite, {kPictureSize, kPictureSize});
        RegisterIconTemplate("MaterialIcons/" + std::string(name), sprite, {kIconSize, kIconSize});
    }
    // Corn is registered by itself because its sprite lies outside Shop/Materials, the folder the
    // loop above uses.
    RegisterIconTemplate("MaterialIcons/corn", "Field/Corn/Cob", {kIconSize, kIconSize});
    for (std::string_view product : ProductPrefabNames) RegisterRecipePicture(product);
    // Pans are registered at the large size only, so this loop provides no MaterialIcons/ name for
    // them.
    for (const char* pan : PanPrefabNames)
        RegisterIconTemplate(std::string("Materials/") + pan, std::string("Kitchen/PanIcons/") + pan, {kPictureSize, kPictureSize});
    engine::ObjectTemplates::Register(ShopItemViewPrefab, BuildItemRow);
}

}  // namespace popshop
