// A gallery scene with one of each visible presentation component, for screenshots: captions,
// a count-up, gauges, a paged view, the drop-down menu, a cross-fade, a scrolled raw image on a
// screen canvas, and below it in the world an outlined sprite, a wave mesh and a trail.
#pragma once

#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "shell/presentation/CustomFadeMaterial.h"
#include "shell/presentation/DropDownMenu.h"
#include "shell/presentation/GaugeX.h"
#include "shell/presentation/LimitTrailRenderer.h"
#include "shell/presentation/PageScrollRect.h"
#include "shell/presentation/RichTextWithCaptionSpeed.h"
#include "shell/presentation/TextWithCountUpInt.h"

namespace engine {
class Scene;
}

namespace popshop::testing {

struct Gallery {
    RichTextWithCaptionSpeed* caption = nullptr;
    TextWithCountUpInt* counter = nullptr;
    GaugeX *quarter = nullptr, *threeQuarters = nullptr;
    PageScrollRect* pages = nullptr;
    DropDownMenu* menu = nullptr;
    CustomFadeMaterial* crossFade = nullptr;
    engine::ui::RawImage* scrolled = nullptr;
    engine::Camera* camera = nullptr;
    engine::Transform* comet = nullptr;  // carries the trail
};

// Colours the checks look for.
inline constexpr engine::Color kGalleryBackground{1.f, 0.965f, 0.878f, 1.f};  // cream
inline constexpr engine::Color kGaugeFill{0.247f, 0.702f, 0.353f, 1.f};      // green
inline constexpr engine::Color kGaugeEmpty{0.357f, 0.227f, 0.161f, 1.f};     // brown
inline constexpr engine::Color kPageColors[3] = {{0.914f, 0.31f, 0.216f, 1.f}, {0.247f, 0.702f, 0.353f, 1.f},
                                                 {0.29f, 0.659f, 0.941f, 1.f}};
inline constexpr engine::Color kMenuPanel{1.f, 0.835f, 0.29f, 1.f};  // butter
inline constexpr engine::Color kGlow{0.608f, 0.365f, 0.898f, 1.f};    // purple
inline constexpr engine::Color kOrange{1.f, 0.624f, 0.11f, 1.f};
inline constexpr engine::Color kTrail{0.914f, 0.31f, 0.216f, 1.f};   // red
inline constexpr int kOutlinedLayer = 9;

// Builds the gallery into the scene; the caller starts the animations it wants to catch.
Gallery BuildGallery(engine::Scene& scene);
// Moves the comet one step round its circle (call once a frame).
void MoveComet(Gallery& gallery, float seconds);

}  // namespace popshop::testing
