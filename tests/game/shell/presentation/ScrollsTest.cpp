// Paged scroll views, the scroll position initializer, the slider link and the drop-down menu.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "shell/presentation/DropDownMenu.h"
#include "shell/presentation/PageScrollRect.h"
#include "shell/presentation/ScrollNormalizedPositionInitializer.h"
#include "shell/presentation/ScrollRectWrap.h"
#include "shell/presentation/ScrollViewSlider.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/game/shell/presentation/PresentationTestSupport.h"

namespace popshop {
namespace {

using engine::Vector2;

// Builds small canvases, feeds them releases, button presses and taps, steps the runtime and
// checks where content, pages, sliders and panels end up. MakePages has to run before EndDrag or
// ContentX, since both go through the scroll pointer it sets. A release or press starts a timed
// move, so tests step frames before reading the settled page, and events_ gathers page changes
// over the whole test. DropDown follows the same pattern for the menu: Make builds it folded, then
// taps or direct calls open and fold it.
class Scrolls : public uitest::UiTest {
protected:
    // A 300-wide view over `pages` pages of 300, with previous and next buttons.
    PageScrollRect& MakePages(int pages, float cellWidth = 300.f) {
        // The wake is held until content, buttons and listener are assigned. A second call builds
        // another view and points the members at that one.
        testing::Built([&] {
            auto& canvas = MakeCanvas("Canvas");
            auto& view = MakeRect("View", canvas.transform(), {200.f, 400.f}, {300.f, 300.f});
            auto& content = MakeRect("Content", view, {0.f, 0.f}, {300.f * static_cast<float>(pages), 300.f});
            auto& grid = content.gameObject().AddComponent<engine::ui::GridLayoutGroup>();
            // The page width comes from the grid's cell, which lets a test ask for pages of no
            // width.
            grid.cellSize = {cellWidth, 300.f};
            for (int i = 0; i < pages; ++i) MakeGraphic("Page" + std::to_string(i), content, {}, {300.f, 300.f});
            prev = &MakeGraphic<engine::ui::Button>("Prev", canvas.transform(), {100.f, 100.f}, {80.f, 80.f});
            next = &MakeGraphic<engine::ui::Button>("Next", canvas.transform(), {400.f, 100.f}, {80.f, 80.f});
            scroll = &view.gameObject().AddComponent<PageScrollRect>();
            scroll->content = &content;
            scroll->vertical = false;
            scroll->prevButton = prev;
            scroll->nextButton = next;
            scroll->OnPageChanged().AddListener([this](int page) { events_.push_back(page); });
        });
        return *scroll;
    }
    // Content moves left as pages advance, so page n rests at -300 x n.
    float ContentX() const { return scroll->content->anchoredPosition().x; }
    // Sends just the end of a drag. The content isn't moved by it; the last delta alone tells the
    // view whether this was a flick.
    void EndDrag(float lastMove) {
        engine::PointerEventData data;
        data.delta = {lastMove, 0.f};
        scroll->OnEndDrag(data);
    }

