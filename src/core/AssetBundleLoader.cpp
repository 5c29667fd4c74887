// Bundle sprites onto targets and bundle templates under parents.
#include "core/AssetBundleLoader.h"

#include <stdexcept>

#include "core/AssetBundleManager.h"
#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace popshop {

void AssetBundleLoader::Awake() {
    for (const AssetBundleInfo& info : assetBundleInfos) {
        // info is captured by reference to an element of assetBundleInfos, so that list must not
        // change before the callback has run.
        AssetBundleManager::Instance().LoadAsset(info.assetBundlePath, [&info](AssetLoader& loader) {
            for (const AssetBundleLoadPack& pack : info.loadPacks) ApplySprites(loader, pack);
            for (const AssetBundlePrefabPack& pack : info.prefabPacks) PlaceClones(loader, pack);
        });
    }
}

void AssetBundleLoader::ApplySprites(const AssetLoader& loader, const AssetBundleLoadPack& pack) {
    if (pack.targetObjects.empty()) return;  // an unfilled record: nothing to dress
    engine::SpritePtr sprite;
    try {
        // Only a path error is caught. The sprite then stays empty and the loop below still runs,
        // replacing what the targets showed before.
        sprite = loader.LoadAsset<engine::SpritePtr>(pack.assetName);
    } catch (const engine::ResourcePathError& error) {
        engine::Log::Error(std::string("AssetBundleLoader: ") + error.what());
    }
    for (const auto& target : pack.targetObjects) {
        if (pack.targetAssetType == TargetAssetType::SpriteRenderer) {
            auto* renderer = target->GetComponent<engine::SpriteRenderer>();
            // Ends the loop at this target; those before it keep their new sprite.
            if (!renderer) throw std::logic_error("AssetBundleLoader: " + target->name() + " has no sprite renderer");
            renderer->SetSprite(sprite);
        } else {
            auto* image = target->GetComponent<engine::ui::Image>();
            if (!image) throw std::logic_error("AssetBundleLoader: " + target->name() + " has no image");
            image->sprite = sprite;
        }
    }
}

void AssetBundleLoader::PlaceClones(const AssetLoader& loader, const AssetBundlePrefabPack& pack) {
    const engine::ObjectTemplate* prefab = loader.LoadAsset<const engine::ObjectTemplate*>(pack.assetName);
    // Tested before the loop, so a missing template leaves no parent with a clone.
    if (!prefab) throw std::runtime_error("AssetBundleLoader: no object template at " + loader.AssetPath(pack.assetName));
    for (const AssetBundleParentPack& parentPack : pack.parentPack) {
        engine::GameObject& clone = engine::Object::Instantiate(*prefab);
        std::string name = clone.name();
        // Erases the 7 characters of each "(Clone)", so "Stall(Clone)" becomes "Stall". The search
        // restarts from the front until none is left, which lets code find the clone by its
        // template's plain name.
        for (auto at = name.find("(Clone)"); at != std::string::npos; at = name.find("(Clone)")) name.erase(at, 7);
        clone.SetName(name);
        clone.transform().SetParent(parentPack.parent.get(), true);
        // Called last, so the callback sees the clone with its final name and under its parent.
        if (parentPack.callback) parentPack.callback(clone.transform());
    }
}

}  // namespace popshop
