// A bridge for tests: keeps every call in order, answers the readiness questions as the test
// says, and posts answers to the receiver object when the test asks it to.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "services/bridge/AdBridge.h"

namespace popshop {

class RecordingAdBridge : public AdBridge, public StatsBridge {
public:
    std::vector<BridgeCall> calls;
    // Answers by question ("isReadyInterstitial", "isReady", ...); false when not set.
    std::map<std::string, bool> ready;

    void Call(const BridgeCall& call) override { calls.push_back(call); }
    bool Ask(const BridgeCall& call) override;

    // An answer message to "QuenlorAdverManager" (delivered at the next frame).
    static void Post(const std::string& message, const std::string& text = "");
    // The calls of one method, in order.
    std::vector<BridgeCall> CallsOf(const std::string& method) const;
    // The methods called, in order (readiness questions included).
    std::vector<std::string> Methods() const;
};

}  // namespace popshop
