// An effect on every value change of the slider on its object (each step of a drag).
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace popshop {

class SliderEventReceiver : public engine::Component {
public:
    std::string onClickPlaySEFilename;

protected:
    void Awake() override;
};

}  // namespace popshop
