// World objects and sprites placed in their parent.
#include "shell/scenes/WorldSprite.h"

#include "engine/render/SpriteLibrary.h"

namespace popshop::world {

// Object creates a child and places it relative to its parent, and Sprite builds on it by adding a
// renderer with picture and drawing order. Both return references for further set-up.
engine::GameObject& Object(engine::Transform& parent, const std::string& name, engine::Vector3 localPosition) {
    auto& object = engine::GameObject::Create(name, &parent);
    object.transform().SetLocalPosition(localPosition);
    return object;
}

engine::SpriteRenderer& Sprite(engine::Transform& parent, const std::string& name, const std::string& spritePath,
                               engine::Vector3 localPosition, int sortingOrder, engine::Vector2 scale) {
    auto& object = Object(parent, name, localPosition);
    // Depth stays at 1, so {3, 2} turns a 1 x 1 tile into one 3 wide and 2 high.
    if (scale.x != 1.f || scale.y != 1.f) object.transform().SetLocalScale({scale.x, scale.y, 1.f});
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(engine::SpriteLibrary::LoadOrPlaceholder(spritePath));
    renderer.sortingOrder = sortingOrder;
    return renderer;
}

}  // namespace popshop::world
