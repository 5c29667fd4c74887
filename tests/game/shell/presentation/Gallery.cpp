// The gallery scene's layout.
#include "tests/game/shell/presentation/Gallery.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "shell/presentation/ImageScroller.h"
#include "shell/presentation/OutlineFilter.h"
#include "shell/presentation/PolyWave.h"
#include "shell/scenes/ShellUi.h"

namespace popshop::testing {

namespace {

using namespace popshop::ui;
using engine::Color;
using engine::Vector2;
using engine::Vector3;

// Builds a fixed scene whose parts sit at known places, so that a drawn frame can be checked point
// by point. BuildGallery is the entry: it makes the canvas, puts a heading and a component in each
// area from top to bottom, and hands the Gallery struct to BuildPages, BuildMenu and BuildWorld,
// which fill in their own pointers. Most canvas items are placed from the bottom left corner with
// y up, while BuildWorld works in world units under its own camera. The struct only points at
// components that belong to the scene, so it is good for as long as that scene is loaded.
// MoveComet sets the comet's first place here and is then called by the owner of the struct as
// time goes on.
const Color kBrown = Hex("#5b3a29");

void Heading(engine::Transform& canvas, const char* text, Vector2 at) {
    Label(canvas, std::string("Heading ") + text, text, {BottomLeft, at, {300.f, 30.f}}, 22, kBrown,
          engine::TextAnchor::MiddleLeft);
}

// The default b has alpha 0, which means "not given", so a fully transparent right half cannot be
// asked for.
engine::SpritePtr Solid(const char* name, engine::render::Rgba8 a, engine::render::Rgba8 b = {0, 0, 0, 0}) {
    // A 16 × 16 picture: all `a`, or its left half `a` and right half `b` when b is given.
    engine::render::Image pixels(16, 16);
    // With b given, columns 0 to 7 take a and columns 8 to 15 take b.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) pixels.at(x, y) = (b.a == 0 || x < 8) ? a : b;
    auto texture = std::make_shared<engine::Texture2D>(std::move(pixels), name);
    return engine::Sprite::Create(texture, name);
}

// The full bar is a child that covers its frame exactly, 500 by 34 at the same corner. Wherever
// the gauge draws the bar back, the frame's empty colour shows.
GaugeX& Gauge(engine::Transform& canvas, const char* name, float y) {
    auto& frame = Picture(canvas, std::string(name) + "Frame", "", {BottomLeft, {125.f, y}, {500.f, 34.f}}, kGaugeEmpty);
    auto& bar = Picture(frame.transform(), name, "", {BottomLeft, {0.f, 0.f}, {500.f, 34.f}}, kGaugeFill);
    auto& gauge = bar.gameObject().AddComponent<GaugeX>();
    gauge.gauge = &bar.rectTransform();
    return gauge;
}

void BuildPages(engine::Transform& canvas, Gallery& g) {
    auto& view = MakeRect(canvas, "PageView", {BottomLeft, {195.f, 770.f}, {360.f, 130.f}});
    // The content is three views wide, so without the mask the neighbouring pages would be drawn
    // across the rest of the canvas.
    view.gameObject().AddComponent<engine::ui::RectMask2D>();
    // Three pages of 360 make 1080. The page count, the cell size and this width must change
    // together.
    auto& content = MakeRect(view, "Content", {BottomLeft, {0.f, 0.f}, {1080.f, 130.f}});
    auto& grid = content.gameObject().AddComponent<engine::ui::GridLayoutGroup>();
    grid.cellSize = {360.f, 130.f};
    const char* names[] = {"Page1", "Page2", "Page3"};
    for (int i = 0; i < 3; ++i) {
        // The starts 0, 360 and 720 are the places a single row of grid cells has, so the pages
        // stand right before and after layout.
        auto& page = Picture(content, names[i], "", {BottomLeft, {360.f * static_cast<float>(i), 0.f}, {360.f, 130.f}},
                             kPageColors[i]);
        Label(page.transform(), "Name", names[i], {Center, {0.f, 0.f}, {300.f, 60.f}}, 40, Color::white());
    }
    auto& prev = MakeButton(canvas, "PrevButton", "UI/Common/Button_Orange", "<", {BottomLeft, {90.f, 790.f}, {90.f, 90.f}}, 48);
    auto& next = MakeButton(canvas, "NextButton", "UI/Common/Button_Orange", ">", {BottomLeft, {570.f, 790.f}, {90.f, 90.f}}, 48);
    g.pages = &view.gameObject().AddComponent<PageScrollRect>();
    g.pages->content = &content;
    // The pages lie in one row, so only sideways scrolling is wanted.
    g.pages->vertical = false;
    g.pages->prevButton = &prev;
    g.pages->nextButton = &next;
}

void BuildMenu(engine::Transform& canvas, Gallery& g) {
    auto& gear = MakeButton(canvas, "Gear", "Shell/Icons/Gear", "", {Center, {0.f, 0.f}, {90.f, 90.f}});
    // static_cast checks nothing; it relies on the button's transform being a RectTransform.
    auto& gearRect = static_cast<engine::ui::RectTransform&>(gear.transform());
    // The button was made with centre anchors. Moving both anchors to the bottom left corner makes
    // the position on the next line count from there, as for the other items.
    gearRect.SetAnchors({0.f, 0.f}, {0.f, 0.f});
    gearRect.SetAnchoredPosition({655.f, 680.f});
    gear.gameObject().SetTag(DropDownMenu::MenuTag);
    auto& panel = Picture(canvas, "MenuPanel", "", {BottomLeft, {600.f, 410.f}, {110.f, 210.f}}, kMenuPanel);
    // With the pivot in the middle of the top edge, a change of height moves the bottom edge and
    // leaves the top where it is, under the gear.
    panel.rectTransform().SetPivot({0.5f, 1.f});
    // Set after the pivot, because the position is that of the pivot: the top edge is now at 628
    // and the bottom at 628 - 210 = 418, from x 600 to 710.
    panel.rectTransform().SetAnchoredPosition({655.f, 628.f});
    panel.gameObject().AddComponent<engine::ui::RectMask2D>();  // its icons fold away with it
    Label(panel.transform(), "Sound", "SE", {Top, {0.f, -20.f}, {100.f, 60.f}}, 44, kBrown);
    Label(panel.transform(), "Vibration", "Vib", {Top, {0.f, -100.f}, {100.f, 60.f}}, 44, kBrown);
    g.menu = &canvas.gameObject().AddComponent<DropDownMenu>();
    g.menu->settingsButton = &gear;
    g.menu->dropDownRectTransform = &panel.rectTransform();
    // The menu pointer is captured by value. Capturing g would leave a dangling reference, since
    // the struct is a local of BuildGallery that is returned.
    gear.onClick.AddListener([menu = g.menu] { menu->openCollapseMenu(); });
}

// Makes a flat square grid in the XZ plane, centred on the origin. It has (cells + 1) squared
// vertices and two triangles a cell: 12 cells give 169 vertices and 288 triangles. cells must be
// above 0, as the step divides by it.
engine::MeshPtr WaveGrid(int cells, float size) {
    auto mesh = std::make_shared<engine::Mesh>();
    const float step = size / static_cast<float>(cells);
    std::vector<int> triangles;
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x) {
            mesh->vertices.push_back({-size / 2 + step * static_cast<float>(x), 0.f, -size / 2 + step * static_cast<float>(z)});
            // Neighbouring vertices alternate between shades 0.75 and 1 in red and green, which
            // makes the cells tell apart while blue stays constant.
            const float shade = 0.75f + 0.25f * static_cast<float>((x + z) % 2);
            mesh->colors.push_back({0.29f * shade, 0.659f * shade, 0.941f, 1.f});
        }
    for (int z = 0; z < cells; ++z)
        for (int x = 0; x < cells; ++x) {
            // Vertices were pushed row by row, cells + 1 to a row. With 12 cells, z 1 and x 2 give
            // a = 15, b = 16, and in the next row c = 28, d = 29.
            const int a = z * (cells + 1) + x, b = a + 1, c = a + cells + 1, d = c + 1;
            // Both triangles share the edge b-c and wind the same way, so the whole grid faces one
            // side.
            triangles.insert(triangles.end(), {a, c, b, b, c, d});
        }
    mesh->SetTriangles(triangles);
    return mesh;
}

void BuildWorld(engine::Scene& scene, Gallery& g) {
    auto& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.transform().SetPosition({0.f, 0.f, -10.f});
    g.camera = &cameraObject.AddComponent<engine::Camera>();
    // The size is half the view's height: 9.6 units over 960 rows are 100 pixels a unit.
    g.camera->orthographicSize = 4.8f;  // 100 pixels a unit, the origin at the frame's middle
    g.camera->backgroundColor = kGalleryBackground;
    auto& outline = cameraObject.AddComponent<OutlineFilter>();
    // The filter takes a bit mask while SetLayer takes the index, so layer 9 is bit value 512
    // here.
    outline.outlineLayer = 1u << kOutlinedLayer;
    outline.color = kGlow;
    outline.width = 24.f;
    outline.cutOut = 1.f;  // the sprite itself shows through its glow

    auto& outlined = scene.CreateObject("Outlined");
    outlined.transform().SetPosition({-1.5f, -2.2f, 0.f});
    outlined.SetLayer(kOutlinedLayer);
    auto& sprite = outlined.AddComponent<engine::SpriteRenderer>();
    sprite.SetSprite(engine::SpriteLibrary::LoadOrPlaceholder("Shell/Icons/Popcorn"));
    outlined.transform().SetLocalScale({0.8f, 0.8f, 1.f});

    auto& sea = scene.CreateObject("Wave");
    sea.transform().SetPosition({0.9f, -2.3f, 0.f});
    // The grid is flat in XZ and the camera looks along Z, so untilted it would be seen edge-on as
    // a thin line.
    sea.transform().SetLocalEulerAngles({-65.f, 0.f, 0.f});  // tilted towards the camera
    sea.AddComponent<engine::MeshFilter>().SetSharedMesh(WaveGrid(12, 1.5f));
    sea.AddComponent<engine::MeshRenderer>();
    auto& wave = sea.AddComponent<PolyWave>();
    wave.waveHeight = 0.1f;
    wave.waveOriginPosition = {0.f, 0.f, 0.f};

    auto& comet = scene.CreateObject("Comet");
    // The line has an object of its own, outside the comet, so the comet's movement and its 0.45
    // scale do not carry over to it.
    auto& line = scene.CreateObject("Trail").AddComponent<engine::LineRenderer>();
    line.startWidth = 0.14f;
    line.endWidth = 0.02f;
    line.startColor = kTrail;
    line.endColor = Color(kTrail.r, kTrail.g, kTrail.b, 0.3f);
    auto& trail = comet.AddComponent<LimitTrailRenderer>();
    trail.time = 0.6f;
    trail.length = 4.f;
    trail.lineRendererArray.push_back(&line);
    comet.AddComponent<engine::SpriteRenderer>().SetSprite(engine::SpriteLibrary::LoadOrPlaceholder("Shapes/Star"));
    comet.GetComponent<engine::SpriteRenderer>()->color = kMenuPanel;
    comet.GetComponent<engine::SpriteRenderer>()->sortingOrder = 1;
    comet.transform().SetLocalScale({0.45f, 0.45f, 1.f});
    g.comet = &comet.transform();
    // Needs g.comet, set just above. At 0 seconds the comet starts at (1.2, -3.9).
    MoveComet(g, 0.f);
}

}  // namespace

