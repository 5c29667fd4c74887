// The in-scene panel closer, armed each time the panel shows.
#include "shell/DialogCloser.h"

#include "core/BehaviourExtensions.h"
#include "engine/core/GameObject.h"
#include "shell/UiStreams.h"

namespace popshop {

// Arms the panel for a single close each time it is enabled, restoring the scale first because the
// previous close left it at zero.
void DialogCloser::OnEnable() {
    transform().SetLocalScale(engine::Vector3::one());
    auto* button = closeButton.get();
    if (!button) return;
    armed_ = OnClickAsObservable(*button).Take(1).Subscribe([this] {
        transform().SetLocalScale(engine::Vector3::zero());
        if (backgroundAnimator) backgroundAnimator(DialogClosing::CloseTrigger);
        BehaviourExtensions::CallWaitForSeconds(*this, DialogClosing::CloseSeconds, [this] {
            if (auto* parent = transform().parent()) parent->gameObject().SetActive(false);
        });
    });
}

// Drops a subscription whose click never came, so a panel hidden another way is not still
// listening when OnEnable arms it again.
void DialogCloser::OnDisable() { armed_.Dispose(); }

}  // namespace popshop
