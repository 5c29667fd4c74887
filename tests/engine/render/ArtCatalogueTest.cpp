// The art catalogue: reading recipes, drawing shapes, how sprites are found by path, and clips
// that swap a sprite renderer's sprite.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/TestRuntime.h"
#include "engine/core/Time.h"
#include "engine/render/ArtCatalogue.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/RenderTestSupport.h"

namespace engine::render {
namespace {

// Good recipes, and three bad ones that the reading test expects to be logged and skipped.
constexpr const char* kGoodSprites = R"(
  "Shapes/Dot": { "size": [40, 40], "pivot": [0.5, 0],  "pixelsPerUnit": 50, "border": [1, 2, 3, 4],
    "shapes": [ { "type": "circle", "at": [20, 20], "radius": 16, "fill": "#ff0000ff",
                  "outline": "#0000ffff", "outlineWidth": 4 } ] },
  "Shapes/Bar": { "size": [100, 20],
    "shapes": [ { "type": "roundRect", "rect": [0, 0, 100, 20], "radius": 10, "fill": "#ffffffff", "fillBottom": "#000000ff" } ] },
  "Shapes/Tri": { "size": [30, 30],
    "shapes": [ { "type": "polygon", "points": [[0, 30], [15, 0], [30, 30]], "fill": "#00ff00ff" },
                { "type": "line", "points": [[0, 2], [30, 2]], "width": 2, "outline": "#000000ff" } ] },
  "Shapes/Label": { "size": [64, 64],
    "shapes": [ { "type": "text", "text": "A", "at": [32, 32], "size": 40, "fill": "#000000ff", "bold": true } ] })";
// Each entry fails in its own way: a missing size, an unreadable colour and an unknown shape type.
constexpr const char* kBadSprites = R"(
  "Bad/NoSize": { "shapes": [] },
  "Bad/Colour": { "size": [4, 4], "shapes": [ { "type": "circle", "at": [2, 2], "radius": 2, "fill": "red-ish" } ] },
  "Bad/Kind": { "size": [4, 4], "shapes": [ { "type": "star" } ] })";

std::string Catalogue(bool withBadOnes) {
    // The comma is added only when bad entries follow, because a trailing comma would make the
    // whole text invalid JSON and no entry could be tested.
    return std::string(R"({ "sprites": {)") + kGoodSprites + (withBadOnes ? std::string(",") + kBadSprites : "") + "} }";
}

TEST(ArtCatalogue, ReadsGoodEntriesAndLogsAndSkipsBadOnes) {
    LogCapture log;
    ArtCatalogue catalogue;
    catalogue.LoadText(Catalogue(true), "test.json");
    // Paths come back sorted, not in the order of the text, where Dot stands before Bar.
    EXPECT_EQ(catalogue.Paths(), (std::vector<std::string>{"Shapes/Bar", "Shapes/Dot", "Shapes/Label", "Shapes/Tri"}));
    for (const char* bad : {"Bad/NoSize", "Bad/Colour", "Bad/Kind"}) {
        EXPECT_EQ(catalogue.Find(bad), nullptr);
        // The quotes are part of the searched text, so the message must name the exact path.
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("\"") + bad + "\"")) << bad;
    }
    EXPECT_TRUE(log.Contains("test.json"));
    const SpriteRecipe* dot = catalogue.Find("Shapes/Dot");
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->pixelsPerUnit, 50.f);
    EXPECT_EQ(dot->pivot, (Vector2{0.5f, 0.f}));
    EXPECT_EQ(dot->border, (Vector4{1, 2, 3, 4}));

    // An array at the top level is no catalogue, so the whole text is refused. The four sprites
    // read before it must survive the failed load.
    catalogue.LoadText("[1, 2]", "broken.json");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "broken.json"));
    EXPECT_EQ(catalogue.size(), 4u);
}

