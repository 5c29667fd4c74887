// Follows the device's orientation: insets the cameras on narrow screens (44/34 units of an
// 812-high reference in portrait, 64 at each side in landscape), sets the canvas matches on
// narrow screens, raises the orientation events, and keeps the host's orientation in line with
// its native view.
#pragma once
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/platform/HostServices.h"
#include "engine/rx/Subject.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"

namespace popshop {

class DeviceOrientationChecker : public engine::Component {
public:
    static constexpr float DefaultMatch = 0.8214286f;

    std::vector<engine::Handle<engine::ui::CanvasScaler>> canvasScalerArray;
    std::vector<float> autoMatchArray{-1.f, 0.f};
    std::vector<engine::Handle<engine::Camera>> cameraArray;

    engine::Observable<engine::DeviceOrientation> OnChangeDeviceOrientation() const { return onChange_.AsObservable(); }
    engine::Observable<engine::DeviceOrientation> OnChangeToDeviceOrientationPortrait() const {
        return onPortrait_.AsObservable();
    }
    engine::Observable<engine::DeviceOrientation> OnChangeToDeviceOrientationLandscape() const {
        return onLandscape_.AsObservable();
    }
    engine::DeviceOrientation DeviceOrientation() const { return deviceOrientation_; }

    engine::DeviceOrientation GetDeviceOrientation(int width, int height) const;
    void InvokeChangeEvent();

    // The orientation rule for a reported orientation, given the last one seen and its size.
    static engine::DeviceOrientation Resolve(int reported, int width, int height, engine::DeviceOrientation current,
                                             int seenWidth, int seenHeight);
    // The match factor for canvas scaler i; past the entries, or for a negative entry, the default.
    static float MatchFor(const std::vector<float>& autoMatch, std::size_t i);
    // The camera viewport on a narrow screen for the orientation, none when it is left alone.
    static std::optional<engine::Rect> NarrowViewport(engine::DeviceOrientation orientation);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Subject<engine::DeviceOrientation> onChange_, onPortrait_, onLandscape_;
    engine::DeviceOrientation deviceOrientation_ = engine::DeviceOrientation::Unknown;
    int screenWidth_ = 0;
    int screenHeight_ = 0;
};

}  // namespace popshop
