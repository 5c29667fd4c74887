// The receiver of the publisher bridge's answers: a persistent component on the object
// "QuenlorAdverManager" that takes each answer message (one text), logs it and raises the event
// of its name, to which the ad adapter subscribes. Besides, it reports the banner's first
// opening and its clicks, a video's reward, and the push messages of a launch from a
// notification. Ad-source texts are JSON objects; an empty text skips their analytics.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace popshop {

class QuenlorAdverManager : public engine::Component {
public:
    static constexpr const char* ObjectName = "QuenlorAdverManager";
    using Handler = std::function<void(const std::string& text)>;

    // Every message the bridge may send.
    static const std::vector<std::string>& Messages();

    // The receiver of the current run, made (kept across scene loads) when there is none.
    static QuenlorAdverManager& Instance();

    // The event of a message: "on" + the message name with its first letter raised
    // ("onSetRewardListener_onRewardedVideoAdClosed").
    static std::string EventName(const std::string& message);
    // Adds a handler to a message's event; the returned id removes it.
    static int Subscribe(const std::string& message, Handler handler);
    static void Unsubscribe(int id);
    // What receiving the message does (the engine's message queue calls it).
    static void Receive(const std::string& message, const std::string& text);

protected:
    void Awake() override;
};

}  // namespace popshop
