// AssetBundleLoader: a scene component that, when its object is created, puts bundle sprites on
// images and sprite renderers and places clones of bundle templates under parents, as its
// records list them (all set in the scene).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/AssetLoader.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace popshop {

enum class TargetAssetType { Image = 0, SpriteRenderer = 1 };

struct AssetBundleLoadPack {
    std::string assetName;
    std::vector<engine::Handle<engine::GameObject>> targetObjects;
    TargetAssetType targetAssetType = TargetAssetType::Image;
};

// Raised with the clone's transform once it hangs under its parent.
using CallBackEvent = std::function<void(engine::Transform&)>;

struct AssetBundleParentPack {
    engine::Handle<engine::Transform> parent;
    CallBackEvent callback;
};

struct AssetBundlePrefabPack {
    std::string assetName;
    std::vector<AssetBundleParentPack> parentPack;
};

struct AssetBundleInfo {
    std::string assetBundlePath;
    std::vector<AssetBundleLoadPack> loadPacks{1};
    std::vector<AssetBundlePrefabPack> prefabPacks;
};

class AssetBundleLoader : public engine::Component {
public:
    std::vector<AssetBundleInfo> assetBundleInfos{1};

protected:
    // A missing sprite is set as no sprite; a missing template ends the loading there.
    void Awake() override;

private:
    static void ApplySprites(const AssetLoader& loader, const AssetBundleLoadPack& pack);
    static void PlaceClones(const AssetLoader& loader, const AssetBundlePrefabPack& pack);
};

}  // namespace popshop
