// AssetLoader: loads the assets of one bundle from the resource path "AssetBundle/{bundle}/{asset}".
// A missing asset is none; a bundle or asset name that would leave the resource folder is refused
// by the engine's resource paths.
#pragma once

#include <string>

#include "engine/core/ObjectTemplate.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteLibrary.h"

namespace popshop {

class AssetLoader {
public:
    explicit AssetLoader(std::string assetBundleName) : assetBundleName_(std::move(assetBundleName)) {}

    const std::string& assetBundleName() const { return assetBundleName_; }
    // "AssetBundle/ui/icon" for bundle "ui" and asset "icon".
    std::string AssetPath(const std::string& assetName) const;

    // The resource of type T (an object template, a text, a sprite) at the asset's path.
    template <class T>
    T LoadAsset(const std::string& assetName) const;

private:
    std::string assetBundleName_;
};

template <>
inline const engine::ObjectTemplate* AssetLoader::LoadAsset<const engine::ObjectTemplate*>(
    const std::string& assetName) const {
    return engine::Resources::LoadTemplate(AssetPath(assetName));
}

template <>
inline engine::SpritePtr AssetLoader::LoadAsset<engine::SpritePtr>(const std::string& assetName) const {
    return engine::SpriteLibrary::Load(AssetPath(assetName));
}

}  // namespace popshop
