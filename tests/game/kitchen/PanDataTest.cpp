// The shipped pans and flavour assets: "PanData" read through the game's loader (one pan per
// grade, the good band narrowing and wandering more up the grades), their texts and templates,
// and a topping asset and a package for every flavour.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/Const.h"
#include "core/SpreadsheetDataManager.h"
#include "engine/base/Localization.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Resources.h"
#include "engine/core/TestRuntime.h"
#include "core/ProductData.h"
#include "kitchen/PanData.h"
#include "kitchen/ToppingData.h"
#include "kitchen/templates/KitchenTemplates.h"
#include "market/templates/PopcornPackageTemplates.h"

namespace popshop {
namespace {

// Reads the shipped pan and product rows and follows each to the assets it names. SetUp points the
// resource root at the shipped folder before it creates the loader, then registers the kitchen and
// package templates so that the prefab lookups in the tests can be answered. The resource root is
// shared by the whole program, so TearDown puts the earlier one back. Tests that touch the
// localization tables reset those themselves.
class ShippedPans : public ::testing::Test {
protected:
    void SetUp() override {
        previousRoot_ = engine::Resources::root();
        engine::Resources::SetRoot(POPSHOP_RESOURCE_DIR);
        sheets_ = &engine::GameObject::Create("SpreadsheetDataManager").AddComponent<SpreadsheetDataManager>();
        RegisterKitchenTemplates();
        RegisterPopcornPackageTemplates();
    }
    void TearDown() override { engine::Resources::SetRoot(previousRoot_); }
    engine::TestRuntime rt_;
    SpreadsheetDataManager* sheets_ = nullptr;
    std::filesystem::path previousRoot_;
};

TEST_F(ShippedPans, OnePanPerGradeWithANarrowerAndWanderingBandUpTheGrades) {
    const auto pans = sheets_->GetBaseDataList<PanData>(Const::PanDataSheet);
    ASSERT_EQ(pans.size(), 6u);
    // The harness's steady shake: 8 pixels a frame at 72 pixels a unit.
    constexpr float kSteadyShake = 8.f * 60.f / 72.f;
    for (std::size_t i = 0; i < pans.size(); ++i) {
        const PanData& pan = *pans[i];
        SCOPED_TRACE(pan.id);
        // Ids run from 1 to 6 in sheet order without gaps, and each pan's rarity has the same
        // number as its id.
        EXPECT_EQ(pan.id, static_cast<int>(i) + 1);
        EXPECT_EQ(pan.Rarity(), static_cast<ProductRarity>(i + 1));
        // These five values are the same for every pan, so the grades must differ through the
        // band's size and wander instead.
        EXPECT_FLOAT_EQ(pan.deadZone, 0.1f);
        EXPECT_FLOAT_EQ(pan.baseIncreaseSpeed, 0.12f);
        EXPECT_FLOAT_EQ(pan.coldIncreaseSpeed, 0.15f);
        EXPECT_FLOAT_EQ(pan.hotIncreaseSpeed, 0.2f);
        EXPECT_FLOAT_EQ(pan.maxDecreaseSpeed, 0.3f);
        // The steady shake is 8 × 60 / 72, about 6.67 units a second. To land between 0.3 and
        // 0.45, a pan's factor has to lie between 0.045 and 0.0675, so shaking at least matches
        // the fastest decrease without swamping it.
        const float shaking = kSteadyShake * pan.panFactor;
        EXPECT_GE(shaking, pan.maxDecreaseSpeed);
        EXPECT_LE(shaking, 1.5f * pan.maxDecreaseSpeed);
        // Every window lies inside the gauge however far it wanders.
        EXPECT_LE(0.5f + pan.randomRange + 0.5f * pan.yellowSize, 1.f);
        // The first pan has no lower grade to compare with. Both comparisons are strict, so two
        // grades with the same band fail.
        if (i > 0) {
            EXPECT_LT(pan.yellowSize, pans[i - 1]->yellowSize);
            EXPECT_GT(pan.randomRange, pans[i - 1]->randomRange);
        }
        EXPECT_TRUE(pan.GetPrefab()) << pan.PrefabPath();
        EXPECT_TRUE(pan.GetIconPrefab()) << pan.IconPrefabPath();
    }
    // With these end values the window's upper edge reaches at most 0.5 + 0.1 + 0.2 = 0.8 on the
    // first pan and 0.5 + 0.2 + 0.125 = 0.825 on the last.
    EXPECT_FLOAT_EQ(pans.front()->yellowSize, 0.4f);
    EXPECT_FLOAT_EQ(pans.back()->yellowSize, 0.25f);
    EXPECT_FLOAT_EQ(pans.front()->randomRange, 0.1f);
    EXPECT_FLOAT_EQ(pans.back()->randomRange, 0.2f);
    EXPECT_EQ(pans.front()->id, Const::DefaultPanId);
}

TEST_F(ShippedPans, NamesAndTextsComeFromTheTablesInEitherLanguage) {
    engine::Localization::Reset();
    engine::Localization::LoadTablesFromFolder(std::filesystem::path(POPSHOP_RESOURCE_DIR) / "localization");
    const auto pans = sheets_->GetBaseDataList<PanData>(Const::PanDataSheet);
    engine::Localization::SetCurrentLanguage("English");
    EXPECT_EQ(pans.front()->Name(), "Iron Pan");
    EXPECT_EQ(pans.back()->Name(), "Rainbow Pan");
    engine::Localization::SetCurrentLanguage("Japanese");
    EXPECT_EQ(pans.front()->Name(), "鉄のフライパン");
    // Japanese is still selected here, so this covers the translated descriptions.
    for (const auto& pan : pans) EXPECT_FALSE(pan->Text().empty()) << pan->id;
    // Tables and language are static state, so they are cleared for whatever test runs next.
    engine::Localization::Reset();
}

TEST_F(ShippedPans, EveryFlavourHasAToppingAndAPackage) {
    for (const auto& product : sheets_->GetBaseDataList<ProductData>(Const::ProductDataSheet)) {
        SCOPED_TRACE(product->prefabName);
        ASSERT_TRUE(product->GetMarketPrefab());
        const engine::ObjectTemplate* topping = product->GetToppingData();
        ASSERT_TRUE(topping);
        // The topping's data is a component on a template, so an instance has to be made before it
        // can be read.
        engine::GameObject& asset = engine::Object::Instantiate(*topping);
        auto* data = asset.GetComponent<ToppingData>();
        ASSERT_TRUE(data);
        EXPECT_TRUE(data->ToppingSprite());
        // The flag and the list must agree: a topping has no animators exactly when it is marked
        // as not animated.
        EXPECT_EQ(data->ToppingAnimators().empty(), data->noAnimateFlag);
        for (const auto& animator : data->toppingAnimators) {
            ASSERT_TRUE(animator);
            // States are looked up by the hash of their name on layer 0, so a renamed state would
            // show up here as missing.
            for (const char* state : {"MaterialDirecting_AdvanceForward", "Effect", "MaterialDirecting_Return"})
                EXPECT_TRUE(animator->HasState(0, engine::Animator::StringToHash(state))) << state;
        }
        // Removed at once, so instances do not pile up in the scene as the loop goes through the
        // flavours.
        engine::Object::DestroyImmediate(&asset);
    }
}

}  // namespace
}  // namespace popshop
