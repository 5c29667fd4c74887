// What a canvas looks like on a headless frame: positions scaled from the reference size,
// colours with their tints, a half-filled gauge, a mask clipping its child, the tutorial
// backdrop with its hole, and canvases stacked by sort order.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/Unmask.h"

namespace {

using engine::Color;
using engine::Vector2;
using namespace engine::ui;

// A 375 x 667 frame: canvases made for 750 x 1334 draw at half size, so canvas point (x, y)
// is frame pixel (x / 2, 667 - y / 2).
class CanvasDrawingTest : public uitest::UiTest {
protected:
    // Must stay above `renderer`: members are built in declaration order and destroyed in reverse,
    // so the backend exists before the renderer is given it and outlasts it.
    std::unique_ptr<engine::render::SdlRenderBackend> backend = engine::render::SdlRenderBackend::CreateHeadless(375, 667);
    engine::RenderSystem renderer{*backend};

    // `at` is the lower-left corner and `size` the extent, both in canvas points. The returned
    // reference is valid only while the object lives, so it must not be used once its canvas is
    // destroyed.
    Image& Box(Canvas& canvas, const std::string& name, Vector2 at, Vector2 size, Color color) {
        auto& image = MakeGraphic(name, canvas.transform(), at, size);
        image.color = color;
        return image;
    }
    // The frame's colour at canvas point (x, y).
    Color At(engine::render::Image& frame, float x, float y) {
        // Canvas y grows upwards and frame rows downwards, so y is flipped: (200, 200) reads pixel
        // (100, 567). Keep y above 0, since y = 0 would give row 667 of a frame whose last row is
        // 666.
        return engine::render::ToColor(frame.at(static_cast<int>(x / 2), static_cast<int>(667 - y / 2)));
    }
    // The 0.02 margin, about five steps of an 8-bit channel, allows for blended values such as a
    // half that is stored as 127 or 128. Alpha is not compared. Returning an AssertionResult lets
    // a failure print both colours.
    static ::testing::AssertionResult Looks(Color got, Color want) {
        if (std::fabs(got.r - want.r) < 0.02f && std::fabs(got.g - want.g) < 0.02f && std::fabs(got.b - want.b) < 0.02f)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "got (" << got.r << ", " << got.g << ", " << got.b << "), want (" << want.r << ", "
                                             << want.g << ", " << want.b << ")";
    }
};

TEST_F(CanvasDrawingTest, GraphicsLandWhereTheirRectanglesAre) {
    Canvas& canvas = MakeCanvas("Canvas");
    Box(canvas, "Red", {100, 100}, {200, 200}, Color::red());
    // Covers x 400 to 600. Filled to one half from the left it ends at 500, so the probe at 450 is
    // green and the one at 560 finds the black background.
    Image& gauge = Box(canvas, "Gauge", {400, 100}, {200, 200}, Color::green());
    gauge.type = Image::Type::Filled;
    gauge.fillMethod = Image::FillMethod::Horizontal;
    gauge.SetFillAmount(0.5f);
    auto& clip = MakeRect("Clip", canvas.rectTransform(), {100, 400}, {200, 200});
    clip.gameObject().AddComponent<RectMask2D>();
    // Starts at the clip's corner but is twice as wide, reaching x = 500, while the clip ends at
    // 300. Blue at 350 would mean the mask does not cut.
    auto& inner = MakeGraphic("Blue", clip, {0, 0}, {400, 200});
    inner.color = Color::blue();
    Box(canvas, "Faded", {400, 400}, {200, 200}, {1, 1, 1, 0.5f});
    Image& grouped = Box(canvas, "Grouped", {400, 700}, {200, 200}, Color::white());
    // The group sits on the graphic's own object, so its alpha multiplies that graphic too: white
    // at 0.25 over black gives 0.25 in each channel.
    grouped.gameObject().AddComponent<CanvasGroup>().alpha = 0.25f;
    Image& maskShape = Box(canvas, "MaskShape", {100, 700}, {200, 200}, Color::white());
    // The shape still clips its children while not being drawn itself. The probe at (150, 850)
    // lies inside the shape but outside the red child, so it must stay black.
    maskShape.gameObject().AddComponent<Mask>().showMaskGraphic = false;
    // Placed relative to the mask shape, so it spans x 200 to 500 and y 700 to 800 on the canvas.
    // The shape ends at 300, which makes 250 red and 350 black.
    MakeGraphic("Masked", maskShape.rectTransform(), {100, 0}, {300, 100}).color = Color::red();

    runtime.StepFrame();
    auto frame = renderer.CaptureFrame();
    struct Case {
        const char* what;
        Vector2 at;
        Color want;
    };
    // Each probe falls in an area that only one of the items above occupies, so a wrong colour
    // points to a single feature.
    for (auto c : {Case{"inside the red box", {200, 200}, Color::red()}, Case{"outside it", {350, 200}, Color::black()},
                   Case{"filled half of the gauge", {450, 200}, Color::green()},
                   Case{"empty half of the gauge", {560, 200}, Color::black()},
                   Case{"inside the mask", {250, 500}, Color::blue()}, Case{"clipped by the mask", {350, 500}, Color::black()},
                   Case{"half-transparent white over black", {500, 500}, Color(0.5f, 0.5f, 0.5f)},
                   Case{"a group's alpha fades its graphics", {500, 800}, Color(0.25f, 0.25f, 0.25f)},
                   Case{"a hidden mask graphic is not drawn", {150, 850}, Color::black()},
                   Case{"its child shows inside it", {250, 750}, Color::red()},
                   Case{"and is cut at its edge", {350, 750}, Color::black()}}) {
        EXPECT_TRUE(Looks(At(frame, c.at.x, c.at.y), c.want)) << c.what;
    }
}

TEST_F(CanvasDrawingTest, FilledImagesShowTheirShareFromTheOrigin) {
    // A 400 x 400 image at (100, 100); probes in its quarters: upper-left, upper-right,
    // lower-left, lower-right (true = drawn).
    struct Case {
        Image::FillMethod method;
        // What the number means depends on the method: 0 is the bottom for Radial360 but a corner
        // for Radial90, and 1 is the top for Vertical but the right side for Horizontal.
        int origin;
        bool clockwise;
        float amount;
        bool ul, ur, ll, lr;
    };
    using F = Image::FillMethod;
    // For the corner fan, angles are taken at the image's lower-left corner (100, 100). The
    // upper-left probe (180, 420) is 80 across and 320 up, about 76 degrees. The upper-right and
    // lower-left probes are at 45 degrees and the lower-right one at about 14. Filling 0.4 of 90
    // degrees clockwise from the vertical covers 90 down to 54, so only the first is drawn.
    for (auto c : {Case{F::Radial360, 2, true, 0.25f, false, true, false, false},    // from the top, clockwise
                   Case{F::Radial360, 2, false, 0.25f, true, false, false, false},   // from the top, anticlockwise
                   Case{F::Radial360, 0, true, 0.5f, true, false, true, false},      // from the bottom, half
                   Case{F::Radial90, 0, true, 0.4f, true, false, false, false},      // corner fan: 54 to 90 degrees
                   Case{F::Radial180, 0, true, 0.5f, true, false, true, false},      // from the bottom edge, left half
                   Case{F::Vertical, 1, true, 0.5f, true, true, false, false},       // from the top down
                   Case{F::Horizontal, 1, true, 0.5f, false, true, false, true}}) {  // from the right
        Canvas& canvas = MakeCanvas("Canvas");
        Image& image = Box(canvas, "Fill", {100, 100}, {400, 400}, Color::green());
        image.type = Image::Type::Filled;
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.fillClockwise = c.clockwise;
        image.SetFillAmount(c.amount);
        runtime.StepFrame();
        auto frame = renderer.CaptureFrame();
        // The fill is pure green on black, so the green channel alone tells drawn from empty and
        // 0.5 splits the two cleanly.
        auto drawn = [&](float x, float y) { return At(frame, x, y).g > 0.5f; };
        const int method = static_cast<int>(c.method);
        // The four probes lie 120 points off the image's centre (300, 300) on both axes, well away
        // from the edges where a quarter or a half fill ends.
        EXPECT_EQ(drawn(180, 420), c.ul) << method << " origin " << c.origin << " upper-left";
        EXPECT_EQ(drawn(420, 420), c.ur) << method << " origin " << c.origin << " upper-right";
        EXPECT_EQ(drawn(180, 180), c.ll) << method << " origin " << c.origin << " lower-left";
        EXPECT_EQ(drawn(420, 180), c.lr) << method << " origin " << c.origin << " lower-right";
        // The canvas goes at once rather than at a later frame; otherwise its green would still be
        // in the next case's picture.
        engine::GameObject::DestroyImmediate(&canvas.gameObject());
    }
}

TEST_F(CanvasDrawingTest, ButtonTintAndCanvasOrder) {
    // The canvas that must end up on top is made first, so creation order cannot account for it
    // being drawn last.
    Canvas& top = MakeCanvas("Top", 10);
    Canvas& bottom = MakeCanvas("Bottom", 0);
    Box(top, "Cover", {0, 0}, {300, 300}, Color::red());
    Image& face = Box(bottom, "Button", {0, 0}, {600, 600}, Color::white());
    auto& button = face.gameObject().AddComponent<Button>();
    // With a fade time the tint would still be on its way to the pressed colour after the single
    // frame stepped below.
    button.colors.fadeDuration = 0.f;
    // Input positions count upwards from the bottom, unlike frame rows, so no flip is needed: 225
    // x 2 = 450. That point lies on the button but outside the red cover, which ends at 300.
    input.Press({225, 225});  // screen pixels: canvas point (450, 450)
    runtime.StepFrame();
    auto frame = renderer.CaptureFrame();
    EXPECT_TRUE(Looks(At(frame, 100, 100), Color::red())) << "the higher sort order draws over";
    EXPECT_TRUE(Looks(At(frame, 450, 450), button.colors.pressedColor)) << "pressed tint";
    input.Release({225, 225});
    runtime.StepFrame();
}

TEST_F(CanvasDrawingTest, ANestedCanvasWithItsOwnOrderDrawsAtThatOrder) {
    Canvas& low = MakeCanvas("Low", 0);
    Canvas& middle = MakeCanvas("Middle", 10);
    Box(middle, "Red", {0, 0}, {400, 400}, Color::red());
    // Covers the same square as the red box, so the colour at one point tells which canvas was
    // drawn later.
    auto& popup = MakeRect("Popup", low.rectTransform(), {0, 0}, {400, 400});
    auto& nested = popup.gameObject().AddComponent<Canvas>();
    MakeGraphic("Green", popup, {0, 0}, {400, 400}).color = Color::green();
    runtime.StepFrame();
    auto frame = renderer.CaptureFrame();
    EXPECT_TRUE(Looks(At(frame, 200, 200), Color::red())) << "drawn with its root, under the middle canvas";
    // The order takes effect only together with this flag. Before it is set, the nested canvas is
    // drawn as part of "Low" at order 0, below "Middle" at 10; afterwards its own 20 counts.
    nested.overrideSorting = true;
    nested.sortingOrder = 20;
    runtime.StepFrame();
    // A captured frame is a picture of one moment, so the change needs a step and a new capture
    // before it can be seen.
    frame = renderer.CaptureFrame();
    EXPECT_TRUE(Looks(At(frame, 200, 200), Color::green())) << "drawn at its own order, over the middle canvas";
    // The ray is given in screen pixels, so (100, 100) is canvas point (200, 200), the same spot
    // as the colour probe. Picking has to follow the drawing order, or a tap would go to a graphic
    // hidden underneath.
    EXPECT_EQ(events().RaycastAll({100, 100}).front().object()->name(), "Green") << "and hit first, too";
}

TEST_F(CanvasDrawingTest, TutorialBackdropDarkensAllButTheHole) {
    Canvas& canvas = MakeCanvas("Canvas");
    Box(canvas, "Target", {300, 600}, {150, 150}, Color::white());
    // A white strip below the backdrop, so that black at (200, 100) must come from the backdrop
    // and not from an empty frame.
    Box(canvas, "Elsewhere", {0, 0}, {750, 300}, Color::white());
    Image& backdrop = Box(canvas, "Backdrop", {0, 0}, {750, 1334}, {0, 0, 0, 1});
    // Made 10 by 10 at the backdrop's corner, far from the target. The white probe at (375, 675)
    // can only pass if the unmask moves and sizes the hole to the target's rectangle.
    auto& hole = MakeGraphic("Hole", backdrop.rectTransform(), {0, 0}, {10, 10});
    auto& unmask = hole.gameObject().AddComponent<Unmask>();
    // The target is looked up by name and the result is used at once, so the box must already
    // exist under exactly this name. The cast relies on UI objects having a RectTransform as their
    // transform.
    unmask.SetFitTarget(&static_cast<RectTransform&>(engine::GameObject::Find("Target")->transform()));
    runtime.StepFrame();
    auto frame = renderer.CaptureFrame();
    EXPECT_TRUE(Looks(At(frame, 375, 675), Color::white())) << "the target shows through";
    EXPECT_TRUE(Looks(At(frame, 200, 100), Color::black())) << "everything else is covered";
    EXPECT_TRUE(Looks(At(frame, 500, 675), Color::black()));
}

TEST_F(CanvasDrawingTest, RawImagesShowThePartOfTheTextureInTheirUvRect) {
    // A 2 x 2 texture, rows from the top: red green / blue white. The uv rectangle counts from
    // the texture's lower-left corner.
    auto texture = std::make_shared<engine::Texture2D>(2, 2);
    // Pixel rows count from the top while uv counts from the bottom, so pixel (0, 1), blue, is
    // what uv (0, 0) shows.
    texture->SetPixel(0, 0, Color::red());
    texture->SetPixel(1, 0, Color::green());
    texture->SetPixel(0, 1, Color::blue());
    texture->SetPixel(1, 1, Color::white());
    // Stretched over 400 points, the four pixels would blend into each other under a smoothing
    // filter, and the probes would read mixed colours.
    texture->filterMode = engine::FilterMode::Point;
    struct Case {
        engine::Rect uv;
        Color lowerLeft, upperRight;
    };
    // The uv rectangle {0, 0.5, 0.5, 0.5} picks the upper-left quarter, the red pixel alone, so
    // both probes read red. {0, 0, 0.5, 1} takes the left column: blue below, red above.
    for (auto c : {Case{{0, 0, 1, 1}, Color::blue(), Color::green()}, Case{{0, 0.5f, 0.5f, 0.5f}, Color::red(), Color::red()},
                   Case{{0.5f, 0, 0.5f, 0.5f}, Color::white(), Color::white()},
                   Case{{0, 0, 0.5f, 1}, Color::blue(), Color::red()}}) {
        Canvas& canvas = MakeCanvas("Canvas");
        auto& raw = MakeGraphic<RawImage>("Photo", canvas.transform(), {100, 100}, {400, 400});
        raw.texture = texture;
        raw.uvRect = c.uv;
        runtime.StepFrame();
        auto frame = renderer.CaptureFrame();
        EXPECT_TRUE(Looks(At(frame, 150, 150), c.lowerLeft)) << c.uv.x << "," << c.uv.y << " " << c.uv.width << "x" << c.uv.height;
        EXPECT_TRUE(Looks(At(frame, 450, 450), c.upperRight)) << c.uv.x << "," << c.uv.y << " " << c.uv.width << "x" << c.uv.height;
        engine::GameObject::DestroyImmediate(&canvas.gameObject());
    }
}

TEST_F(CanvasDrawingTest, TextIsDrawnInsideItsRectangle) {
    Canvas& canvas = MakeCanvas("Canvas");
    auto& text = MakeGraphic<Text>("Label", canvas.transform(), {100, 100}, {400, 100});
    text.fontSize = 60;
    text.color = Color::white();
    text.SetText("\xe3\x83\x9d\xe3\x83\x83\xe3\x83\x97 POP");  // ポップ POP
    runtime.StepFrame();
    auto frame = renderer.CaptureFrame();
    int lit = 0, outside = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            // The label's rectangle in frame pixels: x 100 to 500 halves to 50 to 250, and y 100
            // to 200 becomes the rows from 567 up to but not including 617.
            bool inRect = x >= 50 && x < 250 && y >= 667 - 100 && y < 667 - 50;
            // White text on black has equal channels, so red is enough. Faint smoothed edges below
            // half brightness are not counted.
            bool bright = frame.at(x, y).r > 128;
            if (bright && inRect) ++lit;
            if (bright && !inRect) ++outside;
        }
    // A loose lower bound, because the exact number of lit pixels depends on the font's glyph
    // shapes.
    EXPECT_GT(lit, 100) << "glyphs drawn";
    EXPECT_EQ(outside, 0);

