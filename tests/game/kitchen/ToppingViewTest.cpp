// The topping over the pan: a still asset still hands over its picture, several containers take
// turns and the turn carries over to the next play, a single one repeats after a rest, stopping
// lets the running animation end before the container leaves, and a missing asset shows nothing.
#include <gtest/gtest.h>

#include <vector>

#include "tests/game/kitchen/PanAreaFixture.h"

namespace popshop {
namespace {

class Topping : public testing::PanAreaFixture {
protected:
    ToppingView& view() { return *area.toppingView; }
    static ProductData Flavour(const char* prefabName) {
        ProductData product;
        product.prefabName = prefabName;
        return product;
    }
    void Show(const char* prefabName) {
        view().SetToppingData(Flavour(prefabName));
        view().ResetTopping();
    }
    engine::Animator& Container(int i) { return *view().toppingData()->toppingAnimators.at(static_cast<std::size_t>(i)); }
    engine::AnimatorStateInfo State(int i) { return Container(i).GetCurrentAnimatorStateInfo(0); }
    float Scale(int i) { return Container(i).transform().localScale().x; }
};

TEST_F(Topping, AStillToppingOnlyGivesItsPicture) {
    Show("package_truffle_salt");
    ASSERT_TRUE(view().toppingData());
    EXPECT_TRUE(view().GetSprite());
    view().StartTopping();
    rt.StepSeconds(2.f);
    EXPECT_EQ(view().transform().localScale().x, 0.f);
    view().StopTopping();  // nothing to stop
}

TEST_F(Topping, SeveralContainersTakeTurnsAcrossPlays) {
    Show("package_rainbow_candy");
    ASSERT_EQ(view().toppingData()->toppingAnimators.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Scale(i), 0.f);
    std::vector<int> turns;
    view().AnimatorIndex().Subscribe([&](int i) { turns.push_back(i); }).AddTo(view());
    view().StartTopping();
    EXPECT_EQ(view().transform().localScale(), view().defaultScale());
    EXPECT_TRUE(State(0).IsName(ToppingView::AdvanceState));
    rt.StepSeconds(ToppingView::CyclePollSeconds);
    EXPECT_EQ(Scale(0), 1.f);
    EXPECT_EQ(Scale(1) + Scale(2), 0.f);
    rt.StepSeconds(12.f);
    ASSERT_GE(turns.size(), 5u);
    EXPECT_EQ(std::vector<int>(turns.begin(), turns.begin() + 5), (std::vector<int>{0, 1, 2, 0, 1}));
    int shown = 0;
    for (int i = 0; i < 3; ++i) shown += Scale(i) > 0.f;
    EXPECT_LE(shown, 1);

    // The next play starts with the container whose turn it is.
    view().StopTopping();
    rt.StepSeconds(3.f);
    const int next = view().AnimatorIndex().Value();
    Show("package_rainbow_candy");
    view().StartTopping();
    EXPECT_EQ(view().AnimatorIndex().Value(), next);
    EXPECT_EQ(Scale(next), 1.f);
    EXPECT_TRUE(State(next).IsName(ToppingView::AdvanceState));
}

TEST_F(Topping, ASingleContainerRepeatsItsActionAfterARest) {
    Show("package_salt");
    view().StartTopping();
    rt.StepSeconds(view().startDuration + 0.05f);
    ASSERT_TRUE(State(0).IsName(ToppingView::EffectState));
    const float length = State(0).length;
    ASSERT_GT(length, 0.f);
    rt.StepSeconds(length + 0.2f);
    EXPECT_TRUE(State(0).IsName(ToppingView::EffectState));
    EXPECT_GE(State(0).normalizedTime, 1.f);  // done, resting
    rt.StepSeconds(view().waitAction);  // the action again, L + 5 s after it began
    EXPECT_TRUE(State(0).IsName(ToppingView::EffectState));
    EXPECT_LT(State(0).normalizedTime, 0.3f);
}

TEST_F(Topping, StoppingLetsTheActionEndThenTheContainerLeaves) {
    Show("package_butter");
    view().StartTopping();
    rt.StepSeconds(view().startDuration + 0.3f);  // in the middle of the action
    ASSERT_TRUE(State(0).IsName(ToppingView::EffectState));
    view().StopTopping();
    rt.StepSeconds(0.5f);
    EXPECT_TRUE(State(0).IsName(ToppingView::EffectState));
    rt.StepSeconds(1.2f);
    EXPECT_TRUE(State(0).IsName(ToppingView::ReturnState));
    rt.StepSeconds(1.f);
    EXPECT_TRUE(State(0).IsName(ToppingView::ReturnState));  // it stays gone
    view().StopTopping();  // already leaving: nothing more
    EXPECT_TRUE(State(0).IsName(ToppingView::ReturnState));
    EXPECT_EQ(view().transform().localScale(), view().defaultScale());
}

TEST_F(Topping, AFlavourWithoutAnAssetShowsNothing) {
    Show("package_salt");
    Show("package_none_such");
    EXPECT_FALSE(view().toppingData());
    EXPECT_FALSE(view().GetSprite());
    EXPECT_EQ(view().transform().childCount(), 0);
    view().StartTopping();
    view().StopTopping();
    EXPECT_EQ(view().transform().localScale().x, 0.f);
}

}  // namespace
}  // namespace popshop
