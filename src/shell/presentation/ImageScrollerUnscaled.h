// An ImageScroller that runs on real time, so it keeps scrolling while the game is paused.
#pragma once

#include "engine/core/Time.h"
#include "shell/presentation/ImageScroller.h"

namespace popshop {

class ImageScrollerUnscaled : public ImageScroller {
protected:
    float FrameSeconds() const override { return engine::Time::unscaledDeltaTime(); }
};

}  // namespace popshop
