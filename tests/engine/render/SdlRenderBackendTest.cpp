// The SDL software backend: what lands in the frame and in render targets.
#include <gtest/gtest.h>

#include "engine/render/RenderTestSupport.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/Texture2D.h"

namespace engine::render {
namespace {

// Each test here drives a headless SDL backend through begin, clear and draw, then checks the
// pixels or the backend's texture count. Shapes are gathered in a DrawList and reach the frame or
// target only when the list is passed to Draw. The fixture gives each of its tests a fresh 64 by
// 32 backend, so no cached texture carries over. The last test makes two backends of its own,
// because it is about one texture drawn by both.
class SdlBackend : public ::testing::Test {
protected:
    std::unique_ptr<SdlRenderBackend> backend = SdlRenderBackend::CreateHeadless(64, 32);
};

TEST_F(SdlBackend, DrawsSolidAndTexturedQuadsIntoTheFrame) {
    auto checker = test::RedThenBlue();

    backend->BeginFrame();
    backend->Clear(Color::black());
    DrawList list;
    list.AddSolidRect({0, 0, 16, 16}, Color::green());
    // The texture is stretched over x 32 to 63, so red fills 32 to 47 and blue 48 to 63. The
    // samples at x 40 and 56 sit mid-half, away from the seam.
    list.AddRect(checker.get(), {32, 0, 32, 32}, {0, 0, 1, 1}, Color::white());
    list.AddSolidRect({0, 16, 16, 16}, Color(1, 1, 1, 0.5f));
    backend->Draw(list);
    Image frame = backend->ReadPixels();

    ASSERT_EQ(frame.width(), 64);
    ASSERT_EQ(frame.height(), 32);
    EXPECT_EQ(frame.at(8, 8), (Rgba8{0, 255, 0, 255}));
    EXPECT_EQ(frame.at(20, 8), (Rgba8{0, 0, 0, 255}));  // nothing drawn there
    EXPECT_EQ(frame.at(40, 16), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(frame.at(56, 16), (Rgba8{0, 0, 255, 255}));
    EXPECT_NEAR(frame.at(8, 24).r, 128, 2);  // half-white over black
}

TEST_F(SdlBackend, ClipsAndBlendsAsTheCommandsSay) {
    backend->BeginFrame();
    backend->Clear(Color(0.25f, 0, 0, 1));
    DrawList list;
    list.PushClipRect({0, 0, 8, 8});
    // The rectangle reaches (12, 12) but the clip ends at 8, so only clipping can keep that pixel
    // at the clear colour, 0.25 * 255 = 64.
    list.AddSolidRect({0, 0, 32, 32}, Color(0.5f, 0, 0, 1), BlendMode::Additive);
    list.PopClipRect();
    backend->Draw(list);
    Image frame = backend->ReadPixels();
    EXPECT_NEAR(frame.at(4, 4).r, 191, 2);  // 0.25 + 0.5
    EXPECT_NEAR(frame.at(12, 12).r, 64, 2);   // outside the clip: only the clear colour
}

TEST_F(SdlBackend, RenderTargetsAreReadBackIntoTheirTexture) {
    auto target = std::make_shared<Texture2D>(8, 8);
    std::uint64_t before = target->version();
    backend->BeginFrame();
    backend->Clear(Color::black());
    // Until EndTarget, Clear and Draw go to the target instead of the frame. The texture's own
    // pixels are checked only after EndTarget.
    backend->BeginTarget(*target);
    backend->Clear(Color::blue());
    DrawList list;
    list.AddSolidRect({0, 0, 4, 8}, Color(1, 1, 0, 1));
    backend->Draw(list);
    backend->EndTarget();

    EXPECT_GT(target->version(), before);
    EXPECT_EQ(target->GetPixel(1, 1), Color(1, 1, 0, 1));
    EXPECT_EQ(target->GetPixel(6, 1), Color::blue());
    // The frame itself was untouched, and the target now draws like any texture.
    DrawList copy;
    // Drawn one to one, so frame pixel (6, 1) shows target pixel (6, 1), which is blue. Pixel (20,
    // 1) is still black, so the target's blue clear did not reach the frame.
    copy.AddRect(target.get(), {0, 0, 8, 8}, {0, 0, 1, 1}, Color::white());
    backend->Draw(copy);
    Image frame = backend->ReadPixels();
    EXPECT_EQ(frame.at(6, 1), (Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(frame.at(20, 1), (Rgba8{0, 0, 0, 255}));
}

TEST_F(SdlBackend, FreesTheVideoCopyOfADestroyedTexture) {
    backend->BeginFrame();
    {
        Texture2D temporary(4, 4, {255, 255, 255, 255});
        DrawList list;
        list.AddRect(&temporary, {0, 0, 4, 4}, {0, 0, 1, 1}, Color::white());
        backend->Draw(list);
        EXPECT_EQ(backend->cachedTextureCount(), 1u);
    }
    backend->BeginFrame();
    EXPECT_EQ(backend->cachedTextureCount(), 0u);
    // A solid rectangle leaves one cached entry too, although no Texture2D was given.
    DrawList untextured;
    untextured.AddSolidRect({0, 0, 4, 4}, Color::red());
    backend->Draw(untextured);
    EXPECT_EQ(backend->cachedTextureCount(), 1u);
}

TEST_F(SdlBackend, AChangedFrameSizeIsWhatIsReadBack) {
    backend->SetFrameSize(20, 10);
    backend->BeginFrame();
    backend->Clear(Color::white());
    Image frame = backend->ReadPixels();
    EXPECT_EQ(frame.width(), 20);
    EXPECT_EQ(frame.height(), 10);
    EXPECT_THROW(backend->SetFrameSize(0, 10), std::invalid_argument);
}

}  // namespace
}  // namespace engine::render

namespace engine::render {
namespace {

// Both backends draw the texture while it lives. Each must then drop its copy at its own
// BeginFrame, so the first one's clean-up must not use up the news of the destruction.
TEST(SdlBackends, EachFreesItsOwnCopiesOfADestroyedTexture) {
    auto first = SdlRenderBackend::CreateHeadless(8, 8), second = SdlRenderBackend::CreateHeadless(8, 8);
    {
        Texture2D shared(2, 2, {255, 0, 0, 255});
        DrawList list;
        list.AddRect(&shared, {0, 0, 8, 8}, {0, 0, 1, 1}, Color::white());
        for (auto* backend : {first.get(), second.get()}) {
            backend->BeginFrame();
            backend->Draw(list);
        }
    }
    first->BeginFrame();
    second->BeginFrame();
    EXPECT_EQ(first->cachedTextureCount(), 0u);
    EXPECT_EQ(second->cachedTextureCount(), 0u);
}

}  // namespace
}  // namespace engine::render
