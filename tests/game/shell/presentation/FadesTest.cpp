// The screen fade overlay and the sprite cross-fade.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "shell/presentation/CustomFadeMaterial.h"
#include "shell/presentation/FadeManager.h"
#include "tests/game/shell/presentation/PresentationTestSupport.h"

namespace popshop {
namespace {

// Steps simulated frames to check the two fades: FadeManager's screen overlay, read back from the
// draws a null backend recorded, and CustomFadeMaterial's blend, read from its material's textures
// and floats. The Fades fixture builds managers in MakeFade and reads the overlay in DrawnAlpha,
// so a test can compare the alpha the manager reports with the alpha drawn. Its renderer holds a
// reference to the backend, so the backend must stay declared before it. CrossFades needs no
// renderer, as its tests look at the material alone. The time scale is shared by all tests, so a
// test that changes it sets it back to 1.
class Fades : public ::testing::Test {
protected:
    FadeManager& MakeFade(bool autoFadeIn = true) {
        FadeManager* fade = nullptr;
        testing::Built([&] {
            fade = &engine::GameObject::Create("Fade").AddComponent<FadeManager>();
            fade->isAutoFadeIn = autoFadeIn;
        });
        return *fade;
    }
    // The overlay's alpha as drawn in the last frame (0 when it was not drawn).
    float DrawnAlpha() const {
        // The overlay is known by its texture name, and its first vertex stands for the whole
        // quad. Vertex alpha has 8 bits, so half cover reads back as about 127/255 or 128/255, not
        // exactly 0.5.
        for (const auto& draw : backend.draws())
            if (draw.texture == "FadeManager" && !draw.vertices.empty()) return draw.vertices.front().color.a / 255.f;
        return 0.f;
    }
    engine::TestRuntime rt;
    engine::render::NullRenderBackend backend{540, 960};
    engine::RenderSystem renderer{backend};
};

TEST_F(Fades, TheScreenStartsCoveredForTwoFramesThenClearsLinearlyOverHalfASecond) {
    // The same timings must hold with time stopped, so the fade has to run on unscaled time.
    for (float scale : {1.f, 0.f}) {
        engine::Time::SetTimeScale(scale);
        auto& fade = MakeFade();
        int ended = 0;
        fade.onFadeInEnd.AddListener([&] { ++ended; });
        rt.StepFrame(0.05f);
        EXPECT_FLOAT_EQ(DrawnAlpha(), 1.f) << scale;
        rt.StepFrame(0.05f);
        EXPECT_FLOAT_EQ(DrawnAlpha(), 1.f) << scale;
        // The two covered frames do not count towards the fade: five frames of 0.05 s are half of
        // its 0.5 s, which leaves alpha 0.5.
        rt.StepFrames(5, 0.05f);  // 0.25 s into the fade
        EXPECT_NEAR(fade.FadeAlpha(), 0.5f, 1e-4f) << scale;
        EXPECT_NEAR(DrawnAlpha(), 0.5f, 0.01f) << scale;
        rt.StepFrames(5, 0.05f);
        EXPECT_FLOAT_EQ(fade.FadeAlpha(), 0.f);
        EXPECT_FALSE(fade.IsFading());
        // Frames past the end show that the end event is raised once and not again on each later
        // frame.
        rt.StepFrames(5, 0.05f);
        EXPECT_EQ(ended, 1) << scale;
        EXPECT_FLOAT_EQ(DrawnAlpha(), 0.f);  // nothing drawn once clear
        // The manager must be gone before the next pass makes its own, since a second manager
        // destroys itself while one exists.
        engine::Object::DestroyImmediate(fade.gameObject());
    }
    engine::Time::SetTimeScale(1.f);
}

TEST_F(Fades, AFadeOutToATransitionCoversTheScreenThenLoadsTheScene) {
    int built = 0;
    engine::SceneManager::RegisterScene("FadeTarget", [&](engine::Scene& scene) {
        ++built;
        scene.CreateObject("Target");
    });
    auto& fade = MakeFade(false);
    // Without this the scene load would destroy the overlay, and the check for a covered screen
    // after the load would find nothing drawn.
    engine::Object::DontDestroyOnLoad(fade.gameObject());
    int ended = 0;
    fade.onFadeOutEnd.AddListener([&] { ++ended; });
    fade.FadeOutToTransition(1.f, "FadeTarget");
    rt.StepSeconds(0.5f);
    EXPECT_NEAR(fade.FadeAlpha(), 0.5f, 0.05f);
    EXPECT_EQ(built, 0);
    // 1.1 s in all, just past the 1 s fade. The two frames after it give the scene load time to
    // happen.
    rt.StepSeconds(0.6f);
    EXPECT_EQ(ended, 1);
    rt.StepFrames(2);
    EXPECT_EQ(built, 1);
    EXPECT_FLOAT_EQ(DrawnAlpha(), 1.f);  // still covered: the overlay stays until faded in
    fade.Hide();
    rt.StepFrame();
    EXPECT_FLOAT_EQ(DrawnAlpha(), 0.f);
}

TEST_F(Fades, AFadeOfNoLengthCompletesAtOnceAndANewFadeReplacesTheOld) {
    auto& fade = MakeFade(false);
    std::vector<std::string> calls;
    fade.FadeOut(1.f, [&] { calls.push_back("slow"); });
    rt.StepSeconds(0.3f);
    // Replaces the fade that is 0.3 s into its 1 s. With no length it must be complete after one
    // frame, even with the time scale at 0.
    fade.FadeOut(0.f, [&] { calls.push_back("instant"); }, engine::Color::white());
    engine::Time::SetTimeScale(0.f);
    rt.StepFrame();
    EXPECT_FLOAT_EQ(fade.FadeAlpha(), 1.f);
    // Two seconds is longer than the first fade had left, so its callback would have shown up by
    // now if it had been kept.
    rt.StepSeconds(2.f);
    EXPECT_EQ(calls, (std::vector<std::string>{"instant"}));
    engine::Time::SetTimeScale(1.f);
}

TEST_F(Fades, ASecondManagerDestroysItselfAndDrawsNothing) {
    auto& first = MakeFade(false);
    // The first overlay is shown and the second manager would start covered, so two overlays would
    // be counted if both survived.
    first.Show();
    auto& second = MakeFade(true);
    // The reference dangles once the component is destroyed, while a handle can still be asked.
    engine::Handle<FadeManager> secondHandle = &second;
    rt.StepFrame();
    EXPECT_FALSE(secondHandle);
    int overlays = 0;
    for (const auto& draw : backend.draws()) overlays += draw.texture == "FadeManager";
    EXPECT_EQ(overlays, 1);
    EXPECT_EQ(&FadeManager::Instance(), &first);
}

class CrossFades : public ::testing::Test {
protected:
    CustomFadeMaterial& Make(bool active = true) {
        CustomFadeMaterial* fade = nullptr;
        testing::Built([&] {
            auto& object = engine::GameObject::Create("Picture");
            object.AddComponent<engine::ui::Image>();
            fade = &object.AddComponent<CustomFadeMaterial>();
            object.SetActive(active);
        });
        return *fade;
    }
    // Each call makes its own texture, so comparing texture pointers tells which picture the
    // material holds.
    static engine::SpritePtr SpriteOf(const char* name) {
        auto texture = std::make_shared<engine::Texture2D>(4, 4);
        texture->SetName(name);
        return engine::Sprite::Create(texture, name);
    }
    engine::TestRuntime rt;
    engine::SpritePtr a = SpriteOf("a"), b = SpriteOf("b");
};

TEST_F(CrossFades, AHiddenPictureSwapsAtOnceAndCallsBack) {
    auto& fade = Make(false);
    int called = 0;
    // An inactive object does not wait out the 1 s: the callback has run and both texture slots
    // hold the new picture when Change returns.
    fade.Change(a, 1.f, [&] { ++called; });
    EXPECT_EQ(called, 1);
    EXPECT_EQ(fade.material()->GetTexture("_MainTex"), a->texture);
    EXPECT_EQ(fade.material()->GetTexture("_SubTex"), a->texture);
}

TEST_F(CrossFades, ANewCrossFadeGoesOnFromTheBlendShownAndEndsOnTheNewestPicture) {
    auto& fade = Make();
    engine::Material& m = *fade.material();
    EXPECT_EQ(m.mode(), engine::RenderMode::CrossFade);
    fade.ChangeImmidiate(a);
    fade.Change(b, 1.f);
    rt.StepSeconds(0.5f);
    const float halfway = m.GetFloat("_TexLerp");
    EXPECT_GT(halfway, 0.3f);
    EXPECT_LT(halfway, 0.7f);
    // Turns back to the first picture while the blend is about half way to the second.
    fade.Change(a, 1.f);
    rt.StepFrame();
    EXPECT_GE(m.GetFloat("_TexLerp"), halfway);  // from the blend shown, not from 0
    EXPECT_EQ(m.GetTexture("_SubTex"), a->texture);
    // Past the end of the 1 s fade the material is at rest: the newest picture is in _MainTex and
    // the blend is back at 0.
    rt.StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(m.GetFloat("_TexLerp"), 0.f);
    EXPECT_EQ(m.GetTexture("_MainTex"), a->texture);
}

TEST_F(CrossFades, DisablingHalfwayFinishesOnTheNewPicture) {
    auto& fade = Make();
    fade.ChangeImmidiate(a);
    int called = 0;
    fade.Change(b, 1.f, [&] { ++called; });
    rt.StepSeconds(0.5f);
    // No frame is stepped after this, so the callback and the final textures must come from the
    // disabling itself.
    fade.gameObject().SetActive(false);
    EXPECT_EQ(called, 1);
    EXPECT_FLOAT_EQ(fade.material()->GetFloat("_TexLerp"), 0.f);
    EXPECT_EQ(fade.material()->GetTexture("_MainTex"), b->texture);
    // Switching on and off again must not call back a second time for a change that is already
    // finished.
    fade.gameObject().SetActive(true);
    fade.gameObject().SetActive(false);
    EXPECT_EQ(called, 1);
}

}  // namespace
}  // namespace popshop
