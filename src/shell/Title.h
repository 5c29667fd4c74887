// The title screen: the shop front, walking customers, the main music and a tap-to-start
// prompt; the first tap from 2.1 s on reports the start and opens the kitchen.
#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/SerialDisposable.h"

namespace popshop {

class Title : public engine::Component {
public:
    static constexpr float PromptDelaySeconds = 1.1f;
    static constexpr float TapDelaySeconds = 1.f;
    static constexpr float LeaveSeconds = 0.25f;

    // Seconds between two walking customers.
    engine::ReactiveProperty<float> customerInterval{1.f};
    engine::Handle<engine::GameObject> startObject;

    // The shop floor's walkers and decorations on the shop front; the market fills these in.
    static inline std::function<void(Title&)> SpawnWalker;
    static inline std::function<void(Title&)> SetAllItem;

    bool Tapped() const { return tapped_; }

protected:
    void Start() override;

private:
    engine::Routine Prompt();
    void OnTap();

    engine::SerialDisposable walkerTimer_;
    bool tapped_ = false;
};

}  // namespace popshop
