// The publisher kit's test stubs, kept for scenes that refer to them: calls that do nothing.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace popshop {

class QuenlorInterface {
public:
    static void ShowInterstitial(const std::function<void()>&) {}
    static void ShowRewardVideo(const std::function<void(bool)>&, const std::string&) {}
    static void QuenlorEvent(const std::string&, const std::string&, const std::string&) {}
};

class QuenlorEvent {
public:
    static inline const std::string Ad = "Ad";
    static inline const std::string click = "click";
    static inline const std::string revive = "revive";
};

class B {
public:
    static void TestEvent() { QuenlorInterface::QuenlorEvent(QuenlorEvent::Ad, QuenlorEvent::click, QuenlorEvent::revive); }
};

class QuenlorDemo : public engine::Component {};

}  // namespace popshop
