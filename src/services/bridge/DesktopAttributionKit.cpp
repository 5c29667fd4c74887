// Desktop attribution kit.
#include "services/bridge/DesktopAttributionKit.h"

#include "engine/core/Handle.h"
#include "engine/platform/PlayerPrefs.h"
#include "services/bridge/AnalyticsJournal.h"

namespace popshop {
namespace {

// Keeps one current kit behind a static handle, which the static tracking calls check before
// writing to the journal. StartKit stores the configuration, makes itself current and, on an
// installation not yet marked, raises a flag that the next Update turns into a single organic
// result. Tracking calls made before StartKit, or after the current kit is destroyed, are dropped.
engine::Handle<DesktopAttributionKit>& Current() {
    static engine::Handle<DesktopAttributionKit> kit;
    return kit;
}

}  // namespace

void DesktopAttributionKit::StartKit(AttributionConfig config) {
    config_ = std::move(config);
    Current() = this;
    AnalyticsJournal::Write("attribution", "start", {config_.appToken, config_.environment});
    if (engine::PlayerPrefs::GetInt(AttributedKey, 0) == 0) {
        // Marked as soon as the result is scheduled, so a later StartKit does not schedule
        // another.
        engine::PlayerPrefs::SetInt(AttributedKey, 1);
        attributionDue_ = true;
    }
}

bool DesktopAttributionKit::IsStarted() { return Current().get() != nullptr; }

void DesktopAttributionKit::TrackEvent(const std::string& token) {
    if (!IsStarted()) return;
    AnalyticsJournal::Write("attribution", "trackEvent", {token});
}

void DesktopAttributionKit::TrackRevenue(const std::string& token, double amount, const std::string& currency) {
    if (!IsStarted()) return;
    AnalyticsJournal::Write("attribution", "trackRevenue", {token, amount, currency});
}

void DesktopAttributionKit::Update() {
    if (!attributionDue_) return;
    // Lowered before the delegates run, so later frames return early.
    attributionDue_ = false;
    AttributionResult organic;
    organic.trackerToken = "organic";
    organic.trackerName = "Organic";
    organic.network = "Organic";
    AnalyticsJournal::Write("attribution", "attribution", {organic.trackerName});
    if (config_.logDelegate && !config_.suppressLog) config_.logDelegate("attribution: organic");
    if (config_.attributionCallback) config_.attributionCallback(organic);
}

void DesktopAttributionKit::OnDestroy() {
    // A kit that has already been replaced by a newer one must not clear the newer one's handle.
    if (Current().get() == this) Current().reset();
}

}  // namespace popshop
