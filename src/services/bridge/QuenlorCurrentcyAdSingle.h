// The game's handles on the publisher bridge: QuenlorCurrentcyAdSingle for the ad manager's
// methods, QuenlorStatsBridge for the usage statistics. Each call goes to the process-wide
// bridge; without one installed, calls do nothing and readiness questions answer false.
#pragma once

#include "services/bridge/AdBridge.h"

namespace popshop {

class QuenlorCurrentcyAdSingle : public AdBridge {
public:
    void Call(const BridgeCall& call) override;
    bool Ask(const BridgeCall& call) override;
};

class QuenlorStatsBridge : public StatsBridge {
public:
    static QuenlorStatsBridge& Instance();
    // Switches the usage statistics' online configuration on, with a line before and after.
    void initOnlineConfig();
    void Call(const BridgeCall& call) override;
};

}  // namespace popshop
