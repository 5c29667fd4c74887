// The marquee's loop.
#include "shell/presentation/AutoScrollText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace popshop {

// Reads the parent's width once, then runs an endless coroutine from each enabling that moves only
// x: from that width down to 0, then on until the label's own width has passed the left edge.
// Without a RectTransform no coroutine starts, which is why SetX and Scroll use the handle
// unchecked.
void AutoScrollText::Awake() {
    rectTransform_ = dynamic_cast<engine::ui::RectTransform*>(&transform());
    if (auto* parent = rectTransform_ ? rectTransform_->parentRectTransform() : nullptr) parentSizeX_ = parent->rect().width;
}

void AutoScrollText::OnEnable() {
    if (rectTransform_) StartCoroutine(Scroll());
}

void AutoScrollText::SetX(float x) {
    rectTransform_->SetAnchoredPosition({x, rectTransform_->anchoredPosition().y});
}

engine::Routine AutoScrollText::Scroll() {
    for (;;) {
        SetX(parentSizeX_);
        while (rectTransform_->anchoredPosition().x > 0.f) {
            co_await engine::WaitForFrames(1);
            SetX(rectTransform_->anchoredPosition().x - InSpeedFactor * speed * engine::Time::deltaTime());
        }
        // The last step can overshoot: at speed 100 and 0.02 s a frame moves 6 units, so x = 4
        // becomes -2 and is set back to 0.
        SetX(0.f);
        co_await engine::WaitForSeconds(RestSeconds);
        while (rectTransform_->anchoredPosition().x > -rectTransform_->rect().width) {
            co_await engine::WaitForFrames(1);
            SetX(rectTransform_->anchoredPosition().x - speed * engine::Time::deltaTime());
        }
        co_await engine::WaitForSeconds(PauseSeconds);
    }
}

}  // namespace popshop