    // A line too long for the box: wrapped it stays inside, overflowing it runs on to the right.
    text.SetText("POPCORN POPCORN POPCORN");
    for (auto [mode, runsOn] : {std::pair{HorizontalWrapMode::Wrap, false}, {HorizontalWrapMode::Overflow, true}}) {
        text.horizontalOverflow = mode;
        runtime.StepFrame();
        frame = renderer.CaptureFrame();
        int pastRight = 0;
        // Counts only the strip to the right of the box, in the box's own rows, so a wrapped line
        // that runs out below does not disturb the result.
        for (int y = 667 - 100; y < 667 - 50; ++y)
            for (int x = 250; x < frame.width(); ++x) pastRight += frame.at(x, y).r > 128;
        EXPECT_EQ(pastRight > 0, runsOn) << static_cast<int>(mode);
    }
}

}  // namespace

namespace {

TEST_F(CanvasDrawingTest, AnImageWithACrossFadeMaterialBlendsItsTwoTextures) {
    Canvas& canvas = MakeCanvas("Canvas");
    Image& picture = Box(canvas, "Picture", {100, 100}, {200, 200}, Color::white());
    // Both textures have a single colour throughout, so neither the filter nor the exact texel hit
    // can change the result.
    auto red = std::make_shared<engine::Texture2D>(4, 4, engine::render::Rgba8{255, 0, 0, 255});
    auto blue = std::make_shared<engine::Texture2D>(4, 4, engine::render::Rgba8{0, 0, 255, 255});
    picture.material = std::make_shared<engine::Material>(engine::Shader::Find("Sprites/CrossFade"));
    picture.material->SetMainTexture(red);
    picture.material->SetTexture("_SubTex", blue);
    struct Case {
        float lerp;
        Color want;
    };
    // The same material is changed between frames, so each new blend must be picked up without
    // assigning the material again. At 0.5 the result is the mean of both textures: half red, half
    // blue, no green.
    for (auto [lerp, want] : {Case{0.f, Color::red()}, {1.f, Color::blue()}, {0.5f, Color(0.5f, 0.f, 0.5f)}}) {
        picture.material->SetFloat("_TexLerp", lerp);
        runtime.StepFrame();
        auto frame = renderer.CaptureFrame();
        EXPECT_TRUE(Looks(At(frame, 200, 200), want)) << lerp;
    }
}

}  // namespace
