// The process-wide bridges.
#include "services/bridge/AdBridge.h"

#include <utility>

namespace popshop {
namespace {

// Keeps one shared pointer per bridge kind, empty until one is installed. Installing swaps the
// pointer and hands back the former one for restoring later; lookups return a copy, which keeps a
// bridge alive while its caller uses it.
std::shared_ptr<AdBridge>& AdSlot() {
    static std::shared_ptr<AdBridge> bridge;
    return bridge;
}

std::shared_ptr<StatsBridge>& StatsSlot() {
    static std::shared_ptr<StatsBridge> bridge;
    return bridge;
}

}  // namespace

std::shared_ptr<AdBridge> UseAdBridge(std::shared_ptr<AdBridge> bridge) { return std::exchange(AdSlot(), std::move(bridge)); }

std::shared_ptr<StatsBridge> UseStatsBridge(std::shared_ptr<StatsBridge> bridge) {
    return std::exchange(StatsSlot(), std::move(bridge));
}

std::shared_ptr<AdBridge> InstalledAdBridge() { return AdSlot(); }
std::shared_ptr<StatsBridge> InstalledStatsBridge() { return StatsSlot(); }

}  // namespace popshop
