// The market screen's views: the reward button's countdown, the tasting board, the stock gauge,
// the clock and the stall's decorations.
#include <gtest/gtest.h>

#include <cmath>

#include "core/Const.h"
#include "engine/anim/Animator.h"
#include "engine/base/Localization.h"
#include "engine/base/Log.h"
#include "engine/core/ObjectTemplate.h"
#include "market/ClockView.h"
#include "market/IncreaseCustomerButtonView.h"
#include "market/MarketCartView.h"
#include "market/MarketPopcornView.h"
#include "market/MarketSignBoardView.h"
#include "market/MarketView.h"
#include "market/ShopCustomizeData.h"
#include "market/ShopStockView.h"
#include "market/templates/PopcornPackageTemplates.h"
#include "tests/game/TestZone.h"
#include "tests/game/market/MarketTestSupport.h"

namespace popshop {
namespace {

using engine::GameObject;

// Tests the market's views by building small object trees, wiring their references by hand and
// reading back texts, active flags, positions and child names. The two countdown views are stepped
// a second at a time, because their texts, buttons and callbacks change on whole seconds. The
// gauge and the clock are checked as formulas, from stock to height and from time to angle. The
// stall and the cart create their children from registered templates, so those fixtures register
// the templates before a view places anything. The fixtures hold their own runtime, which exists
// before the first object is created.
class RewardButtonView : public ::testing::Test {
protected:
    RewardButtonView() {
        auto& root = GameObject::Create("IncreaseCustomer");
        view = &root.AddComponent<IncreaseCustomerButtonView>();
        view->rewardButton = &GameObject::Create("Button", &root.transform()).AddComponent<engine::ui::Button>();
        view->DisableObject = &GameObject::Create("Waiting", &root.transform());
        // The time text is a child of the waiting object, so it appears and disappears together
        // with it.
        view->remainTimeText = &GameObject::Create("Time", &view->DisableObject->transform()).AddComponent<engine::ui::Text>();
    }
    std::string Shown() const { return view->remainTimeText->text(); }
    // Both halves of the switch are required. A button shown on top of the waiting object, or both
    // hidden, does not count as shown.
    bool ButtonShown() const { return view->rewardButton->gameObject().activeSelf() && !view->DisableObject->activeSelf(); }
    engine::TestRuntime rt;
    IncreaseCustomerButtonView* view = nullptr;
};

TEST_F(RewardButtonView, TheTimeShowsMinutesAndSecondsOfWhatIsLeft) {
    struct Case { int seconds; const char* shown; };
    // Negative time is shown as zero, and minutes are neither turned into hours nor capped: 6000
    // seconds are 100 minutes and give 100:00.
    for (auto [seconds, shown] : {Case{-5, "00:00"}, {0, "00:00"}, {59, "00:59"}, {300, "05:00"}, {6000, "100:00"}}) {
        view->SetTime(seconds);
        EXPECT_EQ(Shown(), shown) << seconds;
    }
}

TEST_F(RewardButtonView, TheCountdownShowsEachSecondThenTheButton) {
    // A countdown of zero has nothing to wait for, so the button must show at once, without a
    // frame being stepped.
    view->ResetTimer(0);
    EXPECT_TRUE(ButtonShown());

    view->ResetTimer(3);
    EXPECT_FALSE(ButtonShown());
    EXPECT_EQ(Shown(), "00:03");
    for (const char* expected : {"00:02", "00:01"}) {
        rt.StepSeconds(1.f);
        EXPECT_EQ(Shown(), expected);
        EXPECT_FALSE(ButtonShown());
    }
    // The third second ends the countdown. The view switches to the button and does not write
    // 00:00 first, which is why the hidden text still reads 00:01.
    rt.StepSeconds(1.f);
    EXPECT_TRUE(ButtonShown());
    EXPECT_EQ(Shown(), "00:01");  // the text keeps the last value shown
}

TEST_F(RewardButtonView, ANewCountdownReplacesTheRunningOne) {
    view->ResetTimer(2);
    rt.StepSeconds(1.f);
    // The first countdown had one second left. If it were still running, it would bring the button
    // back during the next 2.5 seconds; instead two full seconds of the new one pass and 5 becomes
    // 3.
    view->ResetTimer(5);
    rt.StepSeconds(2.5f);
    EXPECT_FALSE(ButtonShown());
    EXPECT_EQ(Shown(), "00:03");
}

// A sign board with an English table of its own, so the expected texts do not depend on the
// shipped translations. The localisation table is shared by the whole process, so it is reset
// before the table is set and again when the test ends.
class SignBoard : public ::testing::Test {
protected:
    SignBoard() {
        engine::Localization::Reset();
        // The first text is a prefix to which the view appends the time, so its trailing space
        // matters. The second stands alone.
        engine::Localization::SetTable("English", {{"UI/MarketingTastingRestTime", "Tasting ends in "},
                                                   {"UI/MarketingTastingTimeUp", "Tasting is over"}});
        engine::Localization::SetCurrentLanguage("English");
        auto& root = GameObject::Create("SignBoard");
        view = &root.AddComponent<MarketSignBoardView>();
        view->remainTimeText = &GameObject::Create("Time", &root.transform()).AddComponent<engine::ui::TextMesh>();
        view->normalBoardObject = &GameObject::Create("Normal", &root.transform());
        view->tastingBoardObject = &GameObject::Create("Tasting", &root.transform());
    }
    ~SignBoard() override { engine::Localization::Reset(); }
    std::string Shown() const { return view->remainTimeText->text; }
    engine::TestRuntime rt;
    MarketSignBoardView* view = nullptr;
};

TEST_F(SignBoard, TheTimeHasAFullWidthColonAndAtMost99Minutes) {
    struct Case { int seconds; const char* shown; };
    // Only the minutes are capped, while the seconds are still the remainder. 5999 seconds give 99
    // and 59, 6000 give 99 and 00, and 7265, which is 121 minutes and 5 seconds, gives 99 and 05.
    for (auto [seconds, shown] : {Case{-3, "Tasting ends in 00\uFF1A00"}, {65, "Tasting ends in 01\uFF1A05"},
                                  {5999, "Tasting ends in 99\uFF1A59"}, {6000, "Tasting ends in 99\uFF1A00"},
                                  {7265, "Tasting ends in 99\uFF1A05"}}) {
        view->SetTime(seconds);
        EXPECT_EQ(Shown(), shown) << seconds;
    }
    // One call switches both boards, so the tasting board and the normal board are never left
    // showing together.
    view->SetActiveTastingBoard(true);
    EXPECT_TRUE(view->tastingBoardObject->activeSelf());
    EXPECT_FALSE(view->normalBoardObject->activeSelf());
}

TEST_F(SignBoard, TheTimerCountsToZeroThenTellsTheTimeIsUp) {
    int intervals = 0, completions = 0;
    // The start value is shown at once. Zero is then shown for a full second before completion, so
    // a timer of 2 completes after 3 seconds, and the interval callback runs in all three of them,
    // the last included.
    view->SetTimer(2, [&] { ++intervals; }, [&] { ++completions; });
    EXPECT_EQ(Shown(), "Tasting ends in 00\uFF1A02");
    rt.StepSeconds(1.f);
    EXPECT_EQ(Shown(), "Tasting ends in 00\uFF1A01");
    rt.StepSeconds(1.f);
    EXPECT_EQ(Shown(), "Tasting ends in 00\uFF1A00");
    EXPECT_EQ(completions, 0);
    rt.StepSeconds(1.f);
    EXPECT_EQ(Shown(), "Tasting is over");
    EXPECT_EQ(intervals, 3);
    EXPECT_EQ(completions, 1);

    view->SetTimer(5, nullptr, [&] { ++completions; });  // callbacks may be absent
    rt.StepSeconds(1.f);
    // Cancelling shows the closing text at once but does not count as completion. One second
    // before it and six after would have been enough for the timer of 5 to finish, and the count
    // must stay at 1.
    view->CancelTasting();
    EXPECT_EQ(Shown(), "Tasting is over");
    rt.StepSeconds(6.f);
    EXPECT_EQ(completions, 1);
}

// Takes the capacity as an argument, unlike the fixture's helper of the same name, so the gauge
// can be given tanks of different sizes, of no size and with more stock than capacity.
StorageTank Tank(int capacity, int stock) {
    StorageTank tank;
    tank.Capacity = capacity;
    tank.FlavorId = 1;
    if (stock > 0) tank.AddStock(ProductRarity::Normal, stock);
    return tank;
}

TEST(ShopStockGauge, TheFillStandsAtTheShareOfAllCapacityHeld) {
    engine::TestRuntime rt;
    auto& root = GameObject::Create("Stock");
    root.SetActive(false);  // as in a template: the view wakes once its references are set
    auto& label = GameObject::Create("Label", &root.transform());
    auto& image = GameObject::Create("Popcorn", &root.transform());
    image.transform().SetLocalPosition({0.3f, 0.f, 2.f});
    auto& view = root.AddComponent<ShopStockView>();
    view.textObject = &label;
    view.popcornImage = &image.transform();
    root.SetActive(true);
    // The label starts active and must be hidden as soon as the view wakes.
    EXPECT_FALSE(label.activeSelf());

    struct Case { std::vector<StorageTank> tanks; float y; };
    // The image travels from -0.8 when empty to 0.16 when full, so half full is -0.32.
    const float mid = (0.16f + -0.8f) / 2;
    // The share is taken over the sums and not per tank: 10 + 30 units in 20 + 60 places is one
    // half. No capacity at all, with or without a tank, gives the empty height and no division by
    // zero. 15 units in a tank of 10 stop at the full height.
    for (const auto& [tanks, y] : {Case{{Tank(20, 10), Tank(60, 30)}, mid}, Case{{Tank(20, 0)}, -0.8f},
                                   Case{{Tank(20, 20), Tank(20, 20)}, 0.16f}, Case{{Tank(0, 0)}, -0.8f},
                                   Case{{}, -0.8f}, Case{{Tank(10, 15)}, 0.16f}}) {
        view.SetStock(tanks);
        EXPECT_NEAR(image.transform().localPosition().y, y, 1e-5f);
        // Only the height may change. The x and z set before the view woke must survive every
        // update.
        EXPECT_FLOAT_EQ(image.transform().localPosition().x, 0.3f);
        EXPECT_FLOAT_EQ(image.transform().localPosition().z, 2.f);
    }
}

// The angle a needle is turned clockwise, 0..360.
float Clockwise(const engine::Transform& needle) {
    // A positive rotation about z turns anticlockwise, so the sign is reversed. An angle of 38
    // becomes -38 and then 322.
    float z = -needle.localEulerAngles().z;
    while (z < 0.f) z += 360.f;
    // Brings a full turn of 360 back to 0.
    return std::fmod(z, 360.f);
}

TEST(WallClock, NeedlesShowTheLocalTimeAndMoveOnlyWhenTheMinuteChanges) {
    testing::ScopedTimeZone zone("UTC");
    // The time zone and the clock are both pinned, so local time is 10:45:30 on whatever machine
    // the test runs.
    testing::PinnedClock clock(testing::Utc(2024, 5, 1, 10, 45, 30));
    engine::TestRuntime rt;
    auto& root = GameObject::Create("Clock");
    auto& view = root.AddComponent<ClockView>();
    view.shortNeedle = &GameObject::Create("Short", &root.transform()).transform();
    view.longNeedle = &GameObject::Create("Long", &root.transform()).transform();
    view.timing = 10.f;
    rt.StepFrame();
    // The hour needle turns 30 degrees an hour and half a degree a minute: 10 x 30 + 45 / 2 =
    // 322.5, cut to 322. The minute needle turns 6 degrees a minute, 45 x 6 = 270, and the 30
    // seconds add nothing.
    EXPECT_NEAR(Clockwise(*view.shortNeedle), 322.f, 0.01f);  // whole degrees: not 322.5
    EXPECT_NEAR(Clockwise(*view.longNeedle), 270.f, 0.01f);

    view.shortNeedle->SetLocalEulerAngles({});  // a reading of the same minute leaves the needles alone
    // The needle was turned to 0 by hand. The minute is still 45, so the next reading must leave
    // it there; a view that redrew at each reading would put it back to 322.
    clock.Set(testing::Utc(2024, 5, 1, 10, 45, 50));
    rt.StepSeconds(10.f);
    EXPECT_NEAR(Clockwise(*view.shortNeedle), 0.f, 0.01f);
    clock.Set(testing::Utc(2024, 5, 1, 23, 59, 0));
    rt.StepSeconds(10.f);
    // At 23:59 the hour counts as 11 on the dial: 330 + 29.5, cut to 359. The minute needle stands
    // at 59 x 6 = 354.
    EXPECT_NEAR(Clockwise(*view.shortNeedle), 359.f, 0.01f);
    EXPECT_NEAR(Clockwise(*view.longNeedle), 354.f, 0.01f);
}

// The stall over an authored decoration sheet, with plain templates for its rows.
class StallDecorations : public testing::AuthoredMarketFixture {
protected:
    void SetUp() override {
        AuthoredMarketFixture::SetUp();
        // There is one item for each of the five categories, and a second one, id 6, for category
        // 3. That gives the cart a choice that differs from its default.
        Author(Const::ShopCustomizeDataSheet, R"([
            {"id": 1, "level": 1, "category": 1, "prefabName": "a"}, {"id": 2, "level": 1, "category": 2, "prefabName": "a"},
            {"id": 3, "level": 1, "category": 3, "prefabName": "a"}, {"id": 4, "level": 1, "category": 4, "prefabName": "a"},
            {"id": 5, "level": 1, "category": 5, "prefabName": "a"}, {"id": 6, "level": 2, "category": 3, "prefabName": "b"}])");
        // A template path joins the category's own prefix with the row's prefabName, so category 3
        // with "b" is Cart_b. The templates carry an Animator because the highlight acts on it.
        for (const char* path : {"ShopCustomize/Signboard_a", "ShopCustomize/Decoration1_a", "ShopCustomize/Cart_a",
                                 "ShopCustomize/Stock_a", "ShopCustomize/Decoration2_a", "ShopCustomize/Cart_b"})
            engine::ObjectTemplates::Register(path, [](GameObject& root) { root.AddComponent<engine::Animator>(); });
        auto& stall = GameObject::Create("Stall");
        view = &stall.AddComponent<MarketView>();
        // The targets are pointers to the view's handles, so the loop below can fill the fields in
        // place.
        engine::Handle<engine::Transform>* targets[] = {&view->signBoardTarget, &view->decoration1Target,
                                                        &view->cartTarget, &view->stockTarget, &view->decoration2Target};
        for (auto* target : targets) *target = &GameObject::Create("Target", &stall.transform()).transform();
    }
    // Templates are registered under global names, so they are removed here to keep them from
    // reaching the tests that follow.
    void TearDown() override {
        for (const char* path : {"ShopCustomize/Signboard_a", "ShopCustomize/Decoration1_a", "ShopCustomize/Cart_a",
                                 "ShopCustomize/Stock_a", "ShopCustomize/Decoration2_a", "ShopCustomize/Cart_b"})
            engine::ObjectTemplates::Unregister(path);
        AuthoredMarketFixture::TearDown();
    }
    // Gives the child's name only when the target holds exactly one. Otherwise it gives the count,
    // such as (2), so stacked or missing decorations fail with a readable message.
    std::string Shown(ShopCustomizeCategory category) const {
        const engine::Transform& target = view->GetTarget(category);
        return target.childCount() == 1 ? target.GetChild(0).name() : "(" + std::to_string(target.childCount()) + ")";
    }
    MarketView* view = nullptr;
};

TEST_F(StallDecorations, EachPlaceShowsItsSavedItemAndAMissingRowShowsTheDefault) {
    // Id 6 is the second cart and must be shown as Cart_b. Id 77 has no row, so the stock place
    // falls back to Stock_a and the error names the id.
    data_->ShopCustomizeSettings.Cart = 6;
    data_->ShopCustomizeSettings.Stock = 77;
    engine::LogCapture log;
    view->SetAllItem();
    EXPECT_EQ(Shown(ShopCustomizeCategory::Category1), "Signboard_a(Clone)");
    EXPECT_EQ(Shown(ShopCustomizeCategory::Category3), "Cart_b(Clone)");
    EXPECT_EQ(Shown(ShopCustomizeCategory::Category4), "Stock_a(Clone)");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no decoration 77"));

    view->SetAllItem();  // placing again replaces, never stacks
    EXPECT_EQ(Shown(ShopCustomizeCategory::Category3), "Cart_b(Clone)");
    // The value 6 is one past the last category and has no target, so asking for it throws.
    EXPECT_THROW(view->GetTarget(static_cast<ShopCustomizeCategory>(6)), std::out_of_range);
}

TEST_F(StallDecorations, TheHighlightPlaysOnTheDecorationsOfOnePlace) {
    const auto rows = SpreadsheetDataManager::Instance().GetBaseDataList<ShopCustomizeData>(Const::ShopCustomizeDataSheet);
    // Index 2 is the row with id 3, the plain cart, so its Animator appears under the category 3
    // target.
    view->SetItem(*rows[2]);
    auto* animator = view->GetTarget(ShopCustomizeCategory::Category3).GetComponentInChildren<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    // The template's Animator has no controller, so one is built with just the two states the
    // highlight switches between. It has to be set before SetHighlight is called.
    auto controller = std::make_shared<engine::AnimatorController>();
    auto& layer = controller->AddLayer("Base Layer");
    layer.AddState("Stay", nullptr);
    layer.AddState("Customize_Selection", nullptr);
    animator->SetController(controller);
    view->SetHighlight(ShopCustomizeCategory::Category3, true);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Customize_Selection"));
    view->SetHighlight(ShopCustomizeCategory::Category3, false);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Stay"));
}

}  // namespace
}  // namespace popshop

