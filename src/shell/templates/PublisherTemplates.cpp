// The looks of the publisher layer's objects, built with the shell's UI builders: the pop-up,
// the interstitial tip, the follow-us card, and the desktop's ad panel and banner strip. The
// components are the publisher layer's; these builders only lay them out and wire their buttons.
#include "shell/templates/PublisherTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "services/InterTipPopupView.h"
#include "services/bridge/DesktopAdPanel.h"
#include "services/ui/FollowUsView.h"
#include "services/ui/PopupView.h"
#include "shell/FooterManager.h"
#include "shell/scenes/ShellScenes.h"
#include "shell/scenes/ShellUi.h"

namespace popshop {
namespace {

using namespace ui;

// Above every dialog (100 and up); the ad panel above everything.
constexpr int kBannerOrder = 50;
// The pop-up and the follow-us card share 200, so this number does not rank them against each
// other; the tip at 210 draws over either.
constexpr int kPopupOrder = 200;
constexpr int kTipOrder = 210;
constexpr int kAdPanelOrder = 1000;

const char* const kBrown = "#5a3212";

// A full-screen canvas on the root with a darkening backdrop that takes every tap.
engine::ui::RectTransform& Overlay(engine::GameObject& root, int sortingOrder, float darkness) {
    // The canvas is returned, not the backdrop, so a card added next becomes a later sibling: it
    // draws over the dark layer and gets taps first.
    auto& canvas = MakeCanvasOn(root, sortingOrder);
    Fill(canvas, "Backdrop").gameObject().AddComponent<engine::ui::Image>().color = engine::Color(0.f, 0.f, 0.f, darkness);
    return canvas;
}

// Lays out two alternative button rows at once. The single OK spans x -130 to 130, while Cancel
// spans -260 to -20 and the second OK 20 to 260, so the single one overlaps both and the rows
// cannot be shown together. Nothing is hidden here; the view receives the button objects.
void BuildPopup(engine::GameObject& root) {
    auto& canvas = Overlay(root, kPopupOrder, 0.55f);
    auto& card = Picture(canvas, "Card", "Quenlor/Card", {Center, {0.f, 0.f}, {600.f, 420.f}});
    auto& view = root.AddComponent<PopupView>();
    auto& text = Label(card.transform(), "Description", "", {Center, {0.f, 60.f}, {520.f, 220.f}}, 34, Hex(kBrown));
    view.descriptionText = &text;
    auto& close = MakeButton(card.transform(), "CloseButton", "UI/Common/Icon_Close", "", {TopRight, {-8.f, -8.f}, {72.f, 72.f}});
    auto& ok = TermButton(card.transform(), "YesButton01", "UI/Common/Button_Green", "Publisher/OK",
                          {Bottom, {0.f, 40.f}, {260.f, 96.f}}, 36);
    auto& ok2 = TermButton(card.transform(), "YesButton02", "UI/Common/Button_Green", "Publisher/OK",
                           {Bottom, {140.f, 40.f}, {240.f, 96.f}}, 36);
    auto& cancel = TermButton(card.transform(), "CancelButton02", "UI/Common/Button_Gray", "Publisher/Cancel",
                              {Bottom, {-140.f, 40.f}, {240.f, 96.f}}, 36);
    view.closeButton = &close.gameObject();
    view.yesBtn01 = &ok.gameObject();
    view.yesBtn02 = &ok2.gameObject();
    view.cancelBtn02 = &cancel.gameObject();
    // The listeners hold a handle instead of a reference: once the view is gone, get() gives null
    // and a late click does nothing.
    engine::Handle<PopupView> handle(view);
    auto onOk = [handle] {
        if (auto* v = handle.get()) v->OnOK();
    };
    auto onClose = [handle] {
        if (auto* v = handle.get()) v->OnClose();
    };
    // Both OK buttons share one handler, and the cross and Cancel share the other, so the view
    // sees the same two outcomes whichever row is used.
    ok.onClick.AddListener(onOk);
    ok2.onClick.AddListener(onOk);
    close.onClick.AddListener(onClose);
    cancel.onClick.AddListener(onClose);
}

// The tip has no button and this builder wires no way to close it, so while it stands its backdrop
// keeps taps from what lies below.
void BuildInterTip(engine::GameObject& root) {
    auto& canvas = Overlay(root, kTipOrder, 0.35f);
    auto& card = Picture(canvas, "Card", "Quenlor/Card", {Center, {0.f, 0.f}, {560.f, 200.f}});
    TermLabel(card.transform(), "Tip", "Publisher/InterTip", {Center, {0.f, 0.f}, {500.f, 150.f}}, 36, Hex(kBrown));
    root.AddComponent<InterTipPopupView>();
}

void BuildFollowUs(engine::GameObject& root) {
    auto& canvas = Overlay(root, kPopupOrder, 0.55f);
    auto& card = Picture(canvas, "Card", "Quenlor/FollowUsCard", {Center, {0.f, 0.f}, {600.f, 560.f}});
    TermLabel(card.transform(), "Title", "Publisher/FollowUsTitle", {Top, {0.f, -36.f}, {520.f, 80.f}}, 46, Hex(kBrown));
    TermLabel(card.transform(), "Text", "Publisher/FollowUsText", {Center, {0.f, 40.f}, {520.f, 180.f}}, 32, Hex(kBrown));
    // The view has to exist before the buttons, since both listeners capture its handle. Unlike
    // the pop-up, this card has no corner cross, so OK is the one button wired to OnOK.
    auto& view = root.AddComponent<FollowUsView>();
    engine::Handle<FollowUsView> handle(view);
    TermButton(card.transform(), "VisitButton", "UI/Common/Button_Blue", "Publisher/FollowUsOpen",
               {Bottom, {-140.f, 40.f}, {240.f, 96.f}}, 34)
        .onClick.AddListener([handle] {
            if (auto* v = handle.get()) v->OpenQuenlorURL();
        });
    TermButton(card.transform(), "OkButton", "UI/Common/Button_Green", "Publisher/OK", {Bottom, {140.f, 40.f}, {240.f, 96.f}}, 34)
        .onClick.AddListener([handle] {
            if (auto* v = handle.get()) v->OnOK();
        });
}

void BuildAdPanel(engine::GameObject& root) {
    auto& canvas = Overlay(root, kAdPanelOrder, 0.88f);
    auto& panel = root.AddComponent<DesktopAdPanel>();
    auto& screen = Picture(canvas, "Ad", "Quenlor/AdScreen", {Center, {0.f, 0.f}, {640.f, 900.f}});
    Picture(screen.transform(), "Badge", "Quenlor/AdBadge", {TopLeft, {24.f, -24.f}, {96.f, 52.f}});
    // The title and the countdown below start empty; the panel keeps pointers to both labels so
    // their text can be set after the build.
    panel.titleText = &Label(screen.transform(), "Title", "", {Top, {0.f, -110.f}, {580.f, 80.f}}, 48, engine::Color::white());
    Picture(screen.transform(), "Picture", "Shell/Icons/Popcorn", {Center, {0.f, 40.f}, {300.f, 300.f}});
    TermLabel(screen.transform(), "Body", "Publisher/AdPlaceholder", {Center, {0.f, -200.f}, {560.f, 110.f}}, 32,
              engine::Color::white());
    panel.countdownText =
        &Label(screen.transform(), "Countdown", "", {Bottom, {0.f, 40.f}, {560.f, 70.f}}, 36, Hex("#ffe066"));
    // Parented to the canvas instead of the ad picture, so it sits in the screen's corner, and
    // created after the picture, so it draws over it. No listener is added here: the panel is
    // given the button itself.
    panel.closeButton =
        &MakeButton(canvas, "CloseButton", "UI/Common/Icon_Close", "", {TopRight, {-24.f, -24.f}, {88.f, 88.f}});
}

void BuildBanner(engine::GameObject& root) {
    // A bare canvas without the backdrop of the other builders, so taps beside the strip still
    // reach the screen underneath.
    MakeCanvasOn(root, kBannerOrder);
    // The starting height is one footer bar above the bottom, which is also what bottomEdge
    // returns while a footer is shown.
    auto& strip = MakeButton(root.transform(), "Strip", "Quenlor/BannerStrip", "",
                             {Bottom, {0.f, FooterBarHeight}, {750.f, BannerStripHeight}});
    // The badge and the text ignore raycasts, so a tap on either lands on the strip's button.
    Picture(strip.transform(), "Badge", "Quenlor/AdBadge", {BottomLeft, {12.f, 10.f}, {80.f, 44.f}}).raycastTarget =
        false;
    TermLabel(strip.transform(), "Text", "Publisher/BannerText", {Center, {30.f, 0.f}, {560.f, 60.f}}, 30,
              engine::Color::white())
        .raycastTarget = false;
    auto& banner = root.AddComponent<DesktopBanner>();
    // The edge is handed over as a function, so each call answers for the footer's state at that
    // moment; a number fixed at build time would go stale when screens change.
    banner.button = &strip;
    // Main screens keep the band over their footer bar free for it; elsewhere it sits at the bottom.
    banner.bottomEdge = [] { return FooterManager::AnyShown() ? FooterBarHeight : 0.f; };
}

}  // namespace

// Builds nothing yet, only ties each component's own TemplatePath to its builder, so the path has
// a single source and must be registered before an object is asked for by it.
void RegisterPublisherTemplates() {
    engine::ObjectTemplates::Register(PopupView::TemplatePath, BuildPopup);
    engine::ObjectTemplates::Register(InterTipPopupView::TemplatePath, BuildInterTip);
    engine::ObjectTemplates::Register(FollowUsView::TemplatePath, BuildFollowUs);
    engine::ObjectTemplates::Register(DesktopAdPanel::TemplatePath, BuildAdPanel);
    engine::ObjectTemplates::Register(DesktopBanner::TemplatePath, BuildBanner);
}

}  // namespace popshop
