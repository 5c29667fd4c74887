// The bars every main screen keeps (the header with its four buttons, the wallet and the heart
// gauge; the footer with its tabs and badges), and the frame of a screen whose play is still to
// come: a coloured stage with the screen's name behind the bars.
#include <array>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "shell/DeviceOrientationChecker.h"
#include "shell/FooterButton.h"
#include "shell/ScreenFitters.h"
#include "shell/FooterManager.h"
#include "shell/HeaderManager.h"
#include "shell/UIVisibleController.h"
#include "shell/presentation/TextWithCountUpInt.h"
#include "shell/scenes/ShellScenes.h"
#include "shell/scenes/ShellUi.h"
#include "engine/ui/Slider.h"
#include "shop/CoinManager.h"
#include "shop/HeartMeter.h"
#include "engine/render/SpriteLibrary.h"

namespace popshop {
namespace {

struct ScreenLook {
    GameScenes scene;
    const char* tab;
    const char* title;  // localisation term
    const char* stage;
};

constexpr std::array<ScreenLook, 6> kScreens{{
    {GameScenes::Main, "Kitchen", "UI/ScreenTitleKitchen", "#fde7c8"},
    {GameScenes::CornField, "Field", "UI/ScreenTitleCornField", "#cdeeb0"},
    {GameScenes::shopping, "Shop", "UI/ScreenTitleShopping", "#fff1b8"},
    {GameScenes::marketing, "Sale", "UI/ScreenTitleMarket", "#ffd4d4"},
    {GameScenes::ProductManagement, "Tanks", "UI/ScreenTitleTanks", "#d7e7ff"},
    {GameScenes::MiniGame, "Mini", "UI/ScreenTitleMiniGame", "#e6d9ff"},
}};

engine::GameObject& Badge(engine::Transform& parent) {
    auto& badge = ui::Picture(parent, "Badge", "UI/Common/Badge", {ui::TopRight, {6.f, 6.f}, {40.f, 40.f}});
    badge.raycastTarget = false;
    badge.gameObject().SetActive(false);
    return badge.gameObject();
}

// Hangs just below the header: the heart with the level number (or "MAX" at the top) and the
// gauge towards the next level.
HeartMeter& BuildHeartGauge(engine::Transform& header) {
    using namespace ui;
    auto& plate = Picture(header, "HeartGauge", "Shell/Bars/Wallet", {Top, {70.f, -146.f}, {300.f, 56.f}});
    auto& track = Picture(plate.transform(), "Gauge", "UI/Common/Gauge_Frame", {Center, {28.f, 0.f}, {210.f, 30.f}});
    track.raycastTarget = false;
    auto& fillArea = Fill(track.transform(), "FillArea");
    auto& fill = Picture(fillArea, "Fill", "UI/Common/Gauge_Fill", {Center, {0.f, 0.f}, {0.f, 0.f}});
    fill.raycastTarget = false;
    auto& slider = track.gameObject().AddComponent<engine::ui::Slider>();
    slider.fillRect = &static_cast<engine::ui::RectTransform&>(fill.transform());
    slider.SetInteractable(false);
    auto& heart = Picture(plate.transform(), "Heart", "UI/Common/Icon_Heart", {BottomLeft, {-8.f, -6.f}, {72.f, 68.f}});
    heart.raycastTarget = false;
    auto& level = Label(heart.transform(), "Level", "1", {Center, {0.f, 2.f}, {64.f, 44.f}}, 30, engine::Color::white());
    level.raycastTarget = false;
    auto& top = Label(heart.transform(), "Max", "MAX", {Center, {0.f, 2.f}, {70.f, 44.f}}, 22, engine::Color::white());
    top.raycastTarget = false;
    top.gameObject().SetActive(false);
    auto& meter = plate.gameObject().AddComponent<HeartMeter>();
    meter.slider = &slider;
    meter.heartLevel = &level;
    meter.maxObject = &top.gameObject();
    return meter;
}

engine::GameObject& BuildHeader(engine::Transform& canvas) {
    using namespace ui;
    auto& bar = Picture(canvas, "Header", "Shell/Bars/Header", {Top, {0.f, 0.f}, {750.f, 140.f}});
    auto& header = bar.gameObject().AddComponent<HeaderManager>();
    auto icon = [&](const char* name, const char* sprite, float x) -> engine::ui::Button& {
        return MakeButton(bar.transform(), name, sprite, "", {TopLeft, {x, -22.f}, {96.f, 96.f}});
    };
    header.settingButton = &icon("SettingButton", "Shell/Icons/Gear", 20.f);
    auto& mission = icon("MissionButton", "Shell/Icons/Mission", 126.f);
    header.missionButton = &mission;
    header.missionIndicator = &Badge(mission.transform());
    header.informationButton = &icon("InformationButton", "Shell/Icons/Info", 528.f);
    header.customizeButton = &icon("CustomizeButton", "Shell/Icons/Shop", 634.f);

    auto& wallet = Picture(bar.transform(), "Wallet", "Shell/Bars/Wallet", {Top, {0.f, -36.f}, {260.f, 70.f}});
    Picture(wallet.transform(), "Coin", "UI/Common/Icon_Coin", {BottomLeft, {6.f, 3.f}, {64.f, 64.f}});
    auto& coins = LabelOf<TextWithCountUpInt>(wallet.transform(), "CoinText", "0", {Center, {28.f, 0.f}, {180.f, 64.f}},
                                              40, engine::Color::white(), engine::TextAnchor::MiddleRight);
    auto& manager = wallet.gameObject().AddComponent<CoinManager>();
    manager.coinText = &coins;
    BuildHeartGauge(bar.transform());
    return bar.gameObject();
}

engine::GameObject& BuildFooter(engine::Transform& canvas) {
    using namespace ui;
    auto& bar = Picture(canvas, "Footer", "Shell/Bars/Footer", {Bottom, {0.f, 0.f}, {750.f, FooterBarHeight}});
    auto& footer = bar.gameObject().AddComponent<FooterManager>();
    engine::Handle<FooterButton> FooterManager::*members[] = {
        &FooterManager::kitchenButton, &FooterManager::fieldButton,
        &FooterManager::stockButton,   &FooterManager::saleButton,
        &FooterManager::productManagementButton, &FooterManager::scrollGameButton};
    const auto on = engine::SpriteLibrary::LoadOrPlaceholder("Shell/Bars/TabSelected");
    const auto off = engine::SpriteLibrary::LoadOrPlaceholder("Shell/Bars/Tab");
    for (std::size_t i = 0; i < kScreens.size(); ++i) {
        const float x = (static_cast<float>(i) - 2.5f) * 122.f;
        auto& button = MakeButton(bar.transform(), std::string("Button_") + kScreens[i].tab, "Shell/Bars/Tab", "",
                                  {Bottom, {x, 18.f}, {116.f, 130.f}});
        if (kScreens[i].scene == GameScenes::shopping) button.gameObject().SetName("Button_shop");
        // The name in white on the selected tab's dark face, in brown on the others.
        const std::string term = std::string("UI/FooterTab") + kScreens[i].tab;
        const Place label{Center, {0.f, 4.f}, {112.f, 60.f}};
        auto& onLabel = TermLabel(button.transform(), "LabelOn", term, label, 24, Hex("#fff8e8"));
        auto& offLabel = TermLabel(button.transform(), "LabelOff", term, label, 24, Hex("#5a3212"));
        onLabel.raycastTarget = offLabel.raycastTarget = false;
        onLabel.gameObject().SetActive(false);
        auto& tab = button.gameObject().AddComponent<FooterButton>();
        tab.onSprite = on;
        tab.offSprite = off;
        tab.onObject = &onLabel.gameObject();
        tab.offObject = &offLabel.gameObject();
        footer.*members[i] = &tab;
        engine::GameObject& badge = Badge(button.transform());
        switch (kScreens[i].scene) {
            case GameScenes::Main: footer.kitchenNotifyIcon = &badge; break;
            case GameScenes::shopping: footer.stockNotifyIcon = &badge; break;
            case GameScenes::CornField: footer.fieldCornIcon = &badge; break;
            case GameScenes::MiniGame: footer.scrollGameNotifyIcon = &badge; break;
            default: break;
        }
    }
    auto& locked = MakeButton(bar.transform(), "Button_MiniLocked", "Shell/Bars/TabLocked", "",
                              {Bottom, {2.5f * 122.f, 18.f}, {116.f, 130.f}});
    footer.scrollGameLockedButton = &locked;
    return bar.gameObject();
}

}  // namespace

MainScreenBars BuildMainScreenBars(engine::Scene& scene, std::function<void(engine::ui::RectTransform&)> stage) {
    auto& canvas = ui::MakeCanvas(scene, "Canvas", 0);
    if (stage) stage(canvas);
    canvas.gameObject().AddComponent<CanvasScalerChanger>();
    auto& orientation = canvas.gameObject().AddComponent<DeviceOrientationChecker>();
    orientation.canvasScalerArray.push_back(canvas.gameObject().GetComponent<engine::ui::CanvasScaler>());
    auto& visible = canvas.gameObject().AddComponent<UIVisibleController>();
    auto& header = BuildHeader(canvas);
    visible.headerObject = &header;
    visible.footerObject = &BuildFooter(canvas);
    return {&canvas, &visible, header.GetComponentInChildren<HeartMeter>()};
}

void BuildMainScreenFrame(engine::Scene& scene, GameScenes screen) {
    using namespace ui;
    const ScreenLook* look = &kScreens[0];
    for (const auto& s : kScreens)
        if (s.scene == screen) look = &s;
    MainScreenBars bars = BuildMainScreenBars(scene, [look](engine::ui::RectTransform& canvas) {
        Fill(canvas, "Stage").gameObject().AddComponent<engine::ui::Image>().color = Hex(look->stage);
        Picture(canvas, "Sign", "UI/Common/Panel", {Center, {0.f, 300.f}, {520.f, 120.f}});
        TermLabel(canvas, "ScreenTitle", look->title, {Center, {0.f, 300.f}, {500.f, 110.f}}, 60, Hex("#5a3212"));
        Picture(canvas, "Mascot", "Shell/Icons/Popcorn", {Center, {0.f, 0.f}, {260.f, 260.f}});
    });
    bars.heart->initializeFromRecord = true;  // no screen of its own sets the gauge yet
}

}  // namespace popshop
