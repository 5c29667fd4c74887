// Recording bridge for tests.
#include "services/bridge/RecordingAdBridge.h"

#include "engine/core/MessageQueue.h"

namespace popshop {

// Logs calls and questions in one list, which CallsOf and Methods read back in order, while the
// answers come from the ready map a test fills beforehand.
bool RecordingAdBridge::Ask(const BridgeCall& call) {
    calls.push_back(call);
    // Looked up with find, because operator[] would add an entry for each question not set.
    const auto it = ready.find(call.method);
    return it != ready.end() && it->second;
}

void RecordingAdBridge::Post(const std::string& message, const std::string& text) {
    engine::MessageQueue::Send(kAdAnswersObject, message, text);
}

std::vector<BridgeCall> RecordingAdBridge::CallsOf(const std::string& method) const {
    std::vector<BridgeCall> found;
    for (const BridgeCall& call : calls)
        if (call.method == method) found.push_back(call);
    return found;
}

std::vector<std::string> RecordingAdBridge::Methods() const {
    std::vector<std::string> methods;
    for (const BridgeCall& call : calls) methods.push_back(call.method);
    return methods;
}

}  // namespace popshop
