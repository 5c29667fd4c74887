// Asset paths of a bundle.
#include "core/AssetLoader.h"

#include "engine/base/CompositeFormat.h"

namespace popshop {

std::string AssetLoader::AssetPath(const std::string& assetName) const {
    return engine::Format("AssetBundle/{0}/{1}", assetBundleName_, assetName);
}

}  // namespace popshop