namespace popshop {
namespace {

// The cart over the shipped flavours and their packages.
class CartView : public testing::ShippedMarketFixture {
protected:
    // The places are added before Initialize, so the cart knows all of them when it sets itself
    // up. There is one place for each unit the shelf can hold.
    void SetUp() override {
        testing::ShippedMarketFixture::SetUp();
        RegisterPopcornPackageTemplates();
        auto& root = engine::GameObject::Create("Cart");
        cart = &root.AddComponent<MarketCartView>();
        for (int i = 0; i < Market::ShopStockCount; ++i)
            cart->popcornPositions.push_back(&engine::GameObject::Create("Position", &root.transform()).transform());
        cart->Initialize();
    }
    // Adds up the children, so a place that wrongly holds two packages raises the count above the
    // number of units.
    int Filled() const {
        int n = 0;
        for (const auto& p : cart->popcornPositions) n += p->childCount();
        return n;
    }
    // Returns null for an empty place. The position must be within the list, as it is not checked
    // here.
    MarketPopcornView* PackageAt(int position) const {
        const auto& place = *cart->popcornPositions[static_cast<std::size_t>(position)];
        return place.childCount() ? place.GetChild(0).GetComponent<MarketPopcornView>() : nullptr;
    }
    MarketCartView* cart = nullptr;
};

TEST_F(CartView, AnAnimatedRedrawOfTwentyPackagesTakesNinetyFiveHundredthsOfASecond) {
    std::vector<MarketCartView::Placement> stock;
    // The positions run backwards, so the first unit in the list goes to place 19. That separates
    // the order of drawing from the order of the places.
    for (int i = 0; i < 20; ++i) stock.push_back({19 - i, {1 + i % 3, ProductRarity::Gold, 1}});
    cart->SetStock(stock, true);
    EXPECT_EQ(Filled(), 1);  // the first at once
    float lastAt = 0.f;
    // Small steps find the moment when the last package appears. The first is drawn at once and
    // the other 19 follow 0.05 seconds apart, 19 x 0.05 = 0.95; the tolerance is a little more
    // than one step.
    for (float t = 0.f; t < 1.5f && Filled() < 20; t += 0.01f) {
        rt_.StepFrame(0.01f);
        lastAt = t + 0.01f;
    }
    EXPECT_EQ(Filled(), 20);
    EXPECT_NEAR(lastAt, 0.95f, 0.015f);
    ASSERT_NE(PackageAt(19), nullptr);
    EXPECT_TRUE(PackageAt(19)->rarityView->goldObject->activeSelf());
    EXPECT_FALSE(PackageAt(19)->rarityView->normalObject->activeSelf());

    cart->SetStock({{3, {2, ProductRarity::Normal, 1}}}, false);  // a redraw empties the rest
    EXPECT_EQ(Filled(), 1);
    // The argument is the position on the cart and not the flavour: the unit left is flavour 2 at
    // place 3.
    cart->SellStock(3);
    EXPECT_EQ(Filled(), 0);
}

TEST_F(CartView, AUnitWithoutAFlavourRowStaysEmptyAndAStrayPositionIsRefused) {
    // An unknown flavour is no reason to throw: the place simply stays empty. A position outside 0
    // to 19 is refused, and both ends are tried, with 20 and -1.
    cart->Refill(0, {99, ProductRarity::Normal, 1}, false);
    EXPECT_EQ(Filled(), 0);
    EXPECT_THROW(cart->Refill(20, {1, ProductRarity::Normal, 1}, false), std::out_of_range);
    EXPECT_THROW(cart->SellStock(-1), std::out_of_range);
}

}  // namespace
}  // namespace popshop
