// Shared set-up for UI tests: a test runtime with scripted input, the UI hooked into the
// frame, a 750 x 1334 screen (so a canvas scaled to the reference size is 1:1), and helpers
// that build canvases and rectangles and tap or drag through frames.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TestRuntime.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace uitest {

using engine::Vector2;
using engine::ui::RectTransform;

inline ::testing::AssertionResult Near(Vector2 got, Vector2 want, float eps = 1e-3f) {
    if ((got - want).magnitude() <= eps) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.x << ", " << got.y << "), want (" << want.x << ", " << want.y << ")";
}

class UiTest : public ::testing::Test {
protected:
    UiTest() { engine::Screen::SetCurrentSize(750, 1334); }
    ~UiTest() override { engine::Screen::Reset(); }

    engine::TestRuntime runtime;
    engine::ScriptedInput input;
    engine::InputSystem inputSystem{input};
    engine::ui::UiSystem ui;

    engine::EventSystem& events() { return inputSystem.eventSystem(); }

    // A screen-space canvas scaled from the reference size (1:1 on this screen).
    engine::ui::Canvas& MakeCanvas(const std::string& name, int sortingOrder = 0) {
        auto& object = engine::GameObject::Create(name);
        object.AddComponent<RectTransform>();
        object.AddComponent<engine::ui::CanvasScaler>();
        auto& canvas = object.AddComponent<engine::ui::Canvas>();
        canvas.sortingOrder = sortingOrder;
        canvas.UpdateScreenRect();
        return canvas;
    }

    // A rectangle anchored at the parent's lower-left corner with its pivot there too, so
    // `position` is its lower-left corner in the parent's space.
    RectTransform& MakeRect(const std::string& name, engine::Transform& parent, Vector2 position, Vector2 size) {
        auto& object = engine::GameObject::Create(name, &parent);
        auto& rt = object.AddComponent<RectTransform>();
        rt.SetAnchors({0.f, 0.f}, {0.f, 0.f});
        rt.SetPivot({0.f, 0.f});
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(position);
        return rt;
    }

    template <class T = engine::ui::Image>
    T& MakeGraphic(const std::string& name, engine::Transform& parent, Vector2 position, Vector2 size) {
        return MakeRect(name, parent, position, size).gameObject().template AddComponent<T>();
    }

    void Tap(Vector2 at) {
        input.Tap(at);
        runtime.StepFrames(2);
    }
    // Presses at `from`, moves through `steps` equal steps (one frame each) to `to`, releases.
    void Drag(Vector2 from, Vector2 to, int steps) {
        input.Press(from);
        runtime.StepFrame();
        for (int i = 1; i <= steps; ++i) {
            input.Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            runtime.StepFrame();
        }
        input.Release(to);
        runtime.StepFrame();
    }
};

}  // namespace uitest
