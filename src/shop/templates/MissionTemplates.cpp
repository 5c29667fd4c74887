// Mission rows: the text and progress on the left, the reward and the collect button on the
// right; the all-daily row wears a gold plate. The row container is a column laid out from the
// top that grows with its rows.
#include "shop/templates/MissionTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Slider.h"
#include "shell/scenes/ShellUi.h"
#include "shop/MissionView.h"

namespace popshop::shop {

namespace {

using namespace ui;

const engine::Color kBrown = Hex("#5a3212");

// Builds both kinds of mission row; the plate's sprite is the only difference, so a layout change
// here reaches the all-daily row too.
void BuildRow(engine::GameObject& root, const std::string& plate) {
    auto& rect = root.AddComponent<engine::ui::RectTransform>();
    // The pivot is the middle of the top edge, so a row's position names its top and the row
    // extends downwards from it.
    rect.SetAnchors(TopLeft, TopLeft);
    rect.SetPivot({0.5f, 1.f});
    rect.SetSizeDelta(MissionRowSize);
    auto& background = root.AddComponent<engine::ui::Image>();
    background.sprite = engine::SpriteLibrary::LoadOrPlaceholder(plate);
    // Sliced drawing keeps the plate's borders unstretched at the row's full size.
    background.type = engine::ui::Image::Type::Sliced;
    background.raycastTarget = false;
    auto& view = root.AddComponent<MissionView>();

    view.missionText = &Label(rect, "MissionText", "", {TopLeft, {24.f, -16.f}, {370.f, 76.f}}, 28, kBrown,
                              engine::TextAnchor::MiddleLeft);
    auto& track = Picture(rect, "ProgressBar", "UI/Common/Gauge_Frame", {BottomLeft, {24.f, 20.f}, {340.f, 36.f}});
    track.raycastTarget = false;
    auto& fillArea = Fill(track.transform(), "FillArea");
    // The fill has no size of its own; the slider controls its extent through fillRect inside the
    // fill area.
    auto& fill = Picture(fillArea, "Fill", "Mission/Progress_Fill", {Center, {0.f, 0.f}, {0.f, 0.f}});
    fill.raycastTarget = false;
    auto& bar = track.gameObject().AddComponent<engine::ui::Slider>();
    // The cast is unchecked. It holds because the fill is a UI picture, whose transform is a
    // RectTransform.
    bar.fillRect = &static_cast<engine::ui::RectTransform&>(fill.transform());
    // The slider only displays progress, so the player must not be able to drag it.
    bar.SetInteractable(false);
    view.progressBar = &bar;
    // "current / target" sits on the bar and may run past its ends rather than wrap.
    auto& progress = Label(track.transform(), "ProgressText", "0 / 0", {Center, {0.f, 1.f}, {340.f, 36.f}}, 24,
                           engine::Color::white());
    progress.fontStyle = engine::FontStyle::Bold;
    progress.horizontalOverflow = engine::ui::HorizontalWrapMode::Overflow;
    progress.raycastTarget = false;
    view.progressText = &progress;

    auto& frame = Picture(rect, "CoinFrame", "Mission/Reward_Frame", {TopRight, {-20.f, -14.f}, {170.f, 56.f}});
    frame.raycastTarget = false;
    view.coinFrame = &frame.gameObject();
    // Both coin icons take the same place in the frame and both start active; the view gets each
    // object so it can show the one that matches the reward.
    view.coinObject = &Still(frame.transform(), "Coin", "UI/Common/Icon_Coin", {{0.f, 0.5f}, {6.f, 0.f}, {46.f, 46.f}}).gameObject();
    view.shopCustomizeCoinObject =
        &Still(frame.transform(), "CustomizeCoin", "Mission/Icon_CustomizeCoin", {{0.f, 0.5f}, {6.f, 0.f}, {46.f, 46.f}})
             .gameObject();
    view.coinText = &Label(frame.transform(), "CoinText", "0", {{1.f, 0.5f}, {-12.f, 0.f}, {106.f, 50.f}}, 30,
                           Hex("#b5651d"), engine::TextAnchor::MiddleRight);

    // The collect button and its grey look share this place, so swapping them does not shift the
    // row.
    const Place button{{1.f, 0.f}, {-20.f, 16.f}, {170.f, 66.f}};
    // The label is localised by its own TermLabel: a template is built before its root is shown.
    auto& reward = MakeButton(rect, "RewardButton", "UI/Common/Button_Green", "", button);
    TermLabel(reward.transform(), "Label", "UI/MissionCollect", {Center, {0.f, 3.f}, button.size}, 30).raycastTarget = false;
    view.rewardButton = &reward;
    // A picture without a button: it shows the collect label but has nothing to press.
    auto& disabled = Picture(rect, "Disable", "UI/Common/Button_Gray", button);
    disabled.raycastTarget = false;
    TermLabel(disabled.transform(), "Label", "UI/MissionCollect", {Center, {0.f, 3.f}, button.size}, 30, Hex("#f4f4f4"));
    view.disableObject = &disabled.gameObject();
    // Measured from the row's bottom, the stamp covers 23 to 133 and the button 16 to 82, so they
    // overlap. The stamp therefore starts hidden.
    auto& done = Still(rect, "Rewarded", "Mission/Rewarded_Stamp", {{1.f, 0.5f}, {-24.f, 0.f}, {170.f, 110.f}});
    TermLabel(done.transform(), "Label", "UI/MissionRewarded", {Center, {0.f, 0.f}, {150.f, 60.f}}, 30, Hex("#e94f37"));
    view.rewardedObject = &done.gameObject();
    done.gameObject().SetActive(false);
}

}  // namespace

// Registers the two rows and the column under their prefab names. The plate is bound here because
// the registry passes the builder nothing but the root.
void RegisterMissionTemplates() {
    engine::ObjectTemplates::Register(MissionItemPrefab, [](engine::GameObject& root) { BuildRow(root, "Mission/Row"); });
    engine::ObjectTemplates::Register(DailyCompleteItemPrefab,
                                      [](engine::GameObject& root) { BuildRow(root, "Mission/Row_AllDaily"); });
    engine::ObjectTemplates::Register(MissionContainerPrefab, [](engine::GameObject& root) {
        root.AddComponent<engine::ui::RectTransform>();
        auto& column = root.AddComponent<engine::ui::VerticalLayoutGroup>();
        column.spacing = MissionRowSpacing;
        // The padding and the spacing both count towards the height: three rows give 3 x 156 + 2 x
        // 12 + 6 + 6 = 504, and an empty column is still 12 high.
        column.padding = {0, 0, 6, 6};
        column.childAlignment = engine::TextAnchor::UpperCenter;
        // The column positions its rows but neither resizes them nor spreads spare room among
        // them, so each keeps MissionRowSize.
        column.childControlWidth = column.childControlHeight = false;
        column.childForceExpandWidth = column.childForceExpandHeight = false;
        // Takes the preferred height that the layout group on the same object computes; without it
        // the column would keep its old height as rows are added.
        auto& fitter = root.AddComponent<engine::ui::ContentSizeFitter>();
        fitter.verticalFit = engine::ui::ContentSizeFitter::FitMode::PreferredSize;
    });
}

}  // namespace popshop::shop
