// Builders for canvases, rectangles, pictures, labels and buttons.
#include "shell/scenes/ShellUi.h"

#include "core/ColorExtensions.h"
#include "shell/LocalizedText.h"
#include "shell/presentation/ButtonEventReceiver.h"

#include <cstdlib>

#include "engine/core/Scene.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"

namespace popshop::ui {

// These builders assemble UI objects and return a reference to the component that callers go on to
// adjust. Placed elements go through MakeRect: Picture puts an image on such a rectangle, and
// Still, MakeButton and GaugeBar each start from a Picture and change what they need. TermLabel
// and TermButton build the plain version first, then hand its text component to LocalizedText.
// Nothing is kept between calls, so the object tree holds all the state.
engine::Color Hex(const char* rrggbb, float alpha) { return ColorExtensions::FromColorCode(rrggbb, alpha); }

engine::ui::RectTransform& MakeCanvas(engine::Scene& scene, const std::string& name, int sortingOrder) {
    return MakeCanvasOn(scene.CreateObject(name), sortingOrder);
}

engine::ui::RectTransform& MakeCanvasOn(engine::GameObject& object, int sortingOrder) {
    auto& rect = object.AddComponent<engine::ui::RectTransform>();
    auto& scaler = object.AddComponent<engine::ui::CanvasScaler>();
    // At 0 the width alone decides the scale and the height follows the screen. Against the
    // 750-wide reference, a 1500 x 3000 screen scales by 2 and leaves a canvas of 750 x 1500
    // units, so content should hang from the top or bottom and not count on a height of 1334.
    scaler.matchWidthOrHeight = 0.f;
    auto& canvas = object.AddComponent<engine::ui::Canvas>();
    canvas.sortingOrder = sortingOrder;
    return rect;
}

engine::ui::RectTransform& MakeRect(engine::Transform& parent, const std::string& name, const Place& place) {
    auto& object = engine::GameObject::Create(name, &parent);
    auto& rect = object.AddComponent<engine::ui::RectTransform>();
    // Both anchors at one point make the size delta the real size, whatever the parent measures.
    // With the pivot at the same point, the position is the gap between matching edges: Top with
    // position {0, -60} and size {620, 240} spans from 60 to 300 units below the parent's top.
    rect.SetAnchors(place.anchor, place.anchor);
    rect.SetPivot(place.anchor);
    rect.SetSizeDelta(place.size);
    rect.SetAnchoredPosition(place.position);
    return rect;
}

engine::ui::RectTransform& Fill(engine::Transform& parent, const std::string& name) {
    auto& object = engine::GameObject::Create(name, &parent);
    auto& rect = object.AddComponent<engine::ui::RectTransform>();
    // With the anchors at opposite corners the size delta is added to the parent's size, so zero
    // means an exact fit that follows the parent when it resizes.
    rect.SetAnchors({0.f, 0.f}, {1.f, 1.f});
    rect.SetSizeDelta({0.f, 0.f});
    rect.SetAnchoredPosition({0.f, 0.f});
    return rect;
}

engine::ui::Image& Picture(engine::Transform& parent, const std::string& name, const std::string& sprite,
                           const Place& place, engine::Color tint) {
    auto& image = MakeRect(parent, name, place).gameObject().AddComponent<engine::ui::Image>();
    // An empty path leaves the image without a sprite, so only the tint shows. A path that cannot
    // be found still gets a placeholder. Sliced stretches the middle of a bordered sprite and
    // keeps its corners, so one picture serves many sizes.
    if (!sprite.empty()) {
        image.sprite = engine::SpriteLibrary::LoadOrPlaceholder(sprite);
        image.type = engine::ui::Image::Type::Sliced;
    }
    image.color = tint;
    return image;
}

engine::ui::Image& Still(engine::Transform& parent, const std::string& name, const std::string& sprite,
                         const Place& place) {
    auto& image = Picture(parent, name, sprite, place);
    image.raycastTarget = false;
    image.preserveAspect = true;
    return image;
}

engine::ui::Button& MakeButton(engine::Transform& parent, const std::string& name, const std::string& sprite,
                               const std::string& text, const Place& place, int fontSize, engine::Color textColor) {
    auto& image = Picture(parent, name, sprite, place);
    auto& button = image.gameObject().AddComponent<engine::ui::Button>();
    // The receiver sits on the same object as the image and the button, because that is the object
    // the tap lands on.
    image.gameObject().AddComponent<ButtonEventReceiver>().onClickPlaySEFilename = ButtonEventReceiver::ButtonTap;
    if (!text.empty()) {
        // The label covers the whole button, raised by 4 units, so it must let taps through to the
        // image below.
        auto& label = Label(image.transform(), "Label", text, {Center, {0.f, 4.f}, place.size}, fontSize, textColor);
        label.raycastTarget = false;
    }
    return button;
}

engine::ui::Text& TermLabel(engine::Transform& parent, const std::string& name, const std::string& term,
                            const Place& place, int fontSize, engine::Color color, engine::TextAnchor alignment) {
    return LocalizedText::Localize(Label(parent, name, "", place, fontSize, color, alignment), term);
}

engine::ui::Button& TermButton(engine::Transform& parent, const std::string& name, const std::string& sprite,
                               const std::string& term, const Place& place, int fontSize, engine::Color textColor) {
    auto& button = MakeButton(parent, name, sprite, term, place, fontSize, textColor);
    // MakeButton received the term as its text only so that a label exists to localise. With an
    // empty term there is no label, the search finds nothing and the button comes back as a bare
    // picture.
    if (auto* label = button.gameObject().GetComponentInChildren<engine::ui::Text>()) LocalizedText::Localize(*label, term);
    return button;
}

engine::ui::ScrollRect& VerticalScrollList(engine::ui::RectTransform& view, float width, float spacing, int paddingTop,
                                           int paddingBottom) {
    // The height starts at 0 and is set by the fitter from the layout. Three rows of 100 with
    // spacing 10 and paddings of 20 give 20 + 300 + 20 + 20 = 360. Anchor and pivot at the top
    // make the list grow downwards as rows are added.
    auto& content = MakeRect(view, "Content", {Top, {0.f, 0.f}, {width, 0.f}});
    auto& layout = content.gameObject().AddComponent<engine::ui::VerticalLayoutGroup>();
    layout.spacing = spacing;
    layout.padding.top = paddingTop;
    layout.padding.bottom = paddingBottom;
    layout.childAlignment = engine::TextAnchor::UpperCenter;
    // The layout only positions the rows, so each row must bring its own width and height; a row
    // of zero height would take up nothing but spacing.
    layout.childControlWidth = layout.childControlHeight = false;
    layout.childForceExpandWidth = layout.childForceExpandHeight = false;
    content.gameObject().AddComponent<engine::ui::ContentSizeFitter>().verticalFit =
        engine::ui::ContentSizeFitter::FitMode::PreferredSize;
    auto& scroll = view.gameObject().AddComponent<engine::ui::ScrollRect>();
    scroll.content = &content;
    scroll.horizontal = false;
    scroll.movementType = engine::ui::ScrollRect::MovementType::Clamped;
    return scroll;
}

engine::ui::Slider& GaugeBar(engine::Transform& parent, const std::string& name, const Place& place) {
    auto& track = Picture(parent, name, "UI/Common/Gauge_Frame", place);
    track.raycastTarget = false;
    auto& fillArea = Fill(track.transform(), "FillArea");
    // The fill has no size of its own, since the slider stretches it inside FillArea according to
    // its value: at 0.25 it covers the left quarter.
    auto& fill = Picture(fillArea, "Fill", "UI/Common/Gauge_Fill", {Center, {0.f, 0.f}, {0.f, 0.f}});
    fill.raycastTarget = false;
    auto& slider = track.gameObject().AddComponent<engine::ui::Slider>();
    slider.fillRect = &fill.rectTransform();
    slider.SetInteractable(false);
    return slider;
}

}  // namespace popshop::ui