TEST(ArtCatalogue, DrawsFillsOutlinesGradientsAndText) {
    ArtCatalogue catalogue;
    catalogue.LoadText(Catalogue(false), "test.json");
    Image dot = ArtCatalogue::Draw(*catalogue.Find("Shapes/Dot"));
    EXPECT_EQ(dot.at(20, 20), (Rgba8{255, 0, 0, 255}));  // centre: fill
    // This pixel lies about 14.5 from the centre at (20, 20). That is inside the radius of 16 and
    // within the 4-wide outline, so blue covers the red fill.
    EXPECT_EQ(dot.at(20, 5), (Rgba8{0, 0, 255, 255}));   // just inside the edge: outline
    EXPECT_EQ(dot.at(1, 1).a, 0);                        // outside the circle

    Image bar = ArtCatalogue::Draw(*catalogue.Find("Shapes/Bar"));
    // A straight blend over 20 rows gives roughly 236 at row 1 and 19 at row 18. The wide bounds
    // leave room for how a row is sampled.
    EXPECT_GT(bar.at(50, 1).r, 200);  // white at the top, black at the bottom
    EXPECT_LT(bar.at(50, 18).r, 50);
    // A radius of 10 on a bar 20 high turns each end into a half circle, which leaves the corner
    // pixel empty.
    EXPECT_EQ(bar.at(0, 0).a, 0);     // rounded corner

    Image tri = ArtCatalogue::Draw(*catalogue.Find("Shapes/Tri"));
    EXPECT_EQ(tri.at(15, 25), (Rgba8{0, 255, 0, 255}));
    // At y = 10 the triangle's sides are at x = 10 and x = 20, so x = 2 is outside it although it
    // is inside the image.
    EXPECT_EQ(tri.at(2, 10).a, 0);
    // Shapes are painted in list order. The triangle also covers this pixel, so black shows that
    // the later line went on top.
    EXPECT_EQ(tri.at(15, 2), (Rgba8{0, 0, 0, 255}));  // the line over the tip

    Image label = ArtCatalogue::Draw(*catalogue.Find("Shapes/Label"));
    PixelRect ink = test::InkBounds(label);
    EXPECT_GT(ink.height, 20);
    // The text's `at` is its centre, not its left edge. The tolerance of 3 allows for the uneven
    // space a font leaves around a letter.
    EXPECT_NEAR(ink.x + ink.width / 2, 32, 3);
}

// Gives each test its own resource root on disk. The root and the sprite cache are shared by the
// whole process, so both are put back or emptied afterwards, or one test's sprites would show up
// in the next.
class SpriteFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name keeps the folders of this fixture apart within a run. A folder left over
        // from an earlier run under the same name is removed before use.
        root = std::filesystem::temp_directory_path() /
               ("popshop-sprites-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "art");
        // Tests write PNG files here, and opening an output file does not create its folder.
        std::filesystem::create_directories(root / "Shapes");
        std::ofstream(root / "art" / "shapes.json") << Catalogue(false);
        previousRoot = Resources::root();
        Resources::SetRoot(root);
        // Cleared after the root changes, so that nothing loaded from the previous root can answer
        // for a path in this one.
        SpriteLibrary::Clear();
    }
    void TearDown() override {
        Resources::SetRoot(previousRoot);
        SpriteLibrary::Clear();
        std::filesystem::remove_all(root);
    }
    std::filesystem::path root, previousRoot;
};

TEST_F(SpriteFiles, CatalogueSpritesAreDrawnOnceAndCached) {
    SpritePtr dot = SpriteLibrary::Load("Shapes/Dot");
    ASSERT_TRUE(dot);
    EXPECT_EQ(dot->texture->width(), 40);
    // 40 pixels at 50 pixels per unit make 0.8 units on each side.
    EXPECT_EQ(dot->worldSize(), (Vector2{0.8f, 0.8f}));
    EXPECT_EQ(dot->texture->GetPixel(20, 20), Color::red());
    // Pointers are compared, so an equal picture drawn a second time would fail.
    EXPECT_EQ(SpriteLibrary::Load("Shapes/Dot"), dot);
}

TEST_F(SpriteFiles, APngAtThePathWinsAndKeepsTheCataloguePivot) {
    Image green(8, 4, {0, 255, 0, 255});
    // The file must exist before the first Load of this path, since a loaded sprite is cached. Its
    // 8 by 4 size tells it apart from the 40 by 40 recipe.
    ASSERT_TRUE(green.SavePng(root / "Shapes" / "Dot.png"));
    SpritePtr dot = SpriteLibrary::Load("Shapes/Dot");
    ASSERT_TRUE(dot);
    EXPECT_EQ(dot->texture->width(), 8);
    EXPECT_EQ(dot->texture->GetPixel(3, 3), Color::green());
    // A PNG carries no pivot, so this value can only come from the recipe under the same path.
    EXPECT_EQ(dot->pivot, (Vector2{0.5f, 0.f}));
}

