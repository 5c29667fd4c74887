// Sets or fades the colour of every sprite renderer below its object (not its own), the fade on
// scaled time.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace popshop {

class SpriteColorChanger : public engine::Component {
public:
    void ChangeColor(engine::Color color);
    void ChangeColorFade(engine::Color color, float duration);
    void ChangeColorFade(engine::Color color, float duration, std::function<void()> callback);

private:
    void Stop();
    engine::Coroutine fade_;
};

}  // namespace popshop
