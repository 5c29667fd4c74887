// Clicks and looks of the two-state button.
#include "market/ButtonOnOff.h"

#include "engine/rx/OwnerStreams.h"
#include "shell/UiStreams.h"

namespace popshop {

engine::Observable<engine::Unit> ButtonOnOff::OnClickObservable() {
    return OnClickAsObservable(*button).TakeUntilDestroy(*this);
}

void ButtonOnOff::SetActive(bool isOn) {
    if (auto* on = onObject.get()) on->SetActive(isOn);
    if (auto* off = offObject.get()) off->SetActive(!isOn);
}

}  // namespace popshop
