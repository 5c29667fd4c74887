/*
 * Registers a builder that puts a rect and an image on the root; the sprite is looked up when an
 * object is built, not at registration.
 */
#include "shell/templates/IconTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace popshop {

void RegisterIconTemplate(const std::string& path, const std::string& sprite, engine::Vector2 size) {
    // Captured by copy, because the stored builder can outlive the caller's arguments.
    engine::ObjectTemplates::Register(path, [sprite, size](engine::GameObject& root) {
        auto& rect = root.AddComponent<engine::ui::RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition({0.f, 0.f});
        auto& image = root.AddComponent<engine::ui::Image>();
        image.sprite = engine::SpriteLibrary::LoadOrPlaceholder(sprite);
        image.preserveAspect = true;
        image.raycastTarget = false;
    });
}

}  // namespace popshop
