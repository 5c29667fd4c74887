// Render effects: animated material colours, sprite colours, the outline filter, the wave
// mesh, the limited trail, texture scrolling, animator resume and the one-off camera capture.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RawImage.h"
#include "shell/presentation/CaptchaRenderTexture.h"
#include "shell/presentation/ImageScroller.h"
#include "shell/presentation/ImageScrollerUnscaled.h"
#include "shell/presentation/LimitTrailRenderer.h"
#include "shell/presentation/MaterialColorChanger.h"
#include "shell/presentation/OutlineFilter.h"
#include "shell/presentation/PolyWave.h"
#include "shell/presentation/ResumeAnimator.h"
#include "shell/presentation/SpriteColorChanger.h"
#include "tests/game/shell/presentation/PresentationTestSupport.h"

namespace popshop {
namespace {

// Puts one effect component at a time into a small scene, steps frames by hand and reads back what
// the component wrote to its renderer, camera, mesh, line or image. Most scenes are built through
// testing::Built, so fields set by the builder are in place before the components wake; the
// pointers it fills are used once it returns. The scroller and animator checks use the elapsed
// step times to work out the expected numbers. Screen size is shared by all tests in the process,
// so the fixture puts it back when a test ends.
class RenderEffects : public ::testing::Test {
protected:
    // The destructor runs even when a fatal assertion leaves the test body early, so a size set by
    // the scrolling test can't leak into the next one. Its body runs before rt is destroyed.
    ~RenderEffects() override { engine::Screen::Reset(); }
    engine::TestRuntime rt;
};

// Samples a clip straight onto the object, without an Animator, so the changer's fields are
// written as animation would write them. The material is read after a frame has passed.
TEST_F(RenderEffects, AnimatedColoursReachOnlyTheMaterialSlotsThatExist) {
    engine::SpriteRenderer* renderer = nullptr;
    MaterialColorChanger* changer = nullptr;
    testing::Built([&] {
        auto& object = engine::GameObject::Create("Tinted");
        renderer = &object.AddComponent<engine::SpriteRenderer>();
        changer = &object.AddComponent<MaterialColorChanger>();
    });
    auto clip = std::make_shared<engine::AnimationClip>("tint");
    // Keys a single channel. The others keep their 1, so color1 is expected as (1, 0.25, 1, 1) and
    // color2 as (0, 1, 1, 1).
    clip->SetFieldCurve("", "color1.g", engine::AnimationCurve::Constant(0.f, 1.f, 0.25f));
    clip->SetFieldCurve("", "color2.r", engine::AnimationCurve::Constant(0.f, 1.f, 0.f));
    clip->SampleAnimation(renderer->transform(), 0.5f);
    rt.StepFrame();
    EXPECT_EQ(renderer->material().color(), (engine::Color{1.f, 0.25f, 1.f, 1.f}));
    EXPECT_EQ(changer->color2, (engine::Color{0.f, 1.f, 1.f, 1.f}));  // keyed, but no second slot
    // Guards against the changer growing the material list to make room for color2.
    EXPECT_EQ(renderer->sharedMaterials().size(), 1u);
}

// The root carries a renderer of its own to show that the changer skips its own object and colours
// what is below it. The child is in place before the changer is added.
TEST_F(RenderEffects, SpriteColoursBelowTheObjectAreSetOrFaded) {
    auto& root = engine::GameObject::Create("Root");
    auto& own = root.AddComponent<engine::SpriteRenderer>();
    auto& child = engine::GameObject::Create("Child", &root.transform()).AddComponent<engine::SpriteRenderer>();
    auto& changer = root.AddComponent<SpriteColorChanger>();
    changer.ChangeColor(engine::Color::red());
    EXPECT_EQ(child.color, engine::Color::red());
    EXPECT_EQ(own.color, engine::Color::white());
    int done = 0;
    changer.ChangeColorFade(engine::Color::blue(), 1.f, [&] { ++done; });
    // Five steps of 0.1 s are half of the one-second fade, so red has fallen from 1 to 0.5 on its
    // way to blue.
    rt.StepFrames(5, 0.1f);
    EXPECT_NEAR(child.color.r, 0.5f, 1e-4f);
    // Six more steps make 1.1 s. The extra step keeps rounding in the summed 0.1 s steps from
    // leaving the fade just short of its end, and the count of 1 shows that running past it
    // doesn't repeat the callback.
    rt.StepFrames(6, 0.1f);
    EXPECT_EQ(child.color, engine::Color::blue());
    EXPECT_EQ(done, 1);
}

TEST_F(RenderEffects, TheOutlineFilterDrivesItsCamerasGlowAndKeepsAHiddenMaskCamera) {
    engine::Camera* camera = nullptr;
    OutlineFilter* filter = nullptr;
    testing::Built([&] {
        auto& object = engine::GameObject::Create("Main Camera");
        camera = &object.AddComponent<engine::Camera>();
        filter = &object.AddComponent<OutlineFilter>();
        // A bit mask, not a layer index: 1u << 3 is 8 and selects layer 3 alone.
        filter->outlineLayer = 1u << 3;
        filter->color = engine::Color::yellow();
        filter->width = 12.f;
        filter->cutOut = 1.f;
    });
    rt.StepFrame();
    EXPECT_EQ(camera->outline.layerMask, 1u << 3);
    EXPECT_EQ(camera->outline.color, engine::Color::yellow());
    EXPECT_FLOAT_EQ(camera->outline.width, 12.f);
    // Fatal on null, because the next lines dereference the mask camera.
    ASSERT_NE(filter->MaskCamera(), nullptr);
    EXPECT_EQ(filter->MaskCamera()->gameObject().name(), OutlineFilter::MaskCameraName);
    EXPECT_FALSE(filter->MaskCamera()->enabled());
    for (const std::string& name : {OutlineFilter::FlatColorShader, OutlineFilter::BlurShader, OutlineFilter::HaloShader})
        EXPECT_NE(engine::Shader::Find(name), nullptr) << name;
    // Switching the filter off has to clear the camera's mask as well; a mask left at 8 would keep
    // layer 3 selected for the outline.
    filter->SetEnabled(false);
    EXPECT_EQ(camera->outline.layerMask, 0u);
}

// The phase follows the squared distance from the origin, so waves get narrower further out. The
// sample points are therefore square roots of fractions of waveLength.
TEST_F(RenderEffects, TheWaveIsFlatShadedAndItsPhaseRepeatsEverySquaredWaveLength) {
    PolyWave* wave = nullptr;
    engine::MeshFilter* filter = nullptr;
    testing::Built([&] {
        auto& object = engine::GameObject::Create("Sea");
        filter = &object.AddComponent<engine::MeshFilter>();
        engine::Mesh& mesh = filter->mesh();
        mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}};
        // Two triangles share vertices 1 and 2. Flat shading needs separate corners for each face,
        // so 4 vertices become 2 x 3 = 6 and the indices run 0 to 5. No frame has run when this is
        // checked, so the split must be done by the time Built returns.
        mesh.SetTriangles({0, 1, 2, 1, 3, 2});
        wave = &object.AddComponent<PolyWave>();
    });
    EXPECT_FLOAT_EQ(wave->waveLength, 0.5625f);
    EXPECT_EQ(filter->mesh().vertexCount(), 6);
    EXPECT_EQ(filter->mesh().triangles(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    // Several times are tried because the relation has to hold at any moment. At 0.28125, half of
    // 0.5625, the height is the origin's with its sign turned; at a full 0.5625 it is the same
    // again. The 1e-6 keeps the last point just inside the period.
    for (float t : {0.f, 0.3f, 1.1f}) {
        const float origin = wave->HeightAt(0.f, 0.f, t);
        const float half = wave->HeightAt(std::sqrt(0.28125f), 0.f, t);
        const float whole = wave->HeightAt(0.f, std::sqrt(0.5625f) - 1e-6f, t);
        EXPECT_NEAR(half, -origin, 1e-3f) << t;  // half a period ahead
        EXPECT_NEAR(whole, origin, 1e-3f) << t;  // in step
    }
    rt.StepSeconds(0.5f);
    // Vertex 0 is the first corner of the first triangle, which lies at the origin, so it can be
    // compared with HeightAt(0, 0) at the current frame's time.
    const float y = filter->mesh().vertices[0].y;
    EXPECT_NEAR(y, wave->HeightAt(0.f, 0.f, engine::Time::time()), 1e-5f);
}

// Two limits shorten the trail: its length, which cuts the tail while the object moves, and its
// time, which removes old points once it stands still.
TEST_F(RenderEffects, AStoppedTrailCollapsesToItsObjectAndIsNeverLongerThanItsLength) {
    engine::LineRenderer* line = nullptr;
    LimitTrailRenderer* trail = nullptr;
    testing::Built([&] {
        auto& object = engine::GameObject::Create("Comet");
        line = &engine::GameObject::Create("Line").AddComponent<engine::LineRenderer>();
        trail = &object.AddComponent<LimitTrailRenderer>();
        trail->length = 2.f;
        trail->lineRendererArray.push_back(line);
    });
    auto lineLength = [&] {
        float walked = 0.f;
        for (int i = 1; i < line->positionCount(); ++i)
            walked += engine::Vector3::Distance(line->GetPosition(i - 1), line->GetPosition(i));
        return walked;
    };
    // The object moves 0.2 a frame, 5.8 in all. Once i passes 10 the path is longer than 2 and the
    // tail must be trimmed, with 1e-4 allowed for rounding.
    for (int i = 0; i < 30; ++i) {
        trail->transform().SetPosition({0.2f * static_cast<float>(i), 0.f, 0.f});
        rt.StepFrame(0.02f);
        EXPECT_LE(lineLength(), 2.f + 1e-4f) << i;
    }
    EXPECT_EQ(line->GetPosition(0), trail->transform().position());  // newest first
    // The jump from 5.8 to 20 is a single segment of 14.2. Dropping whole points would leave too
    // much or too little, so the last point has to be placed inside the segment, at 20 - 2 = 18.
    trail->transform().SetPosition({20.f, 0.f, 0.f});  // one long jump: cut at exactly the length
    rt.StepFrame(0.02f);
    EXPECT_NEAR(lineLength(), 2.f, 1e-4f);
    EXPECT_NEAR(line->GetPosition(line->positionCount() - 1).x, 18.f, 1e-4f);

    rt.StepSeconds(1.1f, 0.02f);  // stopped for a little more than its time
    for (int i = 0; i < line->positionCount(); ++i) EXPECT_EQ(line->GetPosition(i), trail->transform().position()) << i;
    // The argument is an offset from the object, not a world position: with the object at 20 the
    // new front point is at 21.
    trail->AddPosition({1.f, 0.f, 0.f});
    EXPECT_EQ(trail->WorldPoints().front().position.x, trail->transform().position().x + 1.f);
}

TEST_F(RenderEffects, ScrollingKeepsTheTexturesAspectOnWiderScreensAndRunsOnItsClock) {
    struct Case {
        int width, height;
        float uvWidth;
    };
    // The full texture width fits 1080 x 1920. At 1080 x 2400 the screen's aspect is 0.45 against
    // 0.5625, so 0.45 / 0.5625 = 0.8 of the width is shown.
    for (auto [width, height, uvWidth] : {Case{1080, 1920, 1.f}, {1080, 2400, 0.8f}}) {
        // Set before the build, so the scroller finds this case's size from the moment it wakes.
        engine::Screen::SetCurrentSize(width, height);
        engine::ui::RawImage* image = nullptr;
        testing::Built([&] {
            auto& object = engine::GameObject::Create("Sky");
            image = &object.AddComponent<engine::ui::RawImage>();
            auto& scroller = object.AddComponent<ImageScroller>();
            scroller.isStretchWidth = true;
            scroller.speedX = 0.5f;
        });
        // 0.5 a second over 0.5 s gives an offset of 0.25 in both cases: the offset isn't scaled
        // by the visible width.
        rt.StepFrame(0.5f);
        EXPECT_NEAR(image->uvRect.width, uvWidth, 1e-4f) << height;
        EXPECT_NEAR(image->uvRect.x, 0.25f, 1e-4f);
    }
    // With scaled time stopped, the offset of 1 x 0.5 s = 0.5 can only come from unscaled time.
    engine::Time::SetTimeScale(0.f);
    auto& paused = engine::GameObject::Create("Paused").AddComponent<engine::ui::RawImage>();
    auto& realtime = paused.gameObject().AddComponent<ImageScrollerUnscaled>();
    realtime.speedY = 1.f;
    rt.StepFrame(0.5f);
    EXPECT_NEAR(paused.uvRect.y, 0.5f, 1e-4f);
    engine::Time::SetTimeScale(1.f);
}

TEST_F(RenderEffects, AnAnimatorResumesItsSavedStateAndRestartsBeforeAnySave) {
    auto clip = std::make_shared<engine::AnimationClip>("loop");
    clip->SetLength(2.f);
    clip->SetLooping(true);
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddParameter("Speed", engine::AnimatorControllerParameterType::Float);
    controller->AddParameter("Open", engine::AnimatorControllerParameterType::Bool);
    auto& layer = controller->AddLayer("Base Layer");
    layer.AddState("Idle", clip);
    layer.AddState("Walk", clip);
    auto asset = std::make_shared<AnimatorParameter>();
    asset->animatorController = controller;
    // One float and one bool entry, so both kinds of parameter go through saving and restoring.
    asset->parameterInfos = {{ParameterType::FLOAT, engine::Animator::StringToHash("Speed"), "Speed"},
                             {ParameterType::BOOL, engine::Animator::StringToHash("Open"), "Open"}};
    engine::Animator* animator = nullptr;
    ResumeAnimator* resume = nullptr;
    testing::Built([&] {
        auto& object = engine::GameObject::Create("Brother");
        animator = &object.AddComponent<engine::Animator>();
        animator->SetController(controller);
        resume = &object.AddComponent<ResumeAnimator>();
        resume->parameter = asset;
    });
    // 0.5 s of a 2 s clip is a normalized time of 0.25. After the restart and one 0.01 s frame it
    // should be 0.005, so the 0.05 limit tells a restart from a resume.
    rt.StepSeconds(0.5f);
    animator->gameObject().SetActive(false);
    animator->gameObject().SetActive(true);  // before any save: from the start
    rt.StepFrame(0.01f);
    EXPECT_LT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.05f);

    animator->Play("Walk", 0, 0.5f);
    animator->SetFloat("Speed", 2.5f);
    animator->SetBool("Open", true);
    rt.StepFrame(0.01f);
    auto& root = engine::GameObject::Create("Root");
    // RestoreAnimator is handed a root, so the animator is placed below it first.
    animator->transform().SetParent(&root.transform());
    ResumeAnimator::RestoreAnimator(root);  // saves
    // Overwrites the state and both parameters, so the values found after reactivation must come
    // from the save. No frame runs in between: the restore is complete when SetActive returns. The
    // 0.02 tolerance covers the 0.01 s frame that ran before the save.
    animator->Play("Idle", 0, 0.f);
    animator->SetFloat("Speed", 0.f);
    animator->SetBool("Open", false);
    animator->gameObject().SetActive(false);
    animator->gameObject().SetActive(true);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 2.5f);
    EXPECT_TRUE(animator->GetBool("Open"));
}

