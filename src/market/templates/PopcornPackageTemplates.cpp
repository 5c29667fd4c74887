// Market package templates, one per shipped flavour: the package picture, its grade badge (one
// badge object per grade, the package's own shown) and the pop-in animation.
#include "market/templates/PopcornPackageTemplates.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "core/ProductPrefabNames.h"
#include "field/RarityView.h"
#include "market/MarketPopcornView.h"
#include "market/templates/MarketAnimations.h"

namespace popshop {

namespace {

// Registers a builder for each product name, which puts together a package picture, six hidden
// grade badges and an animator on one root. The rarity view receives the badges and the package
// view receives the rarity view and the animator, so other code can work through the package view
// alone. Badges are drawn one layer above the package, at 7 over 6.
constexpr int kPackageOrder = 6;  // in front of the cart, behind the figures

// The grade is both the object's name and its picture, so "Gold" loads "Market/Badges/Gold". All
// grades share one position, which is why a badge starts hidden: two shown together would overlap.
engine::GameObject& Badge(engine::GameObject& root, const std::string& grade) {
    auto& badge = engine::GameObject::Create(grade, &root.transform());
    badge.transform().SetLocalPosition({0.3f, 0.22f, 0.f});
    auto& renderer = badge.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(engine::SpriteLibrary::LoadOrPlaceholder("Market/Badges/" + grade));
    renderer.sortingOrder = kPackageOrder + 1;
    badge.SetActive(false);
    return badge;
}

}  // namespace

void RegisterPopcornPackageTemplates() {
    for (std::string_view prefabName : ProductPrefabNames) {
        // The view is copied into a string that the builder then captures by value, so it does not
        // depend on the loop variable.
        const std::string name(prefabName);
        engine::ObjectTemplates::Register("Popcorns/" + name, [name](engine::GameObject& root) {
            auto& picture = engine::GameObject::Create("Package", &root.transform());
            auto& renderer = picture.AddComponent<engine::SpriteRenderer>();
            renderer.SetSprite(engine::SpriteLibrary::LoadOrPlaceholder("Market/Packages/" + name));
            renderer.sortingOrder = kPackageOrder;
            auto& badges = root.AddComponent<RarityView>();
            badges.normalObject = &Badge(root, "Normal");
            badges.yellowObject = &Badge(root, "Yellow");
            badges.copperObject = &Badge(root, "Copper");
            badges.silverObject = &Badge(root, "Silver");
            badges.goldObject = &Badge(root, "Gold");
            badges.rainbowObject = &Badge(root, "Rainbow");
            auto& animator = root.AddComponent<engine::Animator>();
            animator.SetController(market::PackageController());
            auto& view = root.AddComponent<MarketPopcornView>();
            view.animator = &animator;
            // Wired after both components exist, since the view takes their addresses.
            view.rarityView = &badges;
        });
    }
}

}  // namespace popshop
