// Small builders for the shell's screens made in code: a screen canvas on the 750 × 1334
// reference, rectangles placed from an anchor, pictures from the art catalogue, labels and
// buttons. Positions are canvas units from the anchor, y up.
#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/render/TextRasterizer.h"

namespace engine {
class Scene;
}

namespace popshop::ui {

// Where a rectangle hangs in its parent: an anchor point (0..1 of the parent) that is also its pivot.
struct Place {
    engine::Vector2 anchor{0.5f, 0.5f};
    engine::Vector2 position{0.f, 0.f};
    engine::Vector2 size{100.f, 100.f};
};

inline constexpr engine::Vector2 Top{0.5f, 1.f}, Bottom{0.5f, 0.f}, Center{0.5f, 0.5f}, TopLeft{0.f, 1.f},
    TopRight{1.f, 1.f}, BottomLeft{0.f, 0.f};

engine::Color Hex(const char* rrggbb, float alpha = 1.f);

// A screen-space canvas filling the screen, drawn at `sortingOrder`.
engine::ui::RectTransform& MakeCanvas(engine::Scene& scene, const std::string& name, int sortingOrder);
// The same canvas on an object that exists (a template's root).
engine::ui::RectTransform& MakeCanvasOn(engine::GameObject& object, int sortingOrder);
engine::ui::RectTransform& MakeRect(engine::Transform& parent, const std::string& name, const Place& place);
// A rectangle stretched over the whole parent.
engine::ui::RectTransform& Fill(engine::Transform& parent, const std::string& name);
// An image of a catalogue sprite ("UI/Common/Panel"); an empty path is a plain coloured box.
engine::ui::Image& Picture(engine::Transform& parent, const std::string& name, const std::string& sprite,
                           const Place& place, engine::Color tint = engine::Color::white());
// A picture that only shows (taps go through it), its sprite kept in proportion.
engine::ui::Image& Still(engine::Transform& parent, const std::string& name, const std::string& sprite,
                         const Place& place);
// A label of any text kind (a count-up, a typewriter): T derives from engine::ui::Text.
template <class T>
T& LabelOf(engine::Transform& parent, const std::string& name, const std::string& text, const Place& place,
           int fontSize, engine::Color color = engine::Color::white(),
           engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
    auto& label = MakeRect(parent, name, place).gameObject().AddComponent<T>();
    label.SetText(text);
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = alignment;
    return label;
}
inline engine::ui::Text& Label(engine::Transform& parent, const std::string& name, const std::string& text,
                               const Place& place, int fontSize, engine::Color color = engine::Color::white(),
                               engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
    return LabelOf<engine::ui::Text>(parent, name, text, place, fontSize, color, alignment);
}
// A button: the sprite as its picture, a label over it when `text` is not empty, and the tap
// sound "se_ButtonTap" on each click.
engine::ui::Button& MakeButton(engine::Transform& parent, const std::string& name, const std::string& sprite,
                               const std::string& text, const Place& place, int fontSize = 34,
                               engine::Color textColor = engine::Color::white());

// The same, showing a localisation term ("UI/SettingMusic") in the current language.
engine::ui::Text& TermLabel(engine::Transform& parent, const std::string& name, const std::string& term,
                            const Place& place, int fontSize, engine::Color color = engine::Color::white(),
                            engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
engine::ui::Button& TermButton(engine::Transform& parent, const std::string& name, const std::string& sprite,
                               const std::string& term, const Place& place, int fontSize = 34,
                               engine::Color textColor = engine::Color::white());

// Makes `view` a vertically scrolling list: a "Content" rectangle of `width` at its top, laid
// out top down (rows keep their own sizes) and as tall as its rows, clamped at both ends.
engine::ui::ScrollRect& VerticalScrollList(engine::ui::RectTransform& view, float width, float spacing, int paddingTop,
                                           int paddingBottom);

// A gauge the player only watches: the catalogue's frame with a fill that grows left to right
// with the slider's value (0..1), letting taps through.
engine::ui::Slider& GaugeBar(engine::Transform& parent, const std::string& name, const Place& place);

}  // namespace popshop::ui
