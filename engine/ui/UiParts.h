// The UI pieces on one game object (its rectangle, graphics, masks, cut-out, canvas, groups,
// raycast filters, layout elements and controllers), found once and kept until the object's
// list of components changes. Drawing, raycasts and layouts walk whole trees every frame;
// this spares them a type test per component per visit.
#pragma once

#include <vector>

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace engine::ui {

class RectTransform;
class Graphic;
class MaskBase;
class Unmask;
class Canvas;
class CanvasGroup;
class ICanvasRaycastFilter;
class ILayoutElement;
class ILayoutController;
class LayoutGroup;

template <class T>
struct Part {
    Component* component;  // for the enabled and destroying checks
    T* as;
};

struct UiParts {
    RectTransform* rect = nullptr;
    std::vector<Graphic*> graphics;
    std::vector<MaskBase*> masks;
    Unmask* unmask = nullptr;
    Canvas* canvas = nullptr;
    std::vector<CanvasGroup*> groups;
    std::vector<Part<ICanvasRaycastFilter>> filters;
    std::vector<Part<ILayoutElement>> layoutElements;
    std::vector<Part<ILayoutController>> layoutControllers;
    std::vector<LayoutGroup*> layoutGroups;
    std::vector<Part<const void>> ignorers;  // components that may take the object out of layouts

    // The parts of this object as its components stand now.
    static const UiParts& Of(const GameObject& object);
};

}  // namespace engine::ui
