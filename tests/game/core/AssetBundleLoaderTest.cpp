/*
 * Exercises bundle loading against a real folder on disk: the fixture writes a small PNG, points
 * the resource root at it and registers a template by path. Each test fills AssetBundleInfo
 * records and passes them to Wake, which does the loading by activating the holder object, so
 * results can be checked straight afterwards. The resource root and template registry are reached
 * through static calls, and TearDown puts both back for the tests that follow.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "core/AssetBundleLoader.h"
#include "core/AssetBundleManager.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Resources.h"
#include "engine/core/TestRuntime.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace popshop {
namespace {

// A resource folder holding one bundle sprite, "AssetBundle/ui/icon", and a bundle template.
class AssetBundleLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The random suffix keeps test runs that overlap on one machine from sharing, and
        // deleting, the same folder.
        folder_ = std::filesystem::temp_directory_path() / ("popshop-bundles-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder_ / "AssetBundle/ui");
        ASSERT_TRUE(engine::render::Image(4, 4, {255, 0, 0, 255}).SavePng(folder_ / "AssetBundle/ui/icon.png"));
        // The old root has to be read before SetRoot replaces it, since TearDown restores it from
        // here.
        previousRoot_ = engine::Resources::root();
        engine::Resources::SetRoot(folder_);
        engine::ObjectTemplates::Register("AssetBundle/ui/Badge", [](engine::GameObject&) {});
        engine::GameObject::Create("Managers").AddComponent<AssetBundleManager>();
    }
    void TearDown() override {
        engine::ObjectTemplates::Unregister("AssetBundle/ui/Badge");
        engine::Resources::SetRoot(previousRoot_);
        // Passing an error_code picks the overload that reports failure through it, so a folder
        // that can't be removed does not throw out of TearDown.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    // The loader's object wakes after its records are filled in, as a scene build does it.
    void Wake(std::vector<AssetBundleInfo> infos) {
        engine::GameObject& holder = engine::GameObject::Create("Loader");
        holder.SetActive(false);
        holder.AddComponent<AssetBundleLoader>().assetBundleInfos = std::move(infos);
        holder.SetActive(true);
    }

    // Declared first, so it is built before the other members and destroyed after them, and it is
    // still alive while TearDown runs.
    engine::TestRuntime rt;
    std::filesystem::path folder_, previousRoot_;
};

TEST_F(AssetBundleLoaderTest, DressesTargetsAndPlacesClones) {
    engine::GameObject& icon = engine::GameObject::Create("Icon");
    auto& image = icon.AddComponent<engine::ui::Image>();
    engine::GameObject& world = engine::GameObject::Create("World");
    auto& renderer = world.AddComponent<engine::SpriteRenderer>();
    engine::GameObject& gone = engine::GameObject::Create("Gone");
    auto& goneImage = gone.AddComponent<engine::ui::Image>();
    // The image starts with a sprite so that the later null check proves the loader cleared it; an
    // image that was empty from the start would pass even if the loader skipped it.
    goneImage.sprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(1, 1));
    engine::GameObject& shelf = engine::GameObject::Create("Shelf");
    // Moving the shelf off the origin makes the two ways of parenting differ: a clone that keeps
    // its world place reads x = 0, while one that took its parent's place would read 5.
    shelf.transform().SetPosition({5, 0, 0});

    std::vector<std::string> placed;
    AssetBundleInfo info;
    info.assetBundlePath = "ui";
    // The same sprite goes to two kinds of target, then come a name with no asset and an entirely
    // empty pack. Neither of the last two may stop the prefab pack from being placed.
    info.loadPacks = {{"icon", {icon}, TargetAssetType::Image},
                      {"icon", {world}, TargetAssetType::SpriteRenderer},
                      {"missing", {gone}, TargetAssetType::Image},
                      {}};
    info.prefabPacks = {{"Badge", {{shelf.transform(), [&](engine::Transform& t) {
                                        placed.push_back(t.gameObject().name() + " under " +
                                                         t.parent()->gameObject().name());
                                    }}}}};
    Wake({info});

    ASSERT_NE(image.sprite, nullptr);
    EXPECT_EQ(image.sprite->rect.width, 4);
    // Compares pointers, so both targets must share one sprite object, not two equal copies.
    EXPECT_EQ(renderer.sprite(), image.sprite);
    EXPECT_EQ(goneImage.sprite, nullptr) << "a missing sprite is set as none";
    EXPECT_EQ(placed, std::vector<std::string>{"Badge under Shelf"});
    EXPECT_EQ(shelf.transform().GetChild(0).position(), engine::Vector3(0, 0, 0)) << "the clone keeps its world place";
}

TEST_F(AssetBundleLoaderTest, MissingTemplateEndsTheLoading) {
    engine::GameObject& icon = engine::GameObject::Create("Icon");
    auto& image = icon.AddComponent<engine::ui::Image>();
    engine::GameObject& shelf = engine::GameObject::Create("Shelf");
    AssetBundleInfo broken;
    broken.assetBundlePath = "ui";
    broken.prefabPacks = {{"Nowhere", {{shelf.transform(), {}}}}};
    AssetBundleInfo later;
    later.assetBundlePath = "ui";
    later.loadPacks = {{"icon", {icon}, TargetAssetType::Image}};
    engine::LogCapture log;
    // The order matters: the broken record has to come first, so that the untouched icon shows the
    // loading ended there.
    Wake({broken, later});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "AssetBundle/ui/Nowhere"));
    EXPECT_EQ(image.sprite, nullptr) << "later records are not applied";
    EXPECT_EQ(shelf.transform().childCount(), 0);
}

}  // namespace
}  // namespace popshop
