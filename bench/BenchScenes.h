// Scenes the frame benchmarks share: a field of sprites seen by the main camera, a shop-like
// scroll list of UI elements, and a walled pan of tumbling corn pieces with a trigger over it,
// plus a finger that drags the list; and a lively screen of sprites that move and turn, bodies
// that fall onto a floor and come to rest, and texts that change every frame. Header-only: each
// benchmark is its own program.
#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/Colliders2D.h"
#include "engine/physics/PhysicsCallbacks2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/ShapeRasterizer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace bench {

// The two backends every frame benchmark is measured on, at the game's 540 x 960.
inline std::unique_ptr<engine::render::NullRenderBackend> RecordingBackend() {
    return std::make_unique<engine::render::NullRenderBackend>(540, 960);
}
inline std::unique_ptr<engine::render::SdlRenderBackend> SoftwareBackend() {
    return engine::render::SdlRenderBackend::CreateHeadless(540, 960);
}

inline std::vector<engine::SpritePtr> ShapeSprites() {
    using namespace engine;
    std::vector<SpritePtr> sprites;
    for (render::ShapeKind kind : {render::ShapeKind::Circle, render::ShapeKind::RoundRect, render::ShapeKind::Ellipse,
                                   render::ShapeKind::Circle, render::ShapeKind::RoundRect}) {
        render::Image image(100, 100);
        render::Shape shape;
        shape.kind = kind;
        shape.rect = {4, 4, 92, 92};
        shape.radius = kind == render::ShapeKind::Circle ? 46.f : 20.f;
        shape.center = {50, 50};
        shape.fill = Color(0.9f, 0.6f, 0.2f, 1);
        shape.outline = Color(0.3f, 0.2f, 0.1f, 1);
        shape.outlineWidth = 4;
        render::DrawShape(image, shape);
        sprites.push_back(Sprite::Create(std::make_shared<Texture2D>(std::move(image)), "shape"));
    }
    return sprites;
}

// The main camera: 100 pixels per unit on a 960-pixel screen.
inline void BuildMainCamera() {
    using namespace engine;
    auto& cameraObject = GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.transform().SetPosition({0, 0, -10});
    cameraObject.AddComponent<Camera>().orthographicSize = 4.8f;
}

// The main camera and `count` sprites in rows of 20, a few sorting orders, every seventh turned.
inline void BuildSprites(int count) {
    using namespace engine;
    static const std::vector<SpritePtr> sprites = ShapeSprites();
    BuildMainCamera();
    for (int i = 0; i < count; ++i) {
        auto& object = GameObject::Create("sprite");
        object.transform().SetPosition({(i % 20) * 0.27f - 2.6f, (i / 20) * 0.6f - 4.5f, 0});
        object.transform().SetLocalScale({0.4f, 0.4f, 1});
        if (i % 7 == 0) object.transform().SetEulerAngles({0, 0, 30.f});
        auto& renderer = object.AddComponent<SpriteRenderer>();
        renderer.SetSprite(sprites[static_cast<std::size_t>(i) % sprites.size()]);
        renderer.sortingOrder = i % 3;
        renderer.color = Color(1, 1, 1, 0.9f);
    }
}

// A screen-space canvas scaled from the reference size.
inline engine::ui::Canvas& BuildCanvas() {
    using namespace engine::ui;
    auto& root = engine::GameObject::Create("Canvas");
    root.AddComponent<RectTransform>();
    root.AddComponent<CanvasScaler>();
    return root.AddComponent<Canvas>();
}

inline engine::ui::RectTransform& UiRect(const std::string& name, engine::Transform& parent, engine::Vector2 size) {
    auto& rt = engine::GameObject::Create(name, &parent).AddComponent<engine::ui::RectTransform>();
    rt.SetSizeDelta(size);
    return rt;
}

// A scroll view with a vertical layout of `rows` rows of 5 elements each (backdrop, icon,
// label, a button with its caption): 40 rows make 200.
inline void BuildShopList(int rows) {
    using namespace engine::ui;
    auto& canvas = BuildCanvas();
    auto& view = UiRect("View", canvas.transform(), {700, 1100});
    view.gameObject().AddComponent<Image>();
    view.gameObject().AddComponent<RectMask2D>();
    auto& scroll = view.gameObject().AddComponent<ScrollRect>();
    scroll.horizontal = false;
    auto& content = UiRect("Content", view, {700, 0});
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    auto& group = content.gameObject().AddComponent<VerticalLayoutGroup>();
    group.spacing = 8;
    group.childForceExpandHeight = false;
    group.childControlHeight = false;
    content.gameObject().AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    scroll.content = &content;
    for (int i = 0; i < rows; ++i) {
        auto& row = UiRect("Row" + std::to_string(i), content, {700, 120});
        row.gameObject().AddComponent<Image>().color = {1.f, 0.95f, 0.85f, 1.f};
        auto& icon = UiRect("Icon", row, {96, 96});
        icon.SetAnchoredPosition({-280, 0});
        icon.gameObject().AddComponent<Image>().color = {0.9f, 0.6f, 0.2f, 1.f};
        auto& label = UiRect("Label", row, {300, 60});
        auto& text = label.gameObject().AddComponent<Text>();
        text.fontSize = 28;
        text.color = engine::Color::black();
        text.SetText("Caramel popcorn " + std::to_string(i));
        auto& buttonRect = UiRect("Buy", row, {160, 80});
        buttonRect.SetAnchoredPosition({250, 0});
        buttonRect.gameObject().AddComponent<Image>().color = {0.3f, 0.8f, 0.4f, 1.f};
        buttonRect.gameObject().AddComponent<Button>();
        auto& caption = UiRect("Caption", buttonRect, {160, 80});
        auto& price = caption.gameObject().AddComponent<Text>();
        price.fontSize = 26;
        price.SetText("120");
    }
}

