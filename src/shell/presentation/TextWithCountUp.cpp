// Stateless count-up rolls.
#include "shell/presentation/TextWithCountUp.h"

#include "core/BehaviourExtensions.h"
#include "engine/base/CompositeFormat.h"
#include "engine/core/GameObject.h"
#include "shell/presentation/CountUpSteps.h"

namespace popshop {

// Rolls a number from one value to another by rewriting the label at each step of a routine. Both
// public overloads forward here, and their argument type decides whether Number is int or float.
// routine_ holds the roll in progress, so a new call can stop it first.
template <class Number>
void TextWithCountUp::Roll(std::string format, Number from, Number to, float duration) {
    // Without this stop, two rolls would write to the same label in turn.
    BehaviourExtensions::SafeStopRoutine(*this, routine_);
    routine_ = {};
    if (!gameObject().activeInHierarchy()) {
        SetText(engine::Format(format, to));
        return;
    }
    // The format and both numbers are captured by copy because the steps run after this call has
    // returned.
    routine_ = BehaviourExtensions::CallLerpSmooth(*this, duration, [this, format, from, to](float t) {
        SetText(engine::Format(format, countup::At(from, to, t)));
    });
}

void TextWithCountUp::CountUpAnimation(std::string format, int oldCount, int count, float duration) {
    Roll(std::move(format), oldCount, count, duration);
}

void TextWithCountUp::CountUpAnimation(std::string format, float oldCount, float count, float duration) {
    Roll(std::move(format), oldCount, count, duration);
}

}  // namespace popshop
