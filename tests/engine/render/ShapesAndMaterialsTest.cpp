// Line, trail and mesh renderers and the render modes of materials, on the recording backend.
#include <gtest/gtest.h>

#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/base/Log.h"
#include "engine/render/SceneRenderSupport.h"

namespace engine::render {
namespace {

using Shapes = test::RecordedScene;

TEST_F(Shapes, LineRibbonFollowsItsPointsWithTheGivenWidths) {
    auto& line = Make<LineRenderer>("line");
    std::vector<Vector3> points{{0, 0, 0}, {2, 0, 0}};
    line.SetPositions(points);
    line.startWidth = 0.5f;
    line.endWidth = 0.1f;
    line.startColor = Color::red();
    line.endColor = Color::blue();
    runtime.StepFrame();
    ASSERT_EQ(backend.draws().size(), 1u);
    const auto& v = backend.draws()[0].vertices;
    ASSERT_EQ(v.size(), 6u);  // one segment: two triangles
    Rect bounds = backend.draws()[0].Bounds();
    // The recorded scene shows 100 pixels to a unit, with the world origin at (270, 480) and y
    // growing downwards. Two units of line therefore start at x 270 and are 200 wide.
    EXPECT_NEAR(bounds.x, 270, 0.1f);
    EXPECT_NEAR(bounds.width, 200, 0.1f);
    EXPECT_NEAR(bounds.height, 50, 0.1f);  // the wide end, 0.5 units
    EXPECT_EQ(v[0].color, (Rgba8{255, 0, 0, 255}));

    // In local space the points follow the object. Raised by one unit, the line's centre moves
    // from y 480 to 380.
    line.useWorldSpace = false;
    line.transform().SetPosition({0, 1, 0});
    runtime.StepFrame();
    EXPECT_NEAR(backend.draws()[0].Bounds().center().y, 380, 0.1f);
    // The line has two points, so index 2 is the first one out of range.
    EXPECT_THROW(line.SetPosition(2, {}), std::out_of_range);
}

// Each 0.2 step is over the 0.1 minimum, so every frame of the first loop adds a point. After ten
// frames the ages run 0, 0.1, 0.2 and so on. Those up to 0.4 stay, which are the points of i = 5
// to 9, and the oldest is at x = 1.0. A time of 0.45 falls between two ages, so float rounding
// can't change the count.
TEST_F(Shapes, TrailKeepsPointsForItsTimeAndSkipsTinyMoves) {
    auto& trail = Make<TrailRenderer>("trail");
    trail.time = 0.45f;
    trail.minVertexDistance = 0.1f;
    for (int i = 0; i < 10; ++i) {
        trail.transform().SetPosition({i * 0.2f, 0, 0});
        runtime.StepFrame(0.1f);
    }
    // Points from the last 0.45 s only: the last five frames.
    EXPECT_EQ(trail.positionCount(), 5);
    EXPECT_NEAR(trail.GetPosition(0).x, 1.0f, 1e-4f);
    trail.transform().SetPosition({1.85f, 0, 0});  // less than 0.1 from the last point
    // The step is short so that the oldest point, now about 0.41 s old, stays as well. An
    // unchanged count then means that no point was added, not that one came as another went.
    runtime.StepFrame(0.01f);
    EXPECT_EQ(trail.positionCount(), 5);
    ASSERT_EQ(backend.draws().size(), 1u);
    for (int i = 0; i < 60; ++i) runtime.StepFrame(0.1f);  // still: every point ages out but one
    EXPECT_LE(trail.positionCount(), 1);
}

TEST_F(Shapes, MeshDrawsItsTrianglesAtTheObjectsPlacement) {
    auto& renderer = Make<MeshRenderer>("mesh", {1, 0, 0});
    auto& filter = renderer.gameObject().AddComponent<MeshFilter>();
    Mesh& mesh = filter.mesh();
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh.SetTriangles({0, 1, 2});
    // Indices are checked against the current vertices, so the vertices go in first. With three of
    // them the highest valid index is 2. The frame below still expects the triangle set before the
    // refused call.
    EXPECT_THROW(mesh.SetTriangles({0, 1, 3}), std::invalid_argument);
    runtime.StepFrame();
    ASSERT_EQ(backend.draws().size(), 1u);
    // The object stands at x = 1, so its local origin lands at 270 + 100 = 370. The third vertex,
    // one unit up, lands at 480 - 100 = 380.
    test::ExpectNear(backend.draws()[0].vertices[0].position, {370, 480});
    test::ExpectNear(backend.draws()[0].vertices[2].position, {370, 380});

    // The array is written directly, with no setter to announce the change, so the renderer must
    // pick up the new value on the next frame. Two units up gives 480 - 200 = 280.
    mesh.vertices[2] = {0, 2, 0};  // edited in place, drawn as edited
    runtime.StepFrame();
    test::ExpectNear(backend.draws()[0].vertices[2].position, {370, 280});
}

TEST_F(Shapes, RendererMaterialIsItsOwnCopy) {
    auto shared = std::make_shared<Material>(Shader::Find("Sprites/Default"), "Shared");
    auto& a = Make<SpriteRenderer>("a");
    auto& b = Make<SpriteRenderer>("b");
    a.SetSharedMaterial(shared);
    b.SetSharedMaterial(shared);
    // Asking for material() gives this renderer its own copy, and the colour goes there. The
    // shared material that b still uses stays white.
    a.material().SetColor(Color::red());
    EXPECT_EQ(b.sharedMaterial()->color(), Color::white());
    EXPECT_EQ(a.sharedMaterial()->name(), "Shared (Instance)");
    EXPECT_EQ(&a.material(), &a.material());  // one copy, made once
    // The capture has to exist before the failed lookup to hear its error.
    LogCapture log;
    EXPECT_EQ(Shader::Find("No/Such/Shader"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No/Such/Shader"));
}

TEST_F(Shapes, RenderModesDrawAsTheirMaterialSays) {
    auto main = Solid("main"), sub = Solid("sub");
    auto& sprite = Make<SpriteRenderer>("sprite");
    sprite.SetSprite(Sprite::Create(main, "main"));
    struct Case {
        const char* shader;
        float texLerp;
        std::vector<std::string> textures;
        // The alpha of each draw's first vertex, in draw order, matching the textures above.
        std::vector<std::uint8_t> alphas;
        BlendMode blend;
    };
    // A cross-fade at either end needs only one draw. In between, main is drawn at full alpha and
    // sub over it at the lerp value: 0.25 * 255 rounds to 64.
    const Case cases[] = {
        {"Sprites/Default", 0, {"main"}, {255}, BlendMode::Alpha},
        {"Particles/Additive", 0, {"main"}, {255}, BlendMode::Additive},
        {"Sprites/CrossFade", 0, {"main"}, {255}, BlendMode::Alpha},
        {"Sprites/CrossFade", 0.25f, {"main", "sub"}, {255, 64}, BlendMode::Alpha},  // sub over a whole main
        {"Sprites/CrossFade", 1, {"sub"}, {255}, BlendMode::Alpha},
    };
    for (const Case& c : cases) {
        // The same material copy serves every case, so shader, second texture and lerp are all set
        // again each time. The second texture is set even for shaders that must not draw it, which
        // the expected texture lists then confirm.
        Material& m = sprite.material();
        m.SetShader(Shader::Find(c.shader));
        m.SetTexture("_SubTex", sub);
        m.SetFloat(Shader::PropertyToID("_TexLerp"), c.texLerp);
        runtime.StepFrame();
        std::vector<std::string> textures;
        std::vector<std::uint8_t> alphas;
        for (const auto& d : backend.draws()) textures.push_back(d.texture), alphas.push_back(d.vertices[0].color.a);
        EXPECT_EQ(textures, c.textures) << c.shader << " " << c.texLerp;
        EXPECT_EQ(alphas, c.alphas) << c.shader << " " << c.texLerp;
        EXPECT_EQ(backend.draws()[0].blend, c.blend) << c.shader;
    }
}

TEST_F(Shapes, OutlineModeDrawsABlurredHaloBehindTheSprite) {
    auto& sprite = Make<SpriteRenderer>("sprite");
    sprite.SetSprite(Sprite::Create(Solid("dot", {255, 255, 255, 255}, 20, 20), "dot"));
    Material& m = sprite.material();
    m.SetShader(Shader::Find("Sprites/Outline"));
    m.SetColor("_GlowColor", Color(1, 0.5f, 0, 1));
    m.SetFloat("_OutlineWidth", 4);
    runtime.StepFrame();
    // Draw order decides what covers what: the halo comes first, so the sprite lands on top of it.
    ASSERT_EQ(backend.draws().size(), 2u);
    const RecordedDraw& halo = backend.draws()[0];
    EXPECT_EQ(halo.texture, "dot (halo)");
    // 8 texture pixels of room on each side of the 20-pixel sprite shown 20 pixels wide.
    EXPECT_NEAR(halo.Bounds().width, 36, 0.1f);
    // The sprite takes up texels 8 to 27 of the 36. The point (5, 18) is thus three texels outside
    // its left edge, halfway down, and (18, 18) is in the middle. Green of 0.5 there comes from
    // the glow colour, as the sprite itself is white.
    const Texture2D& glow = *halo.texturePtr;
    EXPECT_EQ(glow.width(), 36);
    EXPECT_GT(glow.GetPixel(5, 18).a, 0.2f);   // the glow reaches past the sprite's edge
    EXPECT_EQ(glow.GetPixel(0, 0).a, 0.f);     // and fades out before the corner
    EXPECT_NEAR(glow.GetPixel(18, 18).g, 0.5f, 0.01f);
}

}  // namespace
}  // namespace engine::render
