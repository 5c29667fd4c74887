// Clock readings and needle angles.
#include "market/ClockView.h"

#include "core/GameClock.h"
#include "engine/rx/FrameStreams.h"
#include "engine/rx/OwnerStreams.h"

namespace popshop {

void ClockView::Start() {
    SetClock(GameClock::LocalNow());
    auto lastMinute = std::make_shared<int>(-1);
    engine::rx::Timer(0.0, timing)
        .Select([](std::int64_t) { return GameClock::LocalNow(); })
        .Where([lastMinute](const engine::DateTime& now) {
            if (now.Minute() == *lastMinute) return false;
            *lastMinute = now.Minute();
            return true;
        })
        .Subscribe([this](const engine::DateTime& now) { SetClock(now); })
        .AddTo(*this);
}

void ClockView::SetClock(const engine::DateTime& localTime) {
    const int hourDegrees = localTime.Hour() * 30 + localTime.Minute() / 2;
    const int minuteDegrees = localTime.Minute() * 6;
    // Clockwise on the screen is a negative turn about the axis pointing out of it.
    if (auto* needle = shortNeedle.get()) needle->SetLocalEulerAngles({0.f, 0.f, -static_cast<float>(hourDegrees)});
    if (auto* needle = longNeedle.get()) needle->SetLocalEulerAngles({0.f, 0.f, -static_cast<float>(minuteDegrees)});
}

}  // namespace popshop
