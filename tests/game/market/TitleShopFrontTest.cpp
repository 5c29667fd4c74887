// The title's shop front: the saved decorations on the stall and passers-by that walk in, stop
// near the centre for 2 s and walk off, each with a look that follows it.
#include <gtest/gtest.h>

#include <cmath>

#include "core/GameDataManager.h"
#include "core/LocalCacheManager.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StartupHooks.h"
#include "engine/core/TestRuntime.h"
#include "market/CustomerFigure.h"
#include "market/MarketView.h"
#include "market/TitleShopFront.h"
#include "shell/Title.h"
#include "shell/scenes/ShellScenes.h"
#include "tests/game/shell/ShellTestSupport.h"

namespace popshop {
namespace {

// Launch is called by the test and not by a SetUp, so that a test can put its decorations into the
// save before the title reads them.
class TitleFront : public testing::LaunchFixture {
protected:
    void Launch() {
        LaunchFixture::Launch();
        title = engine::Object::FindObjectOfType<Title>();
        ASSERT_NE(title, nullptr);
    }
    // The list is gathered anew on each call. A walker is destroyed when it leaves, so the plain
    // pointers are good for the current frame; code that steps frames keeps an engine::Handle
    // instead.
    std::vector<CustomerController*> Walkers() const {
        std::vector<CustomerController*> found;
        for (auto* c : title->GetComponentsInChildren<CustomerController>()) found.push_back(c);
        return found;
    }
    Title* title = nullptr;
};

TEST_F(TitleFront, TheStallShowsTheSavedDecorations) {
    GameDataManager::GameData().ShopCustomizeSettings.Cart = 13;
    GameDataManager::GameData().ShopCustomizeSettings.SignBoard = 7;
    // Saved and then dropped from memory before the launch, so the stall has to get its
    // decorations from the save.
    GameDataManager::SaveGameData();
    GameDataManager::ResetForTesting();
    Launch();
    auto* view = title->GetComponent<MarketView>();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetTarget(ShopCustomizeCategory::Category3).childCount(), 1);
    EXPECT_EQ(view->GetTarget(ShopCustomizeCategory::Category3).GetChild(0).name(), "Cart_cart_stripe(Clone)");
    EXPECT_EQ(view->GetTarget(ShopCustomizeCategory::Category1).GetChild(0).name(), "Signboard_board_neon(Clone)");
    // Stock was not set above, so the default decoration must appear beside the two chosen ones.
    EXPECT_EQ(view->GetTarget(ShopCustomizeCategory::Category4).GetChild(0).name(), "Stock_tank_basic(Clone)");
}

TEST_F(TitleFront, PassersByWalkInStopNearTheCentreAndWalkOffWithTheirLooks) {
    Launch();
    EXPECT_TRUE(Walkers().empty());
    // Walkers come every 3 s, so just after 3 s there is exactly one, still within 0.2 of the
    // street end at 10.
    rt.StepSeconds(3.1f, 1.f / 30.f);
    auto walkers = Walkers();
    ASSERT_EQ(walkers.size(), 1u);
    // The handle turns false once its object is destroyed, which is what ends the loop below.
    engine::Handle<CustomerController> first = walkers[0];
    EXPECT_NEAR(std::abs(first->transform().localPosition().x), 10.f, 0.2f);  // from a street end
    EXPECT_EQ(first->State().Value(), CustomerState::Walk);
    auto figures = title->GetComponentsInChildren<CustomerFigure>();
    ASSERT_EQ(figures.size(), 1u);
    engine::Handle<CustomerFigure> figure = figures[0];
    ASSERT_NE(figure->Look(), nullptr);

    float stood = 0.f;
    // The limit of 900 frames, or 30 s, ends the loop even if the walker never leaves; the check
    // after it then fails.
    for (int frame = 0; frame < 30 * 30 && first; ++frame) {
        rt.StepFrame(1.f / 30.f);
        // The frame just stepped may have destroyed the walker, so the handle is tested again
        // before use.
        if (!first) break;
        if (first->CurrentMovingType().Value() == CustomerMovingType::StayBack) {
            // Standing time is summed per frame, so 2 s is about 60 frames and the tolerance of
            // 0.1 allows three.
            stood += 1.f / 30.f;
            EXPECT_LE(std::abs(first->transform().localPosition().x - first->stopPosision), first->stopPositionRange);
        }
        // Compared exactly: the look must take over the position within the same frame, not trail
        // one behind.
        EXPECT_EQ(figure->transform().localPosition().x, first->transform().localPosition().x);
    }
    EXPECT_FALSE(first) << "the walker walked off and was destroyed";
    EXPECT_NEAR(stood, 2.f, 0.1f);
    // The look notices that its walker is gone a frame later, so one more frame is stepped.
    rt.StepFrame();
    EXPECT_FALSE(figure) << "its look went with it";
    EXPECT_GE(Walkers().size(), 5u);  // one every 3 s meanwhile
}

}  // namespace
}  // namespace popshop
