// The UI controls' events as streams, the way the shell's screens subscribe to them: a button's
// clicks, and a slider's or toggle's value (the current one at once, then every change). Each
// stream ends when its control is destroyed.
#pragma once
#include "engine/rx/Observable.h"
#include "engine/rx/Unit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace popshop {

engine::Observable<engine::Unit> OnClickAsObservable(engine::ui::Button& button);
engine::Observable<float> OnValueChangedAsObservable(engine::ui::Slider& slider);
engine::Observable<bool> OnValueChangedAsObservable(engine::ui::Toggle& toggle);

}  // namespace popshop
