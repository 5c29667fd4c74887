// Market package templates, one per shipped flavour.
#include "market/templates/PopcornPackageTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "core/ProductPrefabNames.h"

namespace popshop {

void RegisterPopcornPackageTemplates() {
    for (std::string_view prefabName : ProductPrefabNames) {
        const std::string name(prefabName);
        engine::ObjectTemplates::Register("Popcorns/" + name, [name](engine::GameObject& root) {
            auto& picture = engine::GameObject::Create("Package", &root.transform());
            picture.AddComponent<engine::SpriteRenderer>().SetSprite(
                engine::SpriteLibrary::LoadOrPlaceholder("Market/Packages/" + name));
        });
    }
}

}  // namespace popshop
