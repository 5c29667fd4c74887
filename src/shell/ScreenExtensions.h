// Screen tests the adaptation components share: narrow (tall) screens, safe-area insets, the
// orientation rules and rotation locks. Each test has a form over given sizes, for the maths,
// and one over the current screen.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/platform/HostServices.h"

namespace popshop {

enum class ScreenRotateState { Free = 0, LandscapeOnly = 1, PortraitOnly = 2 };
enum class SimpleDeviceOrientation { Unkown = 0, Portrait = 1, Landscape = 2 };

class ScreenExtensions {
public:
    static constexpr float NarrowRatio = 1.7888889f;      // longer side / shorter side above this
    static constexpr float ReferenceAspect = 1.7786666f;  // 1334 / 750
    static constexpr float SafeAreaReferenceHeight = 1136.f;

    static bool IsNarrowScreen(int width, int height);
    static bool IsNarrowScreen();
    static bool HasSafeArea(int width, int height, engine::Rect safe);
    static bool HasSafeArea();
    static engine::Rect GetSafeArea();
    static int GetSafeAreaTop(int height, engine::Rect safe);
    static int GetSafeAreaTop();
    static int GetSafeAreaBottom(engine::Rect safe);
    static int GetSafeAreaBottom();
    static bool IsiPhoneX(int nativeWidth, int nativeHeight);
    static bool IsiPhoneX();
    static void ChangeScreenRotateState(engine::Component& component, ScreenRotateState state);
    static SimpleDeviceOrientation DeviceOrientationToSimpleDeviceOrientation(engine::DeviceOrientation orientation,
                                                                              int width, int height);
    static SimpleDeviceOrientation DeviceOrientationToSimpleDeviceOrientation(engine::DeviceOrientation orientation);
};

}  // namespace popshop
