// A gauge of lost kernels: a fill image that eases to its value over 0.3 s. Value 0 still shows a
// sliver (fill 0.08), value 1 the full bar.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"

namespace popshop {

class CornMissMeter : public engine::Component {
public:
    static constexpr float EmptyFill = 0.08f;

    engine::Handle<engine::ui::Image> missGauge;
    float duration = 0.3f;

    // The new target; animated, the bar eases from what it shows now, else it jumps there.
    void SetMeter(float value, bool animated);
    void ResetMeter();
    float target() const { return target_; }

protected:
    void Start() override;
    void Update() override;

private:
    float ShownValue() const;
    void Show(float value);

    float previous_ = 0.f;
    float target_ = 0.f;
    float elapsed_ = 1.f;  // 0..1 of the ease
};

}  // namespace popshop
