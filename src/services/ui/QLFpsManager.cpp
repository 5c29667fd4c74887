// Frame-rate counting and its label.
#include "services/ui/QLFpsManager.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace popshop {
namespace {

constexpr int kOverlayOrder = 2000;  // over the ad panel too
constexpr float kLabelSize = 200.f;

}  // namespace

void QLFpsManager::Awake() {
    auto& overlay = engine::GameObject::Create("FpsOverlay", &transform());
    overlay.AddComponent<engine::ui::RectTransform>();
    overlay.AddComponent<engine::ui::Canvas>().sortingOrder = kOverlayOrder;
    auto& labelObject = engine::GameObject::Create("Fps", &overlay.transform());
    auto& rect = labelObject.AddComponent<engine::ui::RectTransform>();
    // Both anchors sit at the top centre and the pivot is the label's top left corner, so with x
    // at -40 the 200-unit box runs from 40 left of the centre to 160 right of it.
    rect.SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
    rect.SetPivot({0.f, 1.f});
    rect.SetSizeDelta({kLabelSize, kLabelSize});
    rect.SetAnchoredPosition({-40.f, 0.f});
    auto& label = labelObject.AddComponent<engine::ui::Text>();
    label.fontSize = 40;
    label.color = engine::Color(1.f, 0.5f, 0.f, 1.f);
    label.alignment = engine::TextAnchor::UpperLeft;
    // The label lies above the rest of the screen, so it must let clicks through to what is below.
    label.raycastTarget = false;
    label_ = label;
}

void QLFpsManager::Update() {
    timePassed += engine::Time::deltaTime();
    ++m_FrameCount;
    if (timePassed > fpsMeasuringDelta) {
        // Divides by the time really passed, not by the nominal 2 s: 121 frames in 2.02 s give
        // 59.9.
        m_FPS = static_cast<float>(m_FrameCount) / timePassed;
        timePassed = 0.f;
        m_FrameCount = 0;
    }
    // Shows the last finished measurement, so it reads "FPS: 0.0" until the first one ends.
    if (auto* label = label_.get()) label->SetText(fmt::format("FPS: {:.1f}", m_FPS));
}

}  // namespace popshop
