/*
 * Ties template names to functions that furnish a root object. The visible part is put on a child
 * made by Sprite, which leaves the root's own transform free for placing and moving the object,
 * while physics and animator components go on the root itself. Icons are registered through
 * RegisterIconTemplate instead.
 */
#include "field/templates/FieldTemplates.h"

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "core/Const.h"
#include "core/ProductPrefabNames.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/physics/Colliders2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "field/templates/FieldAnimations.h"
#include "shell/templates/IconTemplate.h"

namespace popshop::field {

namespace {

// The default child name is the path that the machine clips animate; under another name they would
// find nothing to move.
engine::SpriteRenderer& Sprite(engine::GameObject& parent, const std::string& sprite, int order,
                               const std::string& name = "Sprite") {
    auto& object = engine::GameObject::Create(name, &parent.transform());
    // The layer is copied once, so a root that needs its own layer must have it set before this
    // call.
    object.SetLayer(parent.layer());
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(engine::SpriteLibrary::LoadOrPlaceholder(sprite));
    renderer.sortingOrder = order;
    return renderer;
}

}  // namespace

// Pads to two digits, so 1 gives "machine_01" and 10 gives "machine_10"; template names and sprite
// paths both build on it.
std::string MachineName(int level) { return fmt::format("machine_{:02}", level); }

void RegisterFieldTemplates() {
    for (int level = 1; level <= MachineCount; ++level) {
        const std::string name = MachineName(level);
        const std::string sprite = "Field/Machines/" + name;
        // The path is captured by value because the function runs after this loop pass, when the
        // local string is gone.
        engine::ObjectTemplates::Register("Machines/" + name, [sprite](engine::GameObject& root) {
            Sprite(root, sprite, 12);
            root.AddComponent<engine::Animator>().SetController(MachineController());
        });
        RegisterIconTemplate("MachineIcons/" + name, sprite, {150.f, 116.f});
    }
    engine::ObjectTemplates::Register(HarvestCornPrefab, [](engine::GameObject& root) {
        Sprite(root, "Field/Corn/Cob", 30);
    });
    engine::ObjectTemplates::Register(LooseCornPrefab, [](engine::GameObject& root) {
        // Comes first so that the kernel's sprite child takes over this layer too.
        root.SetLayer(LooseCornLayer);
        auto& body = root.AddComponent<engine::Rigidbody2D>();
        body.SetMass(LooseCornMass);
        auto& collider = root.AddComponent<engine::CircleCollider2D>();
        collider.SetRadius(LooseCornRadius);
        collider.SetSharedMaterial({0.6f, 0.15f});
        Sprite(root, "Field/Corn/Kernel", 20);
    });
    engine::ObjectTemplates::Register(HarvestEffectPrefab, [](engine::GameObject& root) {
        Sprite(root, "Field/Effect/Burst", 26);
    });
    engine::ObjectTemplates::Register(GrowingArrowPrefab, [](engine::GameObject& root) {
        // The offset is on the child, so the arrow floats 0.75 above wherever the root is placed.
        Sprite(root, "Field/Effect/GrowArrow", 27).transform().SetLocalPosition({0.f, 0.75f, 0.f});
    });
    // Every flavour has an icon under "PopcornIcons/".
    for (std::string_view prefab : ProductPrefabNames) {
        const std::string path = "PopcornIcons/" + std::string(prefab);
        RegisterIconTemplate(path, path, {120.f, 120.f});
    }
    RegisterIconTemplate("Materials/tank", "Materials/tank", {150.f, 150.f});
}

}  // namespace popshop::field
