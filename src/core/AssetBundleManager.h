// AssetBundleManager: the scene singleton that hands out loaders for asset bundles. Loading is
// synchronous: the callback gets its loader inside the call.
#pragma once

#include <functional>
#include <string>

#include "core/AssetLoader.h"
#include "core/SingletonBehaviour.h"

namespace popshop {

class AssetBundleManager : public SingletonBehaviour<AssetBundleManager> {
public:
    void LoadAsset(const std::string& assetBundleName, const std::function<void(AssetLoader&)>& callback);

protected:
    void Awake() override { CheckInstance(); }
};

}  // namespace popshop
