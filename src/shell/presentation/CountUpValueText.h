// Base of the count-up labels that keep the number they show: ChangeValue shows a number at
// once, CountUpAnimation rolls from the number shown to a new one on the smoothed frame time.
// A new call stops a roll where it is; an inactive label takes the target at once.
#pragma once

#include <string>

#include "core/BehaviourExtensions.h"
#include "engine/base/CompositeFormat.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "shell/presentation/CountUpSteps.h"

namespace popshop {

template <class Number>
class CountUpValueText : public engine::ui::Text {
public:
    Number value{};  // the number shown

    void ChangeValue(std::string format, Number v) {
        Stop();
        value = std::move(v);
        SetText(TextOf(format, value));
    }

    void CountUpAnimation(std::string format, Number toValue, float duration) {
        Stop();
        if (!gameObject().activeInHierarchy()) {
            value = std::move(toValue);
            SetText(TextOf(format, value));
            return;
        }
        routine_ = BehaviourExtensions::CallLerpSmooth(*this, duration, [this, format, from = value, toValue](float t) {
            value = countup::At(from, toValue, t);
            SetText(TextOf(format, value));
        });
    }

    bool IsCounting() const { return routine_.IsRunning(); }

protected:
    virtual std::string TextOf(const std::string& format, const Number& v) const { return engine::Format(format, v); }

private:
    void Stop() {
        BehaviourExtensions::SafeStopRoutine(*this, routine_);
        routine_ = {};
    }

    engine::Coroutine routine_;
};

}  // namespace popshop
