// Sizes set by hand for a layout group's child (negative: not set), or takes the child out of
// the group's layout altogether.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine::ui {

class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
public:
    bool ignore = false;
    float minWidthValue = -1.f, minHeightValue = -1.f;
    float preferredWidthValue = -1.f, preferredHeightValue = -1.f;
    float flexibleWidthValue = -1.f, flexibleHeightValue = -1.f;
    int priority = 1;

    float minWidth() const override { return minWidthValue; }
    float preferredWidth() const override { return preferredWidthValue; }
    float flexibleWidth() const override { return flexibleWidthValue; }
    float minHeight() const override { return minHeightValue; }
    float preferredHeight() const override { return preferredHeightValue; }
    float flexibleHeight() const override { return flexibleHeightValue; }
    int layoutPriority() const override { return priority; }
    bool ignoreLayout() const override { return ignore; }
};

}  // namespace engine::ui
