// Forwarding to the installed bridge.
#include "services/bridge/QuenlorCurrentcyAdSingle.h"

#include "services/LogTool.h"

namespace popshop {

// Passes calls and questions to whichever bridge is installed, looking it up afresh every time, so
// a bridge installed later is picked up without recreating these objects.
void QuenlorCurrentcyAdSingle::Call(const BridgeCall& call) {
    if (auto bridge = InstalledAdBridge()) bridge->Call(call);
}

bool QuenlorCurrentcyAdSingle::Ask(const BridgeCall& call) {
    auto bridge = InstalledAdBridge();
    // The null test comes first, so Ask is reached only with a bridge present.
    return bridge && bridge->Ask(call);
}

QuenlorStatsBridge& QuenlorStatsBridge::Instance() {
    static QuenlorStatsBridge bridge;
    return bridge;
}

void QuenlorStatsBridge::initOnlineConfig() {
    LogTool::DebugLog("initOnlineConfig strat");
    statsInitOnlineConfig();
    LogTool::DebugLog("initOnlineConfig end");
}

void QuenlorStatsBridge::Call(const BridgeCall& call) {
    if (auto bridge = InstalledStatsBridge()) bridge->Call(call);
}

}  // namespace popshop