TEST_F(SpriteFiles, AMissingSpriteIsNoneOrThePlaceholder) {
    LogCapture log;
    EXPECT_EQ(SpriteLibrary::Load("Shapes/Nothing"), nullptr);
    SpritePtr shown = SpriteLibrary::LoadOrPlaceholder("Shapes/Nothing");
    ASSERT_TRUE(shown);
    // The catalogue in this root has no Engine/Placeholder entry, so the placeholder has to be
    // available without one.
    EXPECT_EQ(shown, SpriteLibrary::Placeholder());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Shapes/Nothing"));
    // A white card with a red mark in the middle.
    const Texture2D& card = *shown->texture;
    EXPECT_EQ(card.GetPixel(10, 32), Color::white());
    int red = 0;
    // Counts strongly red pixels in the middle 32 by 32 block; each comparison adds 0 or 1.
    for (int y = 16; y < 48; ++y)
        for (int x = 16; x < 48; ++x) red += card.GetPixel(x, y).r > 0.6f && card.GetPixel(x, y).g < 0.3f;
    EXPECT_GT(red, 40);
    // A broken PNG is reported and falls back to the catalogue.
    std::ofstream(root / "Shapes" / "Bar.png") << "not a png";
    SpritePtr bar = SpriteLibrary::Load("Shapes/Bar");
    ASSERT_TRUE(bar);
    // A width of 100 is the recipe's, so the unreadable file did not block the path.
    EXPECT_EQ(bar->texture->width(), 100);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Bar.png"));
}

TEST_F(SpriteFiles, AnimationClipsRecolourAndReSpriteASpriteRenderer) {
    TestRuntime rt;
    LogCapture log;
    GameObject& customer = GameObject::Create("customer");
    // The clip finds its target by the path "Body" below the animator's object, so the name and
    // the parent must match the curves set further down.
    GameObject& body = GameObject::Create("Body", &customer.transform());
    auto& renderer = body.AddComponent<SpriteRenderer>();
    renderer.color = Color(1.f, 0.5f, 0.25f, 1.f);
    auto clip = std::make_shared<AnimationClip>("customer_walk");
    // The curve falls from 1 at time 0 to 0 at time 1, so its value is 1 - t: 0.75 at 0.25 and 0.4
    // at 0.6.
    clip->SetCurve("Body", AnimatedProperty::ColorA, AnimationCurve::Linear(0.f, 1.f, 1.f, 0.f));
    clip->SetCurve("Body", AnimatedProperty::ColorR, AnimationCurve::Linear(0.f, 1.f, 1.f, 0.f));
    // Sprite keys are steps, each holding until the next. Time 0.25 shows Dot, 0.6 shows Bar, and
    // 0.9 is past the key whose sprite does not exist, which yields the placeholder.
    clip->SetSpriteKeys("Body", {{0.f, "Shapes/Dot"}, {0.5f, "Shapes/Bar"}, {0.8f, "Shapes/Nothing"}});
    auto controller = std::make_shared<AnimatorController>();
    controller->AddLayer("Base Layer").AddState("Walk", clip);
    customer.AddComponent<Animator>().SetController(controller);

    struct Case { float at; float red, alpha; const char* sprite; };
    // A frame of zero length comes first, so that clip time and Time::time() start together. The
    // cases rely on the two staying equal.
    rt.StepFrame(0.f);
    for (auto [at, red, alpha, sprite] : {Case{0.25f, 0.75f, 0.75f, "Shapes/Dot"},
                                          {0.6f, 0.4f, 0.4f, "Shapes/Bar"},
                                          {0.9f, 0.1f, 0.1f, "Engine/Placeholder"}}) {
        // Steps by the distance to the wanted time, for example 0.35 from 0.25 to 0.6. The cases
        // must therefore stay in rising order, or a step would be negative.
        rt.StepFrame(at - Time::time());
        EXPECT_NEAR(renderer.color.r, red, 1e-4f) << at;
        EXPECT_NEAR(renderer.color.a, alpha, 1e-4f) << at;
        EXPECT_FLOAT_EQ(renderer.color.g, 0.5f) << "unkeyed channels stay";
        // The placeholder has no recipe in this catalogue, so its name serves here only as a
        // marker.
        const SpritePtr want = std::string(sprite) == "Engine/Placeholder" ? SpriteLibrary::Placeholder()
                                                                           : SpriteLibrary::Load(sprite);
        EXPECT_EQ(renderer.sprite(), want) << at;
    }
    // A sprite set from code lasts only until the clip samples its key again.
    SpritePtr own = SpriteLibrary::Load("Shapes/Tri");
    renderer.SetSprite(own);
    EXPECT_EQ(renderer.sprite(), own);
    rt.StepFrame(0.01f);
    EXPECT_EQ(renderer.sprite(), SpriteLibrary::Placeholder());
}

