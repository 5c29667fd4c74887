// The frame-rate overlay of the publisher kit, made at start while the setting "debug.showFps"
// is on: frames counted over about 2 s, shown as "FPS: n" in orange at the top of the screen.
#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "services/QuenlorSingleBehaviour.h"

namespace popshop {

class QLFpsManager : public QuenlorSingleBehaviour<QLFpsManager> {
public:
    static constexpr const char* ShowFpsSetting = "debug.showFps";

    float fpsMeasuringDelta = 2.f;
    float timePassed = 0.f;
    int m_FrameCount = 0;
    float m_FPS = 0.f;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Handle<engine::ui::Text> label_;
};

}  // namespace popshop
