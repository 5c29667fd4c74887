// The mission dialog (tabs, daily time limit, the scrolling row list with its slider bar) and the
// achievement dialog that pays a collected reward when it closes.
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "shell/presentation/ScrollViewSlider.h"
#include "shell/scenes/DialogFrame.h"
#include "shell/scenes/ShellUi.h"
#include "shop/MissionCompleteView.h"
#include "shop/MissionListView.h"
#include "shop/MissionManager.h"
#include "shop/MissionTabView.h"
#include "shop/scenes/ShopScenes.h"
#include "shop/templates/MissionTemplates.h"

namespace popshop {
namespace {

using namespace ui;

// Builds the mission list dialog and the reward dialog as separate scenes. In the first, the
// window carries MissionManager, which is given the list view; the list view in turn holds the
// scroll rect, both tabs, the scroll bar and the row templates. A tab is a see-through button with
// two full looks and a badge on it, and the scroll bar is tied to the list by a ScrollViewSlider.
// The second scene lays out alternative headings and coin icons with the amount and the collect
// button.
const engine::Color kBrown = Hex("#5a3212");
constexpr engine::Vector2 kWindow{680.f, 1120.f};
// Shared by the list and its scroll bar so that both start level. In the 1120 high window 262 +
// 830 leaves 28 below the list.
constexpr float kListTop = -262.f;
constexpr engine::Vector2 kListSize{620.f, 830.f};

engine::ui::Button& CloseCross(engine::Transform& window) {
    return MakeButton(window, "CloseButton", "UI/Common/Icon_Close", "", {TopRight, {-6.f, -6.f}, {72.f, 72.f}});
}

MissionTabView& BuildTab(engine::Transform& window, const std::string& name, const std::string& term, float x) {
    const Place place{Top, {x, -118.f}, {290.f, 84.f}};
    auto& button = MakeButton(window, name, "", "", place);
    // Made transparent instead of being removed: the image still takes the tab's taps, while the
    // looks placed on it draw the tab.
    if (auto* image = button.gameObject().GetComponent<engine::ui::Image>()) image->color = engine::Color(1.f, 1.f, 1.f, 0.f);
    auto& tab = button.gameObject().AddComponent<MissionTabView>();
    tab.button = &button;
    // Makes one full look, picture and label, and returns its object, so that switching between
    // the two looks needs nothing but their active flags.
    auto look = [&](const char* part, const char* sprite, engine::Color text) {
        auto& picture = Still(button.transform(), part, sprite, {Center, {0.f, 0.f}, place.size});
        picture.preserveAspect = false;
        picture.type = engine::ui::Image::Type::Sliced;
        TermLabel(picture.transform(), "Label", term, {Center, {0.f, 2.f}, place.size}, 34, text).raycastTarget = false;
        return &picture.gameObject();
    };
    tab.onObject = look("On", "Mission/Tab_On", engine::Color::white());
    tab.offObject = look("Off", "Mission/Tab_Off", Hex("#8a6a4a"));
    auto& badge = Still(button.transform(), "Indicator", "UI/Common/Badge", {TopRight, {4.f, 8.f}, {40.f, 40.f}});
    badge.gameObject().SetActive(false);
    tab.indicator = &badge.gameObject();
    return tab;
}

// The scroll bar beside the list: a track with a handle that follows the list both ways.
engine::GameObject& BuildScrollBar(engine::Transform& window, engine::ui::ScrollRect& scroll) {
    // The list is centred at -14 and ends at 296; the bar is centred at 314 and begins at 303, so
    // 7 stay free between them.
    auto& track = Picture(window, "ScrollBar", "Mission/Scroll_Track", {Top, {kListSize.x / 2.f + 4.f, kListTop}, {22.f, kListSize.y}});
    // Shorter than the track by the handle's 90, because the handle's centre runs the length of
    // this area: at the top it is 370 above the middle, and half a handle more gives 415, the
    // track's own end.
    auto& area = MakeRect(track.transform(), "HandleArea", {Center, {0.f, 0.f}, {22.f, kListSize.y - 90.f}});
    auto& handle = Picture(area, "Handle", "Mission/Scroll_Handle", {Center, {0.f, 0.f}, {22.f, 90.f}});
    handle.raycastTarget = false;
    auto& slider = track.gameObject().AddComponent<engine::ui::Slider>();
    slider.handleRect = &static_cast<engine::ui::RectTransform&>(handle.transform());
    auto& follow = track.gameObject().AddComponent<ScrollViewSlider>();
    follow.scrollRect = &scroll;
    follow.verticalSlider = &slider;
    return track.gameObject();
}

}  // namespace

void BuildMissionScene(engine::Scene& scene) {
    // Has to come before the template lookups further down.
    shop::RegisterMissionTemplates();
    DialogFrame frame = MakeDialogFrame(scene, "UI/MissionTitle", kWindow);
    auto& w = *frame.window;
    auto& dialog = w.gameObject().AddComponent<MissionManager>();
    dialog.backgroundAnimator = frame.backdrop;
    dialog.closeButton = &CloseCross(w);

    auto& view = MakeRect(w, "ScrollView", {Top, {-14.f, kListTop}, kListSize});
    // Takes drags that start between rows or below the last one, which would otherwise hit nothing
    // in the list; added before the content, so rows are drawn over it.
    Picture(view, "Backing", "Mission/List_Backing", {Center, {0.f, 0.f}, kListSize}).raycastTarget = true;
    view.gameObject().AddComponent<engine::ui::RectMask2D>();
    auto& scroll = view.gameObject().AddComponent<engine::ui::ScrollRect>();
    scroll.horizontal = false;
    scroll.movementType = engine::ui::ScrollRect::MovementType::Clamped;
    auto& content = MakeRect(view, "Content", {Top, {0.f, 0.f}, {kListSize.x, kListSize.y}});
    scroll.content = &content;

    auto& list = view.gameObject().AddComponent<MissionListView>();
    list.scrollRect = &scroll;
    list.normalTab = &BuildTab(w, "NormalTab", "UI/MissionTabNormal", -160.f);
    list.dailyTab = &BuildTab(w, "DailyTab", "UI/MissionTabDaily", 146.f);
    list.scrollViewSlider = &BuildScrollBar(w, scroll);
    list.itemViewPrefab = engine::ObjectTemplates::Find(shop::MissionItemPrefab);
    list.dailyCompleteItemViewPrefab = engine::ObjectTemplates::Find(shop::DailyCompleteItemPrefab);
    list.containerPrefab = engine::ObjectTemplates::Find(shop::MissionContainerPrefab);
    dialog.listView = &list;
    dialog.timeLimitText = &Label(w, "TimeLimit", "", {Top, {0.f, -206.f}, {600.f, 46.f}}, 28, Hex("#b5651d"),
                                  engine::TextAnchor::MiddleRight);
}

void BuildMissionAchievementScene(engine::Scene& scene) {
    DialogFrame frame = MakeDialogFrame(scene, "UI/MissionAchievementTitle", {580.f, 560.f}, 160);
    auto& w = *frame.window;
    auto& dialog = w.gameObject().AddComponent<MissionCompleteView>();
    dialog.backgroundAnimator = frame.backdrop;
    // Both headings stand in the same place, as do the two coin icons below, so only one of each
    // pair can be shown at a time.
    dialog.normalMissionObject =
        &TermLabel(w, "NormalMission", "UI/MissionAchievementNormal", {Top, {0.f, -130.f}, {520.f, 60.f}}, 32, kBrown)
             .gameObject();
    dialog.dailyMissionObject =
        &TermLabel(w, "DailyMission", "UI/MissionAchievementDaily", {Top, {0.f, -130.f}, {520.f, 60.f}}, 32, kBrown)
             .gameObject();
    auto& reward = MakeRect(w, "Reward", {Center, {0.f, 10.f}, {360.f, 130.f}});
    dialog.coinObject = &Still(reward, "Coin", "UI/Common/Icon_Coin", {{0.f, 0.5f}, {20.f, 0.f}, {110.f, 110.f}}).gameObject();
    dialog.shopCustomizeCoinObject =
        &Still(reward, "CustomizeCoin", "Mission/Icon_CustomizeCoin", {{0.f, 0.5f}, {20.f, 0.f}, {110.f, 110.f}}).gameObject();
    // Left-aligned so that the number starts 10 right of the icon, however many digits it has.
    dialog.coinText = &Label(reward, "CoinText", "0", {{1.f, 0.5f}, {-10.f, 0.f}, {210.f, 110.f}}, 72, Hex("#b5651d"),
                             engine::TextAnchor::MiddleLeft);
    dialog.closeButton =
        &TermButton(w, "CloseButton", "UI/Common/Button_Green", "UI/MissionCollect", {Bottom, {0.f, 36.f}, {260.f, 96.f}});
}

}  // namespace popshop
