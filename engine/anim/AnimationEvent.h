// Animation events: a clip names a function at a time, with a string, an int and a float
// argument. When the animator plays past that time it calls the function on the components of
// its own object that registered it (as a scene's AnimationEventReceiver does).
//   class Receiver : public engine::Component, public engine::AnimationEventListener {
//       void Awake() override { RegisterAnimationEvent("OnPlaySE", [this](auto& e) { Play(e.stringParameter); }); }
//   };
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct AnimationEvent {
    float time = 0.f;  // seconds into the clip
    std::string functionName;
    std::string stringParameter;
    int intParameter = 0;
    float floatParameter = 0.f;
};

class AnimationEventListener {
public:
    using Method = std::function<void(const AnimationEvent&)>;
    virtual ~AnimationEventListener() = default;

    void RegisterAnimationEvent(std::string functionName, Method method) {
        methods_.emplace_back(std::move(functionName), std::move(method));
    }
    // Calls every method registered under the event's name; false when there is none.
    bool ReceiveAnimationEvent(const AnimationEvent& event) const {
        bool handled = false;
        for (const auto& [name, method] : methods_)
            if (name == event.functionName) {
                method(event);
                handled = true;
            }
        return handled;
    }

private:
    std::vector<std::pair<std::string, Method>> methods_;
};

}  // namespace engine