// A finger that drags the list up and down, one step per frame, so pointer events, raycasts
// and scrolling all run.
class ListDrag {
public:
    void Step(engine::ScriptedInput& input) {
        if (!down_) {
            input.Press({270, y_});
            down_ = true;
            return;
        }
        y_ = y_ > 700.f ? 300.f : y_ + 7.f;
        if (y_ == 300.f) {
            input.Release({270, 707});
            down_ = false;
        } else {
            input.Move({270, y_});
        }
    }

private:
    float y_ = 300.f;
    bool down_ = false;
};

class TriggerStayCounter : public engine::Component, public engine::PhysicsCallbacks2D {
public:
    int stays = 0;
    void OnTriggerStay2D(engine::Collider2D&) override { ++stays; }
};

// `pieces` corn pieces in rows of 20 inside a walled pan, with a trigger area over them; by
// default they never sleep, so every step moves them all.
inline void BuildCornPan(int pieces, engine::RigidbodySleepMode2D sleep = engine::RigidbodySleepMode2D::NeverSleep) {
    using namespace engine;
    auto& pan = GameObject::Create("pan");
    pan.AddComponent<EdgeCollider2D>().SetPoints({{-4.f, 6.f}, {-4.f, -2.f}, {4.f, -2.f}, {4.f, 6.f}});
    auto& area = GameObject::Create("area");
    auto& box = area.AddComponent<BoxCollider2D>();
    box.SetSize({8.f, 4.f});
    box.SetIsTrigger(true);
    area.AddComponent<TriggerStayCounter>();
    for (int i = 0; i < pieces; ++i) {
        auto& corn = GameObject::Create("corn");
        corn.transform().SetPosition(Vector3(-3.5f + 0.35f * float(i % 20), -1.5f + 0.35f * float(i / 20), 0.f));
        corn.AddComponent<CircleCollider2D>().SetRadius(0.15f);
        corn.AddComponent<Rigidbody2D>().SetSleepMode(sleep);
    }
}

// Circles round its starting point and turns, a little differently for each sprite.
class Wanderer : public engine::Component {
public:
    engine::Vector3 home;
    float phase = 0.f;

protected:
    void Update() override {
        float t = engine::Time::time() + phase;
        transform().SetPosition(home + engine::Vector3(0.3f * std::cos(t), 0.3f * std::sin(t), 0.f));
        transform().SetEulerAngles({0, 0, 90.f * t});
    }
};

// Shows a new number every frame.
class Ticker : public engine::Component {
public:
    engine::ui::Text* text = nullptr;
    int count = 0;

protected:
    void Update() override { text->SetText("Coins " + std::to_string(count++ * 37)); }
};

// `count` small sprites (about 30 pixels across) spread over the screen, each moving and turning.
inline void BuildWanderingSprites(int count) {
    using namespace engine;
    static const std::vector<SpritePtr> sprites = ShapeSprites();
    for (int i = 0; i < count; ++i) {
        auto& object = GameObject::Create("wanderer");
        object.transform().SetLocalScale({0.3f, 0.3f, 1});
        auto& wanderer = object.AddComponent<Wanderer>();
        wanderer.home = {(i % 15) * 0.33f - 2.3f, (i / 15) * 0.45f - 4.3f, 0};
        wanderer.phase = 0.37f * i;
        auto& renderer = object.AddComponent<SpriteRenderer>();
        renderer.SetSprite(sprites[static_cast<std::size_t>(i) % sprites.size()]);
        renderer.sortingOrder = i % 3;
    }
}

// A static floor between two walls and `count` dynamic crates in staggered rows above it, left
// to fall, pile up and come to rest.
inline void BuildFallingBodies(int count) {
    using namespace engine;
    auto& floor = GameObject::Create("floor");
    floor.AddComponent<EdgeCollider2D>().SetPoints({{-4.5f, 2.f}, {-4.5f, -4.f}, {4.5f, -4.f}, {4.5f, 2.f}});
    for (int i = 0; i < count; ++i) {
        auto& body = GameObject::Create("body");
        float stagger = (i / 25) % 2 == 0 ? 0.f : 0.15f;
        body.transform().SetPosition({-4.f + 0.32f * float(i % 25) + stagger, -2.f + 0.4f * float(i / 25), 0.f});
        body.AddComponent<BoxCollider2D>().SetSize({0.25f, 0.25f});
        body.AddComponent<Rigidbody2D>();
    }
}

// A canvas with `count` labels in a grid, each given a new text every frame.
inline void BuildTickingTexts(int count) {
    using namespace engine::ui;
    auto& canvas = BuildCanvas();
    for (int i = 0; i < count; ++i) {
        auto& rect = UiRect("Label", canvas.transform(), {180, 26});
        rect.SetAnchoredPosition({(i % 4) * 185.f - 280.f, (i / 4) * 26.f - 640.f});
        auto& text = rect.gameObject().AddComponent<Text>();
        text.fontSize = 22;
        text.color = engine::Color(0.2f, 0.1f, 0.05f, 1.f);
        rect.gameObject().AddComponent<Ticker>().text = &text;
    }
}

}  // namespace bench
