// The two sides of automatic layout. A layout element reports the sizes it wants per axis
// (min, preferred, flexible; negative means "no opinion"); a layout controller sets sizes and
// positions (a layout group places its children, a size fitter sizes its own rectangle).
// Widths are worked out for the whole tree before heights, so a wrapped text's height can
// follow the width it was given.
#pragma once

namespace engine::ui {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1.f; }
    virtual float preferredWidth() const { return -1.f; }
    virtual float flexibleWidth() const { return -1.f; }
    virtual float minHeight() const { return -1.f; }
    virtual float preferredHeight() const { return -1.f; }
    virtual float flexibleHeight() const { return -1.f; }
    // Among the elements of one object, the highest priority that has a value wins.
    virtual int layoutPriority() const { return 0; }
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// A controller of its own rectangle (runs before the object's groups).
class ILayoutSelfController : public ILayoutController {};

// An object a layout group leaves alone.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

}  // namespace engine::ui
