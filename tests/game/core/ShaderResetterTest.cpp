/*
 * Checks a component that, on waking, gives listed renderers the shaders named in its targets and
 * then removes itself, and the helper that makes the materials used here. The resetter works only
 * once, so its fields must be filled before its object becomes active.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/ShaderExtensions.h"
#include "core/ShaderResetter.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestRuntime.h"
#include "engine/render/SpriteRenderer.h"

namespace popshop {
namespace {

TEST(ShaderResetter, PutsShadersBackOnceAndRemovesItself) {
    engine::TestRuntime rt;
    const engine::Shader* glow = engine::Shader::Register("Custom/TestGlow", engine::RenderMode::Additive);
    engine::GameObject& sprite = engine::GameObject::Create("Sprite");
    auto& renderer = sprite.AddComponent<engine::SpriteRenderer>();
    renderer.SetSharedMaterial(ShaderExtensions::CreateHiddenMaterial(&engine::Shader::Default()));

    // Set up as a scene builder would: fields first, then the object wakes.
    engine::GameObject& holder = engine::GameObject::Create("Resetter");
    // Adding the component to an active object would wake it at once, with an empty target list.
    holder.SetActive(false);
    auto& resetter = holder.AddComponent<ShaderResetter>();
    // The first target names a shader that is not registered. It must only log a warning, so that
    // the second still reaches the same renderer.
    resetter.resetTargets = {{"Missing/Shader", {renderer}, {}}, {"Custom/TestGlow", {renderer}, {}}};
    engine::LogCapture log;
    holder.SetActive(true);

    EXPECT_EQ(&renderer.sharedMaterial()->shader(), glow) << "the later target is still served";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Missing/Shader not exists shader."));
    // The removal is checked after a frame has passed, not straight after waking.
    rt.StepFrame();
    EXPECT_EQ(holder.GetComponent<ShaderResetter>(), nullptr) << "removed itself";

    // With the default shader back in place, a second run would show as the glow shader returning
    // when the object is switched off and on.
    renderer.sharedMaterial()->SetShader(&engine::Shader::Default());
    holder.SetActive(false);
    holder.SetActive(true);
    EXPECT_EQ(&renderer.sharedMaterial()->shader(), &engine::Shader::Default()) << "runs once";
}

TEST(ShaderExtensions, HiddenMaterialIsAFreshMaterialOnTheShader) {
    const engine::Shader* shader = engine::Shader::Register("Custom/TestOutline", engine::RenderMode::Outline);
    const engine::MaterialPtr a = ShaderExtensions::CreateHiddenMaterial(shader);
    const engine::MaterialPtr b = ShaderExtensions::CreateHiddenMaterial(shader);
    EXPECT_EQ(&a->shader(), shader);
    // Two calls give two materials, so changing the shader on one leaves the other alone.
    EXPECT_NE(a, b);
}

}  // namespace
}  // namespace popshop