    PageScrollRect* scroll = nullptr;
    engine::ui::Button *prev = nullptr, *next = nullptr;
    std::vector<int> events_;
};

// The content already lies on page 0, so the release has nothing to change: no event, and the
// previous button stays hidden on the first page.
TEST_F(Scrolls, AReleaseOnAPageBoundaryRaisesNothingAndLeavesTheButtons) {
    MakePages(5);
    EXPECT_FLOAT_EQ(scroll->PageWidth(), 300.f);
    EXPECT_FALSE(prev->gameObject().activeSelf());
    EndDrag(0.f);
    runtime.StepSeconds(0.5f);
    EXPECT_TRUE(events_.empty());
    EXPECT_FALSE(prev->gameObject().activeSelf());
    EXPECT_TRUE(next->gameObject().activeSelf());
}

// A negative delta, content moving left, goes to the next page; a positive one goes back. Five
// pixels is enough, four is not.
TEST_F(Scrolls, AFlickOfFivePixelsTurnsThePageAndTheEndsClampIt) {
    MakePages(5);
    struct Case {
        float lastMove;
        int page;
    };
    // The cases build on one another. -4 is too short, 5 would go before page 0 and is clamped, -5
    // and -6 lead to pages 1 and 2, 4 is too short and 5 returns to page 1. The three real changes
    // are the three events expected below.
    for (auto [lastMove, page] : {Case{-4.f, 0}, {5.f, 0}, {-5.f, 1}, {-6.f, 2}, {4.f, 2}, {5.f, 1}}) {
        EndDrag(lastMove);
        runtime.StepSeconds(0.5f);
        EXPECT_EQ(scroll->SettledPage(), page) << lastMove;
        EXPECT_FLOAT_EQ(ContentX(), -300.f * static_cast<float>(page)) << lastMove;
    }
    EXPECT_EQ(events_, (std::vector<int>{1, 2, 1}));
    // Pages count from 0, so 4 is the last of five.
    scroll->ImmediateChangePage(4);
    EndDrag(-8.f);  // past the last page: stays
    runtime.StepSeconds(0.5f);
    EXPECT_EQ(scroll->SettledPage(), 4);
}

// A whole page takes 0.2 s, so 150 of 300 units takes 0.1 s. Time scale is 0 throughout, so the
// moves must run on unscaled time.
TEST_F(Scrolls, SettlingTakesDurationTimesTheDistanceInPagesOnRealTime) {
    MakePages(5);
    engine::Time::SetTimeScale(0.f);
    // Exactly halfway between pages 0 and 1; a release without movement settles this on page 0.
    scroll->content->SetAnchoredPosition({-150.f, 0.f});  // half a page off
    EndDrag(0.f);
    runtime.StepFrames(4, 0.02f);  // 0.08 s of 0.1 s: still moving, eased in
    EXPECT_LT(ContentX(), -10.f);
    // Brings the total to 0.12 s, past the 0.1 s the move needs.
    runtime.StepFrames(2, 0.02f);
    EXPECT_FLOAT_EQ(ContentX(), 0.f);
    next->Press();  // a whole page: 0.2 s
    // Nine frames are 0.18 s, just short of 0.2 s; the two after them make 0.22 s.
    runtime.StepFrames(9, 0.02f);
    EXPECT_GT(ContentX(), -300.f);
    runtime.StepFrames(2, 0.02f);
    EXPECT_FLOAT_EQ(ContentX(), -300.f);
    engine::Time::SetTimeScale(1.f);
}

TEST_F(Scrolls, ButtonsStepFromTheSettledPageAndAPressFreezesAMove) {
    MakePages(5);
    // The presses come 0.02 s apart, well inside the 0.2 s move. Each one steps from settled page
    // 0, not from the page being aimed at, so all three aim at page 1.
    for (int i = 0; i < 3; ++i) {
        next->Press();
        runtime.StepFrame(0.02f);
    }
    runtime.StepSeconds(0.5f);
    EXPECT_EQ(scroll->SettledPage(), 1);  // three taps in one move: one page
    EXPECT_EQ(events_, (std::vector<int>{1}));
    EXPECT_TRUE(prev->gameObject().activeSelf());

    next->Press();
    // 0.06 s into the move from page 1 to page 2, so the content is caught between -300 and -600.
    runtime.StepFrames(3, 0.02f);
    engine::PointerEventData press;
    scroll->OnPointerDown(press);
    const float frozen = ContentX();
    // Long enough for the move to have finished if the press had not stopped it.
    runtime.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(ContentX(), frozen);
    EXPECT_LT(frozen, -300.f);
    EXPECT_GT(frozen, -600.f);
    EXPECT_EQ(scroll->SettledPage(), 1);  // the old settled page and buttons
    EXPECT_EQ(scroll->AimedPage(), 2);
}

TEST_F(Scrolls, AnImmediateChangePastTheLastPageGoesThereWithoutAnEvent) {
    MakePages(5);
    // Page 9 is clamped to 4, which rests at -300 x 4 = -1200. The buttons are already right
    // before any frame has run.
    scroll->ImmediateChangePage(9);
    EXPECT_FLOAT_EQ(ContentX(), -1200.f);
    EXPECT_TRUE(prev->gameObject().activeSelf());
    EXPECT_FALSE(next->gameObject().activeSelf());
    EXPECT_EQ(scroll->SettledPage(), 4);
    // A few frames more, to show that no event arrives late.
    runtime.StepFrames(3);
    EXPECT_TRUE(events_.empty());
}

// Without pages there is no index to clamp to, and with zero width a position can't be divided
// into pages. Each way of moving the view is tried in both cases, and the content has to stay at
// 0.
TEST_F(Scrolls, AViewWithoutPagesOrWithPagesOfNoWidthStaysPut) {
    for (auto [pages, width] : {std::pair{0, 300.f}, {3, 0.f}}) {
        MakePages(pages, width);
        scroll->ChangePage(1);
        scroll->ImmediateChangePage(2);
        EndDrag(-9.f);
        next->Press();
        runtime.StepSeconds(0.5f);
        EXPECT_FLOAT_EQ(ContentX(), 0.f) << pages;
        EXPECT_TRUE(events_.empty()) << pages;
    }
}

TEST_F(Scrolls, TheInitializerScrollsToItsItemAndLeavesAViewOfOneItem) {
    auto make = [&](int items) {
        engine::ui::ScrollRect* view = nullptr;
        testing::Built([&] {
            auto& canvas = MakeCanvas("Canvas");
            auto& viewport = MakeRect("View", canvas.transform(), {0.f, 0.f}, {300.f, 300.f});
            auto& content = MakeRect("Content", viewport, {0.f, 0.f}, {1500.f, 300.f});
            for (int i = 0; i < items; ++i) MakeGraphic("Item", content, {300.f * static_cast<float>(i), 0.f}, {300.f, 300.f});
            // An inactive child must not be counted as an item; in the second case it would make
            // one item look like two.
            MakeGraphic("Hidden", content, {}, {10.f, 10.f}).gameObject().SetActive(false);
            view = &viewport.gameObject().AddComponent<ScrollRectWrap>();
            view->content = &content;
            // Unrestricted movement doesn't pull the content back, so the position read is the one
            // the initializer left.
            view->movementType = engine::ui::ScrollRect::MovementType::Unrestricted;
            auto& init = viewport.gameObject().AddComponent<ScrollNormalizedPositionInitializer>();
            init.initializeHorizontal = true;
        });
        runtime.StepFrame();
        return view->horizontalNormalizedPosition();
    };
    // Content of 1500 in a view of 300 leaves 1200 to scroll. 0.5 of that is 600, the left edge of
    // the third of five items.
    EXPECT_NEAR(make(5), 0.5f, 1e-4f);
    EXPECT_NEAR(make(1), 0.f, 1e-4f);
}

TEST_F(Scrolls, ASliderAndItsScrollViewFollowEachOther) {
    engine::ui::ScrollRect* view = nullptr;
    engine::ui::Slider* slider = nullptr;
    testing::Built([&] {
        auto& canvas = MakeCanvas("Canvas");
        auto& viewport = MakeRect("View", canvas.transform(), {0.f, 0.f}, {300.f, 300.f});
        auto& content = MakeRect("Content", viewport, {0.f, 0.f}, {300.f, 1200.f});
        view = &viewport.gameObject().AddComponent<engine::ui::ScrollRect>();
        view->content = &content;
        view->horizontal = false;
        slider = &MakeGraphic<engine::ui::Slider>("Slider", canvas.transform(), {320.f, 0.f}, {20.f, 300.f});
        auto& link = canvas.gameObject().AddComponent<ScrollViewSlider>();
        link.scrollRect = view;
        link.verticalSlider = slider;
    });
    // The test sets neither direction nor value on the slider, so what is read after these frames
    // comes from the link. A vertical position of 1 is the top.
    runtime.StepFrames(2);
    EXPECT_EQ(slider->direction(), engine::ui::Slider::Direction::BottomToTop);
    EXPECT_NEAR(view->verticalNormalizedPosition(), 1.f, 1e-4f);  // from the top
    EXPECT_NEAR(slider->value(), 1.f, 1e-4f);
    // Now the other way round: the slider moves the view. 900 units can be scrolled, so 0.25 is
    // 225 above the bottom.
    slider->SetValue(0.25f);
    runtime.StepFrame();
    EXPECT_NEAR(view->verticalNormalizedPosition(), 0.25f, 1e-3f);
}

// The gear's click calls openCollapseMenu, which opens a folded menu and folds an open one.
class DropDown : public uitest::UiTest {
protected:
    void Make(bool autoCollapse) {
        testing::Built([&] {
            auto& canvas = MakeCanvas("Canvas");
            gear = &MakeGraphic<engine::ui::Button>("Gear", canvas.transform(), {600.f, 1200.f}, {100.f, 100.f});
            auto& gearRect = static_cast<engine::ui::RectTransform&>(gear->transform());
            // Moving the pivot to the middle of a 100-unit square shifts its position by 50 each
            // way, hence 650 and 1250. The gear keeps its place, and a tap at that point hits it
            // at any angle.
            gearRect.SetPivot({0.5f, 0.5f});  // turns about its middle
            gearRect.SetAnchoredPosition({650.f, 1250.f});
            // The tag marks the gear as the menu's own, so a press on it doesn't count as a press
            // elsewhere.
            gear->gameObject().SetTag(DropDownMenu::MenuTag);
            gear->gameObject().AddComponent<engine::ui::Image>();
            panel = &MakeRect("Panel", canvas.transform(), {600.f, 800.f}, {100.f, 400.f});
            menu = &canvas.gameObject().AddComponent<DropDownMenu>();
            menu->settingsButton = gear;
            menu->dropDownRectTransform = panel;
            menu->autoCollapseOnScreenPress = autoCollapse;
            gear->onClick.AddListener([this] { menu->openCollapseMenu(); });
        });
        runtime.StepFrame();
    }
    float GearAngle() const { return gear->transform().localEulerAngles().z; }

