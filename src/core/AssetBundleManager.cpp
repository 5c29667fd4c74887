// Loaders for asset bundles, handed out at once.
#include "core/AssetBundleManager.h"

namespace popshop {

void AssetBundleManager::LoadAsset(const std::string& assetBundleName,
                                   const std::function<void(AssetLoader&)>& callback) {
    AssetLoader loader(assetBundleName);
    callback(loader);
}

}  // namespace popshop
