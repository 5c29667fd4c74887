// The shop customisation screen (the stall's preview under the floor camera in the upper half;
// on the canvas the title bar with the level, the customise coins, information and close, and
// the panel with five tabs over a scrolling grid of decorations) and its three dialogs; also the
// templates of a decoration entry and of a category's list.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "market/ButtonOnOff.h"
#include "market/MarketView.h"
#include "market/ShopCustomize.h"
#include "market/ShopCustomizeCoinManager.h"
#include "market/ShopCustomizeInfoDialog.h"
#include "market/ShopCustomizeItem.h"
#include "market/ShopCustomizePurchaseDialog.h"
#include "market/ShopCustomizeSelector.h"
#include "market/ShopCustomizeTutorialDialog.h"
#include "market/ShopCustomizeView.h"
#include "market/scenes/MarketScenes.h"
#include "market/scenes/StallScene.h"
#include "shell/presentation/TextWithCountUpInt.h"
#include "shell/scenes/DialogFrame.h"
#include "shell/scenes/ShellScenes.h"
#include "shell/scenes/ShellUi.h"

namespace popshop {
namespace {

using namespace ui;

// Builds the customisation scenes in code and wires the created controls into the components that
// drive them. BuildCustomizeScene puts the stall preview in the world and the title bar and
// selector on a canvas, then hands all three to ShopCustomize. The dialog scenes each start from a
// shared dialog frame, put their component on its window and fill its handles. Entries and lists
// are registered as templates, which BuildSelector looks up by name, so RegisterCustomizeTemplates
// has to run before the main scene is built.
const engine::Color kBrown = Hex("#5a3212");
constexpr const char* kItemTemplate = "Customize/Item";
constexpr const char* kListTemplate = "Customize/List";
// Shared by the entry's parts and the list's grid, so the two sizes cannot drift apart.
constexpr engine::Vector2 kCell{164.f, 196.f};
constexpr float kPanelHeight = 794.f;  // its lower band lies under the banner strip
// Measured from the panel's top edge: the tabs take the band from 14 to 98 below it, and
// BuildSelector starts the scroll area under that band.
constexpr float kTabY = -14.f, kTabHeight = 84.f;
// The preview frames the whole stall between the title bar and the panel.
constexpr float kPreviewCentreY = -3.7f;
// With the centre at -3.7 the view reaches from y = -16.7 to y = 9.3, so a point at y = 0 appears
// above the middle of the screen, clear of the panel.
constexpr float kPreviewHalfHeight = 13.f;

void RegisterEntryTemplates() {
    engine::ObjectTemplates::Register(kItemTemplate, [](engine::GameObject& root) {
        auto& rect = root.AddComponent<engine::ui::RectTransform>();
        rect.SetSizeDelta(kCell);
        auto& item = root.AddComponent<ShopCustomizeItem>();
        auto& face = MakeButton(rect, "Button", "Customize/Entry", "", {Center, {0.f, 0.f}, kCell});
        item.button = &face;
        // An empty rect that only marks where the decoration's picture goes; it is made before the
        // frame and the lock, so those are drawn over the picture.
        auto& icon = MakeRect(face.transform(), "Icon", {Center, {0.f, 22.f}, {128.f, 128.f}});
        item.iconTarget = &icon.transform();
        auto& frame = Picture(face.transform(), "SelectedFrame", "Customize/EntryFrame", {Center, {0.f, 0.f}, kCell});
        // The frame covers the whole cell; as a raycast target it would catch the presses meant
        // for the button. The same holds for the other pictures and labels on the entry.
        frame.raycastTarget = false;
        item.selectedFrameObject = &frame.gameObject();

        auto& lock = Picture(face.transform(), "Lock", "Customize/Lock", {Center, {0.f, 0.f}, kCell});
        lock.raycastTarget = false;
        // The level is left-aligned right of the centre and the caption right-aligned left of it,
        // so the two read as one phrase whatever the number's length.
        auto& level = Label(lock.transform(), "Level", "1", {Bottom, {32.f, 10.f}, {60.f, 44.f}}, 30, engine::Color::white(),
                            engine::TextAnchor::MiddleLeft);
        level.raycastTarget = false;
        TermLabel(lock.transform(), "Caption", "UI/CustomizeUnlockLevel", {Bottom, {-22.f, 10.f}, {60.f, 44.f}}, 26,
                  engine::Color::white(), engine::TextAnchor::MiddleRight).raycastTarget = false;
        item.lockObject = &lock.gameObject();
        item.unlockLevelText = &level;

        // The coin and the price hang under one object, so the on-sale look is switched as a
        // whole.
        auto& price = MakeRect(face.transform(), "Price", {Bottom, {0.f, 8.f}, {150.f, 46.f}});
        Still(price, "Coin", "Mission/Icon_CustomizeCoin", {{0.f, 0.5f}, {8.f, 0.f}, {40.f, 40.f}});
        auto& priceText = Label(price, "Text", "0", {Center, {18.f, 0.f}, {96.f, 44.f}}, 30, kBrown);
        priceText.raycastTarget = false;
        item.unlockObject = &price.gameObject();
        item.priceText = &priceText;

        // Parent of both the selected badge and the owned label: it has to be active for either to
        // show, and the two children tell the selected decoration from the merely bought one.
        auto& owned = MakeRect(face.transform(), "Purchased", {Bottom, {0.f, 8.f}, {150.f, 46.f}});
        item.purchasedObject = &owned.gameObject();
        auto& selected = Picture(owned, "Selected", "Customize/Selected", {Center, {0.f, 0.f}, {140.f, 44.f}});
        selected.raycastTarget = false;
        TermLabel(selected.transform(), "Text", "UI/CustomizeSelected", {Center, {0.f, 1.f}, {136.f, 40.f}}, 26,
                  engine::Color::white()).raycastTarget = false;
        item.selectedObject = &selected.gameObject();
        auto& unselected = TermLabel(owned, "Owned", "UI/CustomizeOwned", {Center, {0.f, 1.f}, {140.f, 40.f}}, 26, kBrown);
        unselected.raycastTarget = false;
        item.unselectedObject = &unselected.gameObject();
    });
    engine::ObjectTemplates::Register(kListTemplate, [](engine::GameObject& root) {
        auto& rect = root.AddComponent<engine::ui::RectTransform>();
        // Anchored along the top edge with the pivot at the top: the list is as wide as its
        // parent, given the zero width delta, and grows downwards as rows are added.
        rect.SetAnchorMin({0.f, 1.f});
        rect.SetAnchorMax({1.f, 1.f});
        rect.SetPivot({0.5f, 1.f});
        rect.SetSizeDelta({0.f, 0.f});
        auto& grid = root.AddComponent<engine::ui::GridLayoutGroup>();
        grid.cellSize = kCell;
        grid.spacing = {18.f, 18.f};
        // Four columns fit the 750 wide panel: 4 x 164 for the cells, 3 x 18 for the gaps and 16
        // of left padding make 726. A wider cell or a fifth column would not fit.
        grid.constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
        grid.constraintCount = 4;
        grid.padding.top = 12;
        grid.padding.left = 16;
        grid.childAlignment = engine::TextAnchor::UpperCenter;
        // Makes the height follow the rows, which gives the scroll view its range. Eight entries
        // make two rows: 12 + 196 + 18 + 196 = 422, before any bottom padding.
        root.AddComponent<engine::ui::ContentSizeFitter>().verticalFit = engine::ui::ContentSizeFitter::FitMode::PreferredSize;
    });
}

ButtonOnOff& Tab(engine::Transform& parent, int index, const std::string& term) {
    // Centred on the third tab: index 0 lies at x = -292, index 2 at 0 and index 4 at 292. The
    // step of 146 leaves 6 between tabs 140 wide, and the outer edges at 362 stay inside the
    // panel's half width of 375.
    const float x = (static_cast<float>(index) - 2.f) * 146.f;
    const Place place{Top, {x, kTabY}, {140.f, kTabHeight}};
    auto& button = MakeButton(parent, "Tab" + std::to_string(index + 1), "", "", place);
    // The button's own image is fully transparent but still receives the taps; what the player
    // sees are the On and Off pictures on top of it.
    button.gameObject().GetComponent<engine::ui::Image>()->color = engine::Color(1.f, 1.f, 1.f, 0.f);
    auto& tab = button.gameObject().AddComponent<ButtonOnOff>();
    tab.button = &button;
    const Place inside{Center, {0.f, 0.f}, place.size};
    auto& on = Picture(button.transform(), "On", "Shop/Tabs/On", inside);
    auto& off = Picture(button.transform(), "Off", "Shop/Tabs/Off", inside);
    on.raycastTarget = off.raycastTarget = false;
    // Each look carries its own label with the same term, so the text colour changes together with
    // the picture.
    TermLabel(on.transform(), "Label", term, inside, 24, engine::Color::white()).raycastTarget = false;
    TermLabel(off.transform(), "Label", term, inside, 24, kBrown).raycastTarget = false;
    tab.onObject = &on.gameObject();
    tab.offObject = &off.gameObject();
    return tab;
}

ShopCustomizeSelector& BuildSelector(engine::Transform& canvas) {
    auto& panel = Picture(canvas, "Panel", "UI/Common/Panel", {Bottom, {0.f, 0.f}, {750.f, kPanelHeight}});
    auto& selector = panel.gameObject().AddComponent<ShopCustomizeSelector>();
    const char* terms[] = {"UI/CustomizeTab1", "UI/CustomizeTab2", "UI/CustomizeTab3", "UI/CustomizeTab4", "UI/CustomizeTab5"};
    // The order has to match the terms above and the selector's map from category to button: index
    // 0 is Category1 with signBoardButton, index 4 is Category5 with decoration2Button.
    engine::Handle<ButtonOnOff> ShopCustomizeSelector::*tabs[] = {
        &ShopCustomizeSelector::signBoardButton, &ShopCustomizeSelector::decoration1Button, &ShopCustomizeSelector::cartButton,
        &ShopCustomizeSelector::stockButton, &ShopCustomizeSelector::decoration2Button};
    for (int i = 0; i < 5; ++i) selector.*tabs[i] = &Tab(panel.transform(), i, terms[i]);

    auto& view = Fill(panel.transform(), "Scroll");
    // Keeps the list above the footer bar and the banner strip, which cover the lower part of the
    // panel.
    view.SetOffsetMin({0.f, FooterBarHeight + BannerStripHeight + 6.f});
    // -14 - 84 - 10 = -108, so the scroll area starts 10 below the tabs.
    view.SetOffsetMax({0.f, kTabY - kTabHeight - 10.f});
    // Clips the rows that are scrolled out of the area; without it they would show over the tabs
    // and the footer.
    view.gameObject().AddComponent<engine::ui::RectMask2D>();
    view.gameObject().AddComponent<engine::ui::Image>().color = engine::Color(1.f, 1.f, 1.f, 0.f);  // drags scroll
    auto& scroll = view.gameObject().AddComponent<engine::ui::ScrollRect>();
    scroll.horizontal = false;
    scroll.movementType = engine::ui::ScrollRect::MovementType::Clamped;
    // No viewport is assigned here; when it is empty the selector puts its lists directly under
    // this object, which also carries the mask.
    selector.scrollRect = &scroll;
    // Both lookups need the templates to be registered already. Without the list template the
    // selector creates no lists.
    selector.itemPrefab = engine::ObjectTemplates::Find(kItemTemplate);
    selector.listPrefab = engine::ObjectTemplates::Find(kListTemplate);
    return selector;
}

ShopCustomizeView& BuildTitleBar(engine::Transform& canvas) {
    auto& bar = Picture(canvas, "TitleBar", "Shell/Bars/Header", {Top, {0.f, 0.f}, {750.f, 140.f}});
    auto& view = bar.gameObject().AddComponent<ShopCustomizeView>();
    TermLabel(bar.transform(), "Title", "UI/CustomizeTitle", {TopLeft, {24.f, -20.f}, {240.f, 56.f}}, 38, engine::Color::white(),
              engine::TextAnchor::MiddleLeft);
    view.levelText = &Label(bar.transform(), "Level", "Lv.1", {TopLeft, {24.f, -76.f}, {200.f, 50.f}}, 34, Hex("#ffd54a"),
                            engine::TextAnchor::MiddleLeft);
    auto& coins = Picture(bar.transform(), "CustomizeCoin", "Shell/Bars/Wallet", {Top, {30.f, -40.f}, {220.f, 64.f}});
    Still(coins.transform(), "Icon", "Mission/Icon_CustomizeCoin", {{0.f, 0.5f}, {0.f, 0.f}, {64.f, 64.f}});
    // A counting text instead of a plain label, as it is handed to the coin manager below as its
    // count display.
    auto& count = LabelOf<TextWithCountUpInt>(coins.transform(), "Count", "0", {Center, {22.f, 0.f}, {140.f, 58.f}}, 38,
                                              engine::Color::white(), engine::TextAnchor::MiddleRight);
    count.raycastTarget = false;
    coins.gameObject().AddComponent<ShopCustomizeCoinManager>().coinCountText = &count;
    // Both buttons are placed from the right edge: the close button takes 16 to 112, the
    // information button starts at 124, which leaves a gap of 12.
    view.infoButton = &MakeButton(bar.transform(), "InfoButton", "Shell/Icons/Info", "", {TopRight, {-124.f, -22.f}, {96.f, 96.f}});
    view.closeButton = &MakeButton(bar.transform(), "CloseButton", "UI/Common/Icon_Close", "", {TopRight, {-16.f, -22.f}, {96.f, 96.f}});
    return view;
}

// Shared by the purchase and the information dialog, so the cross sits in the same corner of both
// windows.
engine::ui::Button& CloseCross(const DialogFrame& frame) {
    return MakeButton(*frame.window, "CloseButton", "UI/Common/Icon_Close", "", {TopRight, {-6.f, -6.f}, {72.f, 72.f}});
}

// "Label   value" rows of the information dialog.
engine::ui::Text& InfoRow(engine::Transform& window, const std::string& name, const std::string& term, float y) {
    // The label covers x from -260 to 40 and the value 50 to 250, so the two do not overlap. The
    // value reads "--" until the dialog sets it.
    TermLabel(window, name + "Label", term, {Top, {-110.f, y}, {300.f, 56.f}}, 32, kBrown, engine::TextAnchor::MiddleLeft);
    return Label(window, name, "--", {Top, {150.f, y}, {200.f, 56.f}}, 34, Hex("#e94f37"), engine::TextAnchor::MiddleRight);
}

}  // namespace

void BuildCustomizeScene(engine::Scene& scene) {
    market::BuildFloorCamera(nullptr, kPreviewCentreY, kPreviewHalfHeight).SetTag("MainCamera");
    auto& floor = engine::GameObject::Create("Preview");
    market::BuildStreetBackdrop(floor.transform());
    // The screen's component sits on the preview object; its view and selector handles are filled
    // below, once the canvas exists.
    auto& screen = floor.AddComponent<ShopCustomize>();
    screen.marketView = &market::BuildStall(floor.transform());

    auto& canvas = MakeCanvas(scene, "Canvas", 0);
    screen.customizeView = &BuildTitleBar(canvas);
    screen.customizeSelector = &BuildSelector(canvas);
}

void BuildCustomizationPurchaseScene(engine::Scene& scene) {
    DialogFrame frame = MakeDialogFrame(scene, "UI/CustomizePurchaseTitle", {620.f, 760.f}, 150);
    auto& w = *frame.window;
    auto& dialog = w.gameObject().AddComponent<ShopCustomizePurchaseDialog>();
    dialog.backgroundAnimator = frame.backdrop;
    dialog.closeButton = &CloseCross(frame);
    // The name and the text lie directly on the window, outside both mode groups, so they show in
    // either mode.
    dialog.nameText = &Label(w, "Name", "", {Top, {0.f, -300.f}, {560.f, 56.f}}, 40, kBrown);
    dialog.textText = &Label(w, "Text", "", {Top, {0.f, -380.f}, {540.f, 110.f}}, 28, kBrown);

    // This group and DetailMode cover the same area of the window. The dialog's Start activates
    // one and deactivates the other, so their contents may overlap.
    auto& purchase = MakeRect(w, "PurchaseMode", {Center, {0.f, 0.f}, {620.f, 760.f}});
    dialog.purchaseObject = &purchase.gameObject();
    dialog.imageTransform = &MakeRect(purchase, "Image", {Center, {0.f, 170.f}, {170.f, 170.f}}).transform();
    auto& price = MakeRect(purchase, "Price", {Bottom, {0.f, 170.f}, {300.f, 60.f}});
    Still(price, "Coin", "Mission/Icon_CustomizeCoin", {{0.f, 0.5f}, {40.f, 0.f}, {56.f, 56.f}});
    dialog.priceText = &Label(price, "Text", "0", {Center, {30.f, 0.f}, {160.f, 56.f}}, 40, kBrown);
    // An empty holder for the two looks. ButtonOnOff sits on it and not on a look, so it stays
    // active whichever look is switched off.
    auto& buy = MakeRect(purchase, "PurchaseButton", {Bottom, {0.f, 40.f}, {280.f, 100.f}});
    auto& buyOn = TermButton(buy, "On", "UI/Common/Button_Orange", "UI/CustomizePurchase", {Center, {0.f, 0.f}, {280.f, 100.f}});
    // The off look is a plain picture with no button of its own, so a tap on it starts no
    // purchase.
    auto& buyOff = Picture(buy, "Off", "UI/Common/Button_Gray", {Center, {0.f, 0.f}, {280.f, 100.f}});
    TermLabel(buyOff.transform(), "Label", "UI/CustomizePurchase", {Center, {0.f, 0.f}, {270.f, 90.f}}, 34,
              engine::Color::white()).raycastTarget = false;
    auto& onOff = buy.gameObject().AddComponent<ButtonOnOff>();
    onOff.button = &buyOn;
    onOff.onObject = &buyOn.gameObject();
    onOff.offObject = &buyOff.gameObject();
    dialog.purchaseButton = &onOff;

    auto& detail = MakeRect(w, "DetailMode", {Center, {0.f, 0.f}, {620.f, 760.f}});
    dialog.detailObject = &detail.gameObject();
    // At the same place and size as the purchase picture, so the decoration appears in the same
    // spot in both modes.
    dialog.detailImageTransform = &MakeRect(detail, "Image", {Center, {0.f, 170.f}, {170.f, 170.f}}).transform();
    // Belongs to the detail group, so it disappears with it; on sale the cross is the way to close
    // without buying.
    dialog.closeButton2 =
        &TermButton(detail, "CloseButton2", "UI/Common/Button_Green", "UI/CommonOK", {Bottom, {0.f, 40.f}, {240.f, 96.f}});
}

void BuildCustomizationDetailsScene(engine::Scene& scene) {
    DialogFrame frame = MakeDialogFrame(scene, "UI/CustomizeInfoTitle", {620.f, 640.f}, 150);
    auto& w = *frame.window;
    auto& dialog = w.gameObject().AddComponent<ShopCustomizeInfoDialog>();
    dialog.backgroundAnimator = frame.backdrop;
    dialog.closeButton = &CloseCross(frame);
    // The rows are 80 apart, except for a step of 100 after the points, which sets the level and
    // points apart from the three bonuses.
    dialog.levelText = &InfoRow(w, "Level", "UI/CustomizeInfoLevel", -140.f);
    dialog.pointText = &InfoRow(w, "Point", "UI/CustomizeInfoPoint", -220.f);
    dialog.salesBonusText = &InfoRow(w, "SalesBonus", "UI/CustomizeInfoSales", -320.f);
    dialog.customerBonusText = &InfoRow(w, "CustomerBonus", "UI/CustomizeInfoCustomer", -400.f);
    dialog.adWalkerBonusText = &InfoRow(w, "AdWalkerBonus", "UI/CustomizeInfoAdWalker", -480.f);
}

void BuildCustomizeExplanationScene(engine::Scene& scene) {
    DialogFrame frame = MakeDialogFrame(scene, "UI/CustomizeExplanationTitle", {620.f, 560.f}, 150);
    auto& w = *frame.window;
    auto& dialog = w.gameObject().AddComponent<ShopCustomizeTutorialDialog>();
    dialog.backgroundAnimator = frame.backdrop;
    TermLabel(w, "Text", "UI/CustomizeExplanationText", {Top, {0.f, -140.f}, {540.f, 260.f}}, 30, kBrown);
    // This dialog has no cross, so the OK button is the one control wired to close it.
    dialog.closeButton =
        &TermButton(w, "CloseButton", "UI/Common/Button_Green", "UI/CommonOK", {Bottom, {0.f, 36.f}, {240.f, 96.f}});
}

void RegisterCustomizeTemplates() { RegisterEntryTemplates(); }

}  // namespace popshop
