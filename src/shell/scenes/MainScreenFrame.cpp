// The bars every main screen keeps (the header with its four buttons, and the wallet and heart
// gauge the shop adds to it; the footer with its tabs and badges), and the frame of a screen whose play is still to
// come: a coloured stage with the screen's name behind the bars.
#include <array>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "shell/DeviceOrientationChecker.h"
#include "shell/FooterButton.h"
#include "shell/FooterManager.h"
#include "shell/HeaderManager.h"
#include "shell/ScreenFitters.h"
#include "shell/ShellHooks.h"
#include "shell/UIVisibleController.h"
#include "shell/scenes/ShellScenes.h"
#include "shell/scenes/ShellUi.h"
#include "engine/render/SpriteLibrary.h"

namespace popshop {
namespace {

// Builds the header and footer of the main screens and, for screens with no stage of their own, a
// simple placeholder stage. One table of screens drives both the footer tabs and the placeholder's
// title and colour. BuildMainScreenBars creates the canvas, runs the caller's stage function, then
// adds the bars and returns the canvas, the visibility controller and the heart gauge.
struct ScreenLook {
    GameScenes scene;
    const char* tab;
    const char* title;  // localisation term
    const char* stage;
};

// The row order is the order of the tabs from left to right and must match the members list in
// BuildFooter. The tab text also forms the button name and the localisation term, so "Field" gives
// Button_Field and UI/FooterTabField.
constexpr std::array<ScreenLook, 6> kScreens{{
    {GameScenes::Main, "Kitchen", "UI/ScreenTitleKitchen", "#fde7c8"},
    {GameScenes::CornField, "Field", "UI/ScreenTitleCornField", "#cdeeb0"},
    {GameScenes::shopping, "Shop", "UI/ScreenTitleShopping", "#fff1b8"},
    {GameScenes::marketing, "Sale", "UI/ScreenTitleMarket", "#ffd4d4"},
    {GameScenes::ProductManagement, "Tanks", "UI/ScreenTitleTanks", "#d7e7ff"},
    {GameScenes::MiniGame, "Mini", "UI/ScreenTitleMiniGame", "#e6d9ff"},
}};

// A badge starts hidden, and it ignores presses so that the button it overlaps still receives
// them.
engine::GameObject& Badge(engine::Transform& parent) {
    auto& badge = ui::Picture(parent, "Badge", "UI/Common/Badge", {ui::TopRight, {6.f, 6.f}, {40.f, 40.f}});
    badge.raycastTarget = false;
    badge.gameObject().SetActive(false);
    return badge.gameObject();
}

// The header's buttons; the wallet and the heart gauge come from the shop.
engine::GameObject& BuildHeader(engine::Transform& canvas, bool gaugeFromRecord, HeartMeter*& heart) {
    using namespace ui;
    // The bar is 750 wide, and the icons are placed from its left edge: the last one starts at 634
    // and ends at 730, leaving 20 as on the left.
    auto& bar = Picture(canvas, "Header", "Shell/Bars/Header", {Top, {0.f, 0.f}, {750.f, 140.f}});
    auto& header = bar.gameObject().AddComponent<HeaderManager>();
    auto icon = [&](const char* name, const char* sprite, float x) -> engine::ui::Button& {
        return MakeButton(bar.transform(), name, sprite, "", {TopLeft, {x, -22.f}, {96.f, 96.f}});
    };
    header.settingButton = &icon("SettingButton", "Shell/Icons/Gear", 20.f);
    auto& mission = icon("MissionButton", "Shell/Icons/Mission", 126.f);
    header.missionButton = &mission;
    // The indicator is a child of the mission button, so it moves and hides with it.
    header.missionIndicator = &Badge(mission.transform());
    header.informationButton = &icon("InformationButton", "Shell/Icons/Info", 528.f);
    header.customizeButton = &icon("CustomizeButton", "Shell/Icons/Shop", 634.f);
    // The hook is optional: without it heart keeps the value the caller gave it, which is null in
    // BuildMainScreenBars.
    if (const auto& parts = ShellHooks::Get().buildHeaderParts) heart = parts(bar.transform(), gaugeFromRecord);
    return bar.gameObject();
}

engine::GameObject& BuildFooter(engine::Transform& canvas) {
    using namespace ui;
    auto& bar = Picture(canvas, "Footer", "Shell/Bars/Footer", {Bottom, {0.f, 0.f}, {750.f, FooterBarHeight}});
    auto& footer = bar.gameObject().AddComponent<FooterManager>();
    // Pointers to members let the loop fill a different footer field on each pass. Entry i belongs
    // to row i of kScreens, so a change of order in one needs the same change in the other.
    engine::Handle<FooterButton> FooterManager::*members[] = {
        &FooterManager::kitchenButton, &FooterManager::fieldButton,
        &FooterManager::stockButton,   &FooterManager::saleButton,
        &FooterManager::productManagementButton, &FooterManager::scrollGameButton};
    // Loaded once before the loop and shared by all the tabs.
    const auto on = engine::SpriteLibrary::LoadOrPlaceholder("Shell/Bars/TabSelected");
    const auto off = engine::SpriteLibrary::LoadOrPlaceholder("Shell/Bars/Tab");
    for (std::size_t i = 0; i < kScreens.size(); ++i) {
        // 2.5 is the middle of the indices 0 to 5, which centres the row: x runs from -305 to 305
        // in steps of 122, leaving a gap of 6 between tabs 116 wide.
        const float x = (static_cast<float>(i) - 2.5f) * 122.f;
        auto& button = MakeButton(bar.transform(), std::string("Button_") + kScreens[i].tab, "Shell/Bars/Tab", "",
                                  {Bottom, {x, 18.f}, {116.f, 130.f}});
        // This tab alone departs from the naming pattern, with a small s; code that looks it up by
        // name must use this form.
        if (kScreens[i].scene == GameScenes::shopping) button.gameObject().SetName("Button_shop");
        // The name in white on the selected tab's dark face, in brown on the others.
        const std::string term = std::string("UI/FooterTab") + kScreens[i].tab;
        // Both labels share one place, since only one of them is active at a time.
        const Place label{Center, {0.f, 4.f}, {112.f, 60.f}};
        auto& onLabel = TermLabel(button.transform(), "LabelOn", term, label, 24, Hex("#fff8e8"));
        auto& offLabel = TermLabel(button.transform(), "LabelOff", term, label, 24, Hex("#5a3212"));
        onLabel.raycastTarget = offLabel.raycastTarget = false;
        // The tab starts in its unselected state, matching the plain Tab sprite the button was
        // made with.
        onLabel.gameObject().SetActive(false);
        auto& tab = button.gameObject().AddComponent<FooterButton>();
        tab.onSprite = on;
        tab.offSprite = off;
        tab.onObject = &onLabel.gameObject();
        tab.offObject = &offLabel.gameObject();
        footer.*members[i] = &tab;
        engine::GameObject& badge = Badge(button.transform());
        // Badges go to the footer by scene, not by index, as only some tabs have a field for one;
        // the others stay hidden.
        switch (kScreens[i].scene) {
            case GameScenes::Main: footer.kitchenNotifyIcon = &badge; break;
            case GameScenes::shopping: footer.stockNotifyIcon = &badge; break;
            case GameScenes::CornField: footer.fieldCornIcon = &badge; break;
            case GameScenes::MiniGame: footer.scrollGameNotifyIcon = &badge; break;
            default: break;
        }
    }
    // Has the position and size of the last tab, 2.5 times 122 being 305, so it covers the mini
    // game tab when both are active.
    auto& locked = MakeButton(bar.transform(), "Button_MiniLocked", "Shell/Bars/TabLocked", "",
                              {Bottom, {2.5f * 122.f, 18.f}, {116.f, 130.f}});
    footer.scrollGameLockedButton = &locked;
    return bar.gameObject();
}

}  // namespace

MainScreenBars BuildMainScreenBars(engine::Scene& scene, std::function<void(engine::ui::RectTransform&)> stage,
                                   bool gaugeFromRecord) {
    auto& canvas = ui::MakeCanvas(scene, "Canvas", 0);
    // Runs before the bars are made, so the stage's objects come first under the canvas and lie
    // behind them. An empty function is allowed and leaves only the bars.
    if (stage) stage(canvas);
    canvas.gameObject().AddComponent<CanvasScalerChanger>();
    auto& orientation = canvas.gameObject().AddComponent<DeviceOrientationChecker>();
    // Needs the scaler already present on the canvas, so this must follow MakeCanvas.
    orientation.canvasScalerArray.push_back(canvas.gameObject().GetComponent<engine::ui::CanvasScaler>());
    auto& visible = canvas.gameObject().AddComponent<UIVisibleController>();
    HeartMeter* heart = nullptr;
    // BuildHeader sets heart through its reference parameter, so the return below must come after
    // this call.
    visible.headerObject = &BuildHeader(canvas, gaugeFromRecord, heart);
    visible.footerObject = &BuildFooter(canvas);
    return {&canvas, &visible, heart};
}

void BuildMainScreenFrame(engine::Scene& scene, GameScenes screen) {
    using namespace ui;
    // A screen missing from the table falls back to the first row, the kitchen look.
    const ScreenLook* look = &kScreens[0];
    for (const auto& s : kScreens)
        if (s.scene == screen) look = &s;
    // The stage function is called before BuildMainScreenBars returns, and look points into the
    // constant table, so the captured pointer stays valid.
    BuildMainScreenBars(
        scene,
        [look](engine::ui::RectTransform& canvas) {
            // The coloured fill is made first so that the sign, title and mascot lie in front of
            // it.
            Fill(canvas, "Stage").gameObject().AddComponent<engine::ui::Image>().color = Hex(look->stage);
            Picture(canvas, "Sign", "UI/Common/Panel", {Center, {0.f, 300.f}, {520.f, 120.f}});
            TermLabel(canvas, "ScreenTitle", look->title, {Center, {0.f, 300.f}, {500.f, 110.f}}, 60, Hex("#5a3212"));
            Picture(canvas, "Mascot", "Shell/Icons/Popcorn", {Center, {0.f, 0.f}, {260.f, 260.f}});
        },
        true);  // no screen of its own sets the gauge yet
}

}  // namespace popshop
