// The install-attribution kit on a desktop: event tokens and revenue written to the analytics
// journal as {"to":"attribution"}; the first start on an installation attributes it as organic
// (once per installation) and hands that to the attribution callback a frame later. It reads
// no device identifiers. A component on its own persistent object.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "services/ConstStringKey.h"

namespace popshop {

struct AttributionResult {
    std::string trackerToken, trackerName, network, campaign, adgroup, creative, clickLabel, adid, costType;
    std::optional<double> costAmount;
    std::string costCurrency;
};

struct AttributionConfig {
    std::string appToken;
    std::string environment = "production";
    bool suppressLog = true;
    std::function<void(const std::string&)> logDelegate;
    bool costDataInAttributionCallback = true;
    AttributionAppSecret appSecret;
    std::function<void(const AttributionResult&)> attributionCallback;
};

class DesktopAttributionKit : public engine::Component {
public:
    static constexpr const char* ObjectName = "Attribution";
    // Plain preference that marks the installation as attributed.
    static constexpr const char* AttributedKey = "DesktopAttribution.attributed";

    void StartKit(AttributionConfig config);
    static bool IsStarted();
    static void TrackEvent(const std::string& token);
    static void TrackRevenue(const std::string& token, double amount, const std::string& currency);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    AttributionConfig config_;
    bool attributionDue_ = false;
};

}  // namespace popshop