TEST_F(SpriteFiles, AClipKeyLeavingTheRootIsReportedOnceAndChangesNothing) {
    TestRuntime rt;
    LogCapture log;
    GameObject& sign = GameObject::Create("sign");
    auto& renderer = sign.AddComponent<SpriteRenderer>();
    SpritePtr dot = SpriteLibrary::Load("Shapes/Dot");
    // A sprite is set beforehand so that a change would be seen. A refused path must leave it
    // alone, unlike a missing sprite, which is replaced by the placeholder.
    renderer.SetSprite(dot);
    auto clip = std::make_shared<AnimationClip>("sign_swap");
    clip->SetSpriteKeys("", {{0.f, "../outside"}});
    auto controller = std::make_shared<AnimatorController>();
    controller->AddLayer("Base Layer").AddState("Swap", clip);
    sign.AddComponent<Animator>().SetController(controller);
    // The single key applies to all five frames, so the bad path comes up repeatedly while the log
    // may mention it once.
    rt.StepFrames(5, 0.1f);
    EXPECT_EQ(renderer.sprite(), dot);
    int reports = 0;
    for (const auto& entry : log.Entries()) reports += entry.message.find("../outside") != std::string::npos;
    EXPECT_EQ(reports, 1);
}

TEST_F(SpriteFiles, PathsLeavingTheRootAreRefused) {
    // A missing sprite gives null, but a path that climbs out of the root or is absolute throws,
    // so callers cannot confuse the two.
    EXPECT_THROW(SpriteLibrary::Load("../secret"), ResourcePathError);
    EXPECT_THROW(SpriteLibrary::Load("/etc/passwd"), ResourcePathError);
}

}  // namespace
}  // namespace engine::render

namespace engine::render {
namespace {

TEST(ShippedArt, EveryCatalogueSpriteReadsCleanlyAndDrawsSomething) {
    LogCapture log;
    ArtCatalogue catalogue;
    catalogue.LoadFolder(std::filesystem::path(POPSHOP_SOURCE_DIR) / "assets" / "art");
    // The message is streamed only when the check fails, which means there is an entry, so front()
    // is never called on an empty list.
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
    ASSERT_NE(catalogue.Find("Engine/Placeholder"), nullptr);
    for (const char* path : {"UI/Common/Button_Green", "UI/Common/Gauge_Frame", "UI/Common/Gauge_Fill", "UI/Common/Panel"})
        EXPECT_NE(catalogue.Find(path), nullptr) << path;
    for (const std::string& path : catalogue.Paths()) {
        const SpriteRecipe& recipe = *catalogue.Find(path);
        // More than a twentieth of the area must carry ink: a 100 by 20 sprite needs over 100
        // pixels.
        EXPECT_GT(test::InkPixels(ArtCatalogue::Draw(recipe)), recipe.width * recipe.height / 20) << path;
        // A sliced sprite's borders must leave a middle to stretch.
        EXPECT_LT(recipe.border.x + recipe.border.z, recipe.width) << path;
        // x and z are taken from the width, y and w from the height. Equality fails too, because
        // it would leave a middle of zero size.
        EXPECT_LT(recipe.border.y + recipe.border.w, recipe.height) << path;
    }
}

}  // namespace
}  // namespace engine::render
