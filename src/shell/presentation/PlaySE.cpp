// Delayed and repeated effects.
#include "shell/presentation/PlaySE.h"

#include "core/BehaviourExtensions.h"
#include "engine/base/Log.h"
#include "shell/presentation/TriggerSounds.h"

namespace popshop {

// Each timer holds its own copy of the entry, so changing seInfoArray after the object is enabled
// doesn't alter sounds already waiting.
void PlaySE::OnEnable() {
    for (const SEInfo& info : seInfoArray)
        BehaviourExtensions::CallWaitForSeconds(*this, info.Delay(), [this, info] { Fire(info); });
}

void PlaySE::Fire(const SEInfo& info) {
    if (isDestroyed_) return;
    // A time of 0 or less never reaches the timer, so the interval is ignored.
    if (info.Time() <= 0.f) {
        trigger::PlaySEPath(info.Filename(), info.MaxCount());
        return;
    }
    BehaviourExtensions::CallTimer(*this, info.Time(), info.Interval(),
                                   [info](int) { trigger::PlaySEPath(info.Filename(), info.MaxCount()); });
}

}  // namespace popshop