    engine::ui::Button* gear = nullptr;
    engine::ui::RectTransform* panel = nullptr;
    DropDownMenu* menu = nullptr;
};

// The gear stands at 90 degrees when folded and 45 when open. The panel is built 400 high and
// starts at 0, so the menu must remember the built height to open to it.
TEST_F(DropDown, ItOpensFromTheGearStaysOpenForItsOwnButtonsAndFoldsOnAnyOtherPress) {
    Make(true);
    int clicks = 0;
    gear->onClick.AddListener([&] { ++clicks; });
    EXPECT_TRUE(menu->IsCollapsed());
    EXPECT_FLOAT_EQ(panel->sizeDelta().y, 0.f);
    EXPECT_NEAR(GearAngle(), 90.f, 0.01f);
    Tap({650.f, 1250.f});
    EXPECT_EQ(clicks, 1);
    runtime.StepSeconds(0.5f);
    EXPECT_FALSE(menu->IsCollapsed());
    EXPECT_FLOAT_EQ(panel->sizeDelta().y, 400.f);  // 2000 units a second: 0.2 s
    EXPECT_NEAR(GearAngle(), 45.f, 0.01f);

    // Press and release are split to look at the menu between them. If the press already folded
    // it, the click that follows would find it folded and open it again.
    input.Press({650.f, 1250.f});  // on the gear, selected and tagged: no fold on the press
    runtime.StepFrame();
    EXPECT_FALSE(menu->IsCollapsed());
    input.Release({650.f, 1250.f});
    runtime.StepSeconds(0.5f);  // its click folds it
    EXPECT_TRUE(menu->IsCollapsed());

    // Opens the menu once more, so the tap outside has something to fold.
    Tap({650.f, 1250.f});
    runtime.StepSeconds(0.5f);
    Tap({100.f, 100.f});  // anywhere else
    runtime.StepSeconds(0.5f);
    EXPECT_TRUE(menu->IsCollapsed());
    EXPECT_FLOAT_EQ(panel->sizeDelta().y, 0.f);
    EXPECT_NEAR(GearAngle(), 90.f, 0.01f);
}

// With autoCollapseOnScreenPress off, a tap elsewhere leaves the menu open.
TEST_F(DropDown, WithoutAutoFoldOnlyItsOwnCallsFoldIt) {
    Make(false);
    menu->openCollapseMenu();
    runtime.StepSeconds(0.5f);
    Tap({100.f, 100.f});
    runtime.StepSeconds(0.5f);
    EXPECT_FALSE(menu->IsCollapsed());
    menu->collapseMenu();
    runtime.StepSeconds(0.5f);
    EXPECT_TRUE(menu->IsCollapsed());
    // Starts opening and folds again before any frame runs: setCollapsed has to put the height to
    // 0 itself, without waiting for an animation.
    menu->openCollapseMenu();
    menu->setCollapsed();  // at once
    EXPECT_FLOAT_EQ(panel->sizeDelta().y, 0.f);
}

}  // namespace
}  // namespace popshop
