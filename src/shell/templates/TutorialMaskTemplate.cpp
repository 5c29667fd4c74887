// Backdrop, hole and arrow of the tutorial mask.
#include "shell/templates/TutorialMaskTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Unmask.h"
#include "shell/TutorialManager.h"
#include "shell/TutorialObjectMask.h"

namespace popshop {
namespace {

engine::ui::RectTransform& Rect(engine::GameObject& object, engine::Vector2 size) {
    auto& rect = object.AddComponent<engine::ui::RectTransform>();
    rect.SetSizeDelta(size);
    return rect;
}

}  // namespace

void RegisterTutorialMaskTemplate() {
    engine::ObjectTemplates::Register(TutorialManager::DefaultMaskPrefab, [](engine::GameObject& root) {
        auto& rect = root.AddComponent<engine::ui::RectTransform>();
        rect.SetAnchors({0.f, 0.f}, {1.f, 1.f});
        rect.SetSizeDelta({0.f, 0.f});
        auto& backdrop = root.AddComponent<engine::ui::Image>();
        backdrop.color = engine::Color(0.f, 0.f, 0.f, 0.6f);

        auto& holeObject = engine::GameObject::Create("Hole", &root.transform());
        Rect(holeObject, {100.f, 100.f});
        auto& holeImage = holeObject.AddComponent<engine::ui::Image>();
        holeImage.sprite = engine::SpriteLibrary::LoadOrPlaceholder("Shapes/RoundedSquare");
        auto& hole = holeObject.AddComponent<engine::ui::Unmask>();
        hole.fitOnLateUpdate = true;
        root.AddComponent<engine::ui::UnmaskRaycastFilter>().targetUnmask = hole;

        auto& arrowObject = engine::GameObject::Create("Arrow", &root.transform());
        Rect(arrowObject, {90.f, 90.f});
        auto& arrowImage = arrowObject.AddComponent<engine::ui::Image>();
        arrowImage.sprite = engine::SpriteLibrary::LoadOrPlaceholder("Shapes/Arrow");
        arrowImage.color = engine::Color(1.f, 0.85f, 0.2f, 1.f);
        arrowImage.raycastTarget = false;
        auto& arrow = arrowObject.AddComponent<engine::ui::Unmask>();
        arrow.showUnmaskGraphic = true;

        auto& mask = root.AddComponent<TutorialObjectMask>();
        mask.unmask = hole;
        mask.unmaskArrow = arrow;
        mask.unMaskImage = holeImage;
        mask.backgroundImage = backdrop;
    });
}

}  // namespace popshop
