// Native-ad placement and impression events.
#include "services/NativeAd.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "services/LogTool.h"
#include "services/QuenlorAdManager.h"
#include "services/QuenlorAnalyticsManager.h"
#include "services/StaticStringsEvent.h"

namespace popshop {

// The flag and the measured rectangle are static, so one measurement serves every NativeAd until
// firstFlg is set again. ShowNativeAd calls this first because it passes those shared numbers on.
void NativeAd::MeasureOnce() {
    if (!firstFlg) return;
    firstFlg = false;
    if (!uiCamera.get())
        if (auto* camera = engine::GameObject::Find("Main Camera")) uiCamera = camera->GetComponent<engine::Camera>();
    auto* rect = GetComponent<engine::ui::RectTransform>();
    if (!rect) return;
    // Two opposite corners are enough to describe the rectangle. Without a camera their world
    // coordinates are used directly as screen coordinates.
    const auto corners = rect->GetWorldCorners();
    engine::Vector3 low = corners[0], high = corners[2];
    if (auto* camera = uiCamera.get()) {
        low = camera->WorldToScreenPoint(corners[0]);
        high = camera->WorldToScreenPoint(corners[2]);
    }
    m_x = std::min(low.x, high.x);
    m_width = std::abs(high.x - low.x);
    m_height = std::abs(high.y - low.y);
    // Turns a height counted from the bottom into one counted from the top: on a screen 1920 high,
    // an upper edge at 400 gives 1520.
    m_y = static_cast<float>(engine::Screen::height()) - std::max(low.y, high.y);
}

void NativeAd::ShowNativeAd() {
    LogTool::DebugLog("show native");
    MeasureOnce();
    QuenlorAdManager::Instance().ShowNative(m_x, m_y, m_width, m_height);
}

void Impression::OnEnable() { QuenlorAnalyticsManager::DesignEvent(sort, StaticStringsEvent::Impression, position); }

}  // namespace popshop