void MoveComet(Gallery& gallery, float seconds) {
    const float angle = seconds * 3.f;
    gallery.comet->SetPosition({0.f + 1.2f * std::cos(angle), -3.9f + 0.45f * std::sin(angle), 0.f});
}

Gallery BuildGallery(engine::Scene& scene) {
    Gallery g;
    auto& canvas = MakeCanvas(scene, "Canvas", 0);
    Label(canvas, "Title", "Presentation gallery", {Top, {0.f, -30.f}, {700.f, 70.f}}, 46, kBrown);

    Heading(canvas, "Caption", {40.f, 1212.f});
    auto& captionBox = Picture(canvas, "CaptionBox", "UI/Common/Panel", {BottomLeft, {40.f, 1130.f}, {670.f, 76.f}});
    g.caption = &LabelOf<RichTextWithCaptionSpeed>(captionBox.transform(), "Caption", "",
                                                   {Center, {0.f, 0.f}, {640.f, 70.f}}, 38, kBrown);

    Heading(canvas, "Count-up", {40.f, 1085.f});
    g.counter = &LabelOf<TextWithCountUpInt>(canvas, "Counter", "0", {BottomLeft, {300.f, 1068.f}, {300.f, 60.f}}, 48,
                                             kBrown, engine::TextAnchor::MiddleRight);

    Heading(canvas, "Gauges 0.25 / 0.75", {40.f, 1030.f});
    g.quarter = &Gauge(canvas, "Quarter", 990.f);
    g.threeQuarters = &Gauge(canvas, "ThreeQuarters", 948.f);

    Heading(canvas, "Pages", {40.f, 908.f});
    BuildPages(canvas, g);

    Heading(canvas, "Cross-fade", {40.f, 725.f});
    auto& picture = Picture(canvas, "CrossFade", "", {BottomLeft, {60.f, 555.f}, {160.f, 160.f}});
    // This red is what a later Change blends away from.
    picture.sprite = Solid("Red", {233, 79, 55, 255});
    g.crossFade = &picture.gameObject().AddComponent<CustomFadeMaterial>();

    Heading(canvas, "Scrolled image", {270.f, 725.f});
    Heading(canvas, "Menu", {610.f, 725.f});
    auto& raw = MakeRect(canvas, "Scrolled", {BottomLeft, {290.f, 555.f}, {200.f, 160.f}}).gameObject();
    g.scrolled = &raw.AddComponent<engine::ui::RawImage>();
    g.scrolled->texture = Solid("Stripes", {255, 255, 255, 255}, {255, 159, 28, 255})->texture;
    // A quarter of the picture's width a second, so the stripes come round again after 4 s.
    raw.AddComponent<ImageScroller>().speedX = 0.25f;

    BuildMenu(canvas, g);
    Heading(canvas, "Outline, wave and trail", {40.f, 505.f});
    BuildWorld(scene, g);
    return g;
}

}  // namespace popshop::testing
