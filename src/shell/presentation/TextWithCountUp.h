// Count-up label that keeps no number of its own: each roll names where it starts and ends.
// Rolls go on the smoothed frame time; an inactive label shows the end number at once.
#pragma once

#include <string>

#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

namespace popshop {

class TextWithCountUp : public engine::ui::Text {
public:
    // Whole numbers on the way are truncated toward zero; the last step shows `count` exactly.
    void CountUpAnimation(std::string format, int oldCount, int count, float duration);
    void CountUpAnimation(std::string format, float oldCount, float count, float duration);

private:
    template <class Number>
    void Roll(std::string format, Number from, Number to, float duration);

    engine::Coroutine routine_;
};

}  // namespace popshop
