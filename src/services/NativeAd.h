// Components of the ad layer that scenes carry: NativeAd asks for a native ad over its own
// rectangle (found once through the camera named "Main Camera", in screen pixels counted from
// the top), and Impression reports an impression design event each time it is enabled.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"

namespace popshop {

class NativeAd : public engine::Component {
public:
    engine::Handle<engine::Camera> uiCamera;
    bool horizontal = false;

    void ShowNativeAd();

    static inline bool firstFlg = true;
    static inline float m_x = 0.f, m_y = 0.f, m_width = 0.f, m_height = 0.f;

private:
    void MeasureOnce();
};

class Impression : public engine::Component {
public:
    std::string sort;
    std::string position;

protected:
    void OnEnable() override;
};

}  // namespace popshop