// No frame is stepped here, so the capture has to do its own rendering when called.
TEST_F(RenderEffects, ACaptureRendersTheCameraOnceIntoANewTexture) {
    // The backend's size differs from the 64 x 32 asked for, which shows that the texture takes
    // its size from the arguments.
    engine::render::NullRenderBackend backend{540, 960};
    engine::RenderSystem renderer{backend};
    CaptchaRenderTexture* capture = nullptr;
    testing::Built([&] {
        auto& object = engine::GameObject::Create("Camera");
        auto& camera = object.AddComponent<engine::Camera>();
        camera.backgroundColor = {0.f, 1.f, 0.f, 0.5f};
        capture = &object.AddComponent<CaptchaRenderTexture>();
    });
    auto texture = capture->CaptchaToTexture2D(64, 32, 16, false, false, TextureFormat::RGB24);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 64);
    EXPECT_EQ(texture->height(), 32);
    // The background has alpha 0.5, but RGB24 stores no alpha, so the pixel reads back as opaque.
    EXPECT_EQ(texture->pixels().at(3, 3).a, 255);
    // The camera must be handed back without a target, or its later frames would go on rendering
    // into a texture.
    EXPECT_EQ(capture->GetComponent<engine::Camera>()->targetTexture, nullptr);
}

}  // namespace
}  // namespace popshop
