/*
 * Covers how a bundle name and an asset name become a resource path, and how the manager hands a
 * loader to a callback. An asset that doesn't exist comes back as null, whereas a name that climbs
 * out of the bundle folder throws ResourcePathError.
 */
#include <gtest/gtest.h>

#include "core/AssetBundleManager.h"
#include "core/AssetLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Resources.h"
#include "engine/core/TestRuntime.h"
#include "game/core/SpriteCacheOrder.h"

namespace popshop {
namespace {

TEST(AssetLoader, ReadsTheBundleFolder) {
    ReleaseListBeforeSpriteCache();
    engine::ObjectTemplates::Register("AssetBundle/ui/icon", [](engine::GameObject&) {});
    const AssetLoader loader("ui");
    EXPECT_EQ(loader.AssetPath("icon"), "AssetBundle/ui/icon");
    const engine::ObjectTemplate* icon = loader.LoadAsset<const engine::ObjectTemplate*>("icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->path, "AssetBundle/ui/icon");
    EXPECT_EQ(loader.LoadAsset<const engine::ObjectTemplate*>("missing"), nullptr);
    EXPECT_EQ(loader.LoadAsset<engine::SpritePtr>("missing"), nullptr) << "a missing sprite is none";
    engine::ObjectTemplates::Unregister("AssetBundle/ui/icon");
}

TEST(AssetLoader, NamesThatLeaveTheBundleFolderAreRefused) {
    // The escape can sit in the bundle name, in the asset name, or in an absolute asset path; each
    // form has a case here.
    EXPECT_THROW(AssetLoader("..").LoadAsset<const engine::ObjectTemplate*>("secrets"), engine::ResourcePathError);
    EXPECT_THROW(AssetLoader("ui").LoadAsset<const engine::ObjectTemplate*>("../../x"), engine::ResourcePathError);
    EXPECT_THROW(AssetLoader("ui").LoadAsset<engine::SpritePtr>("/etc/passwd"), engine::ResourcePathError);
}

TEST(AssetBundleManager, HandsOutALoaderAtOnceAndStaysSingle) {
    engine::TestRuntime rt;
    auto& manager = engine::GameObject::Create("Managers").AddComponent<AssetBundleManager>();
    engine::GameObject& again = engine::GameObject::Create("Again");
    again.AddComponent<AssetBundleManager>();
    // The duplicate is looked for only after a frame, so a removal that is put off until the frame
    // ends still counts.
    rt.StepFrame();
    EXPECT_EQ(&AssetBundleManager::Instance(), &manager);
    EXPECT_EQ(again.GetComponent<AssetBundleManager>(), nullptr) << "the duplicate removed itself";
    std::string bundle;
    // The callback writes to a local that is read on the next line, so it has to run before
    // LoadAsset returns.
    AssetBundleManager::Instance().LoadAsset("shop", [&](AssetLoader& loader) { bundle = loader.assetBundleName(); });
    EXPECT_EQ(bundle, "shop");
}

}  // namespace
}  // namespace popshop
