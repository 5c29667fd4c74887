// Desktop game-analytics kit.
#include "services/bridge/DesktopStatsKit.h"

#include "engine/core/Handle.h"
#include "services/bridge/AnalyticsJournal.h"

namespace popshop {
namespace {

// Writes design events to the journal while an initialised kit exists. Initialize makes its
// component the current one through a static handle, and events sent before that or after its
// destruction are dropped.
engine::Handle<DesktopStatsKit>& Current() {
    static engine::Handle<DesktopStatsKit> kit;
    return kit;
}

}  // namespace

void DesktopStatsKit::Initialize(const std::string& gameKey, const std::string& secretKey, const std::string& build) {
    gameKey_ = gameKey;
    secretKey_ = secretKey;
    Current() = this;
    AnalyticsJournal::Write("stats", "initialize", {gameKey, build});
}

bool DesktopStatsKit::IsInitialized() { return Current().get() != nullptr; }

void DesktopStatsKit::NewDesignEvent(const std::string& name) {
    if (!IsInitialized()) return;
    AnalyticsJournal::Write("stats", "designEvent", {name});
}

void DesktopStatsKit::OnDestroy() {
    // Only the current kit clears the handle, so destroying a replaced one leaves its successor
    // working.
    if (Current().get() == this) Current().reset();
}

}  // namespace popshop
