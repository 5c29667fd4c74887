// A runtime with a recording renderer and a 100-pixels-per-unit camera at the origin, for the
// renderer tests.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/TestRuntime.h"
#include "engine/core/Transform.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"

namespace engine::render::test {

// Sets up a 540 x 960 frame whose draws are recorded, so a derived test can place components with
// Make, step the runtime and inspect the backend. The camera is created in the constructor body,
// once the runtime and renderer members exist. Screen state is shared between tests, so it is
// reset on both sides.
class RecordedScene : public ::testing::Test {
protected:
    RecordedScene() {
        Screen::Reset();
        auto& object = GameObject::Create("Main Camera");
        object.SetTag("MainCamera");
        object.transform().SetPosition({0, 0, -10});
        camera = &object.AddComponent<Camera>();
        camera->orthographicSize = 4.8f;  // 960 pixels high: 100 per unit, (0,0) at (270, 480)
    }
    ~RecordedScene() override { Screen::Reset(); }

    template <class T>
    T& Make(const std::string& name, Vector3 at = {}) {
        auto& object = GameObject::Create(name);
        object.transform().SetPosition(at);
        return object.AddComponent<T>();
    }

    static TexturePtr Solid(const std::string& name, Rgba8 colour = {255, 255, 255, 255}, int w = 100, int h = 100) {
        auto texture = std::make_shared<Texture2D>(w, h, colour);
        texture->SetName(name);
        return texture;
    }

    // Declaration order matters: the renderer is constructed from the backend, so the backend has
    // to come first and is destroyed after it.
    TestRuntime runtime;
    NullRenderBackend backend{540, 960};
    RenderSystem renderer{backend};
    // Not owned here; it points at the component on the camera object made in the constructor.
    Camera* camera = nullptr;
};

inline void ExpectNear(Vector2 got, Vector2 want, float tolerance = 0.05f) {
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
}

}  // namespace engine::render::test
