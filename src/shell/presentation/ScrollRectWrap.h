// A scroll view that tells whether it is being dragged.
#pragma once

#include "engine/ui/ScrollRect.h"

namespace popshop {

class ScrollRectWrap : public engine::ui::ScrollRect {
public:
    bool IsScroll() const { return isScroll_; }

    void OnBeginDrag(engine::PointerEventData& eventData) override {
        ScrollRect::OnBeginDrag(eventData);
        isScroll_ = true;
    }
    void OnEndDrag(engine::PointerEventData& eventData) override {
        ScrollRect::OnEndDrag(eventData);
        isScroll_ = false;
    }

private:
    bool isScroll_ = false;
};

}  // namespace popshop
